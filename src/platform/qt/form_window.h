#pragma once
// One shown ui::Form as a top-level window: its frame, menu bar and a client area that
// holds the controls' widgets at their twips positions.
#include <QHash>
#include <QWidget>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/form.h"

class QAction;

namespace ui {
class Control;
class MenuItem;
}

namespace rkqt {

class Mirror;
class MenuBarMirror;
class QtHost;

class FormWindow : public QWidget {
public:
    FormWindow(QtHost& host, ui::Form& form);
    ~FormWindow() override;

    QtHost& host() const { return host_; }
    // Null once the model's window is gone.
    ui::Form* form() const { return form_; }
    QWidget* client() const { return client_; }
    void detach();

    // Brings the window up to date with the model.
    void sync(bool force);

    // How many times larger than their design the contents are drawn: 1 until the user
    // enlarges a window of fixed layout, whose contents then grow with it.
    double zoom() const { return zoom_; }
    // Twips of the contents as pixels at the zoom, edges rounded so that cells which meet
    // in the design still meet.
    int toPx(double twips) const;
    QRect toPx(double left, double top, double width, double height) const;

    Mirror* mirrorOf(const ui::Control& c) const;
    // The widget that holds a control's widget: its container's, or the client area. A
    // widget made there from the start is never moved: a move hides it, and each widget
    // then shows on its own instead of with the window.
    QWidget* parentFor(const ui::Control& c) const;
    QAction* actionOf(const ui::MenuItem& m) const;
    // Routes a widget's events to a mirror.
    void watch(Mirror* m, QWidget* part);
    // True when the point of part lies on another control's widget inside it (the event
    // only passed through part on its way up).
    bool coveredByOther(QWidget* part, QPoint pos) const;

    ui::Control* controlById(uint64_t id) const;
    ui::Control* dragSource() const { return dragSource_; }
    void setDragSource(ui::Control* c) { dragSource_ = c; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void syncStructure();
    void place(Mirror& m);
    // The mirror of the container whose widget holds the control's, if it has one.
    Mirror* holderOf(const ui::Control& c) const;
    void syncFrame(bool force);
    void layoutClient();
    bool sizable() const;
    bool enlargeable() const;
    // Places the menu bar and the contents in the window's present size, the contents at
    // the largest zoom that fits, centred; every control follows a new zoom.
    void placeContents();
    // Enter presses the Default button, Esc the Cancel button.
    bool pressButton(bool isDefault);

    QtHost& host_;
    ui::Form* form_;
    QWidget* client_;
    std::unique_ptr<MenuBarMirror> menus_;
    std::vector<std::unique_ptr<Mirror>> mirrors_;
    std::unordered_map<const ui::Control*, Mirror*> byControl_;
    std::vector<const ui::Control*> seen_;
    std::vector<uint64_t> seenIds_;
    QHash<QObject*, Mirror*> parts_;
    ui::Control* dragSource_ = nullptr;

    // Last pushed.
    bool fresh_ = true;
    std::string caption_, icon_;
    double left_ = 0, top_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    ui::Color back_ = 0;
    int opacity_ = -1, pointer_ = -1, menuHeight_ = -1;
    int barHeight_ = -1, barWidth_ = -1;  // the menu bar's height when this wide
    double zoom_ = 1.0;
    Qt::WindowFlags flags_;
};

}  // namespace rkqt
