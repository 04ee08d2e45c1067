#pragma once
// A window's menu bar mirrored from its MenuItem tree.
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/menu.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ui {
class Form;
}

namespace rkqt {

class FormWindow;

class MenuBarMirror {
public:
    explicit MenuBarMirror(FormWindow& window);
    ~MenuBarMirror();
    // The bar, made at the first need of it: a window without menus never makes one (a bar
    // costs three or four labels to make, and loads the style's icons).
    QMenuBar* bar();
    // The bar across the window's top, `height` tall; none is made to be hidden.
    void place(int width, int height);
    // True when it changed the bar or any of its menus.
    bool sync(const ui::Form& form, bool force);
    void detach();
    QAction* actionOf(const ui::MenuItem& item) const;

private:
    struct Node {
        ui::MenuItem* item = nullptr;
        uint64_t id = 0;
        QAction* action = nullptr;
        QMenu* menu = nullptr;
        std::string caption;
        bool checked = false, enabled = true, visible = true;
        bool fresh = true;
        std::vector<std::unique_ptr<Node>> kids;
    };
    using Nodes = std::vector<std::unique_ptr<Node>>;

    static bool sameShape(const std::vector<ui::MenuItem*>& items, const Nodes& nodes);
    void rebuild(const ui::Form& form);
    std::unique_ptr<Node> build(ui::MenuItem* item, QWidget* into);
    bool syncNode(Node& n, bool force);
    static void detach(Nodes& nodes);
    static QAction* find(const Nodes& nodes, const ui::MenuItem& item);

    FormWindow& win_;
    QMenuBar* bar_ = nullptr;
    QWidget* holder_ = nullptr;  // owns the menus and actions of one build
    Nodes top_;
};

}  // namespace rkqt
