#pragma once
// Menu items: a tree under the form's menu bar. A caption of "-" is a separator.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Form;

struct MenuProps {
    std::string Caption;
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
};

class MenuItem : public MenuProps {
public:
    // A top-level item when parent is null; otherwise a child of parent.
    MenuItem(Form* form, std::string name, int index = -1, MenuItem* parent = nullptr);
    MenuItem(Form* form, std::string name, MenuItem* parent) : MenuItem(form, std::move(name), -1, parent) {}
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;
    ~MenuItem();

    std::string Name;
    int Index = -1;
    std::function<void()> Click;

    Form& form() const { return *form_; }
    MenuItem* parent() const { return parent_; }
    const std::vector<MenuItem*>& children() const { return children_; }
    bool isSeparator() const { return Caption == "-"; }
    uint64_t id() const { return id_; }
    // The user chose the item: runs Click in a dispatch (a disabled item does nothing).
    void userClick();
    // This item's and its children's design values, kept and put back as the window's.
    void saveDesign();
    void restoreDesign();

private:
    Form* form_;
    MenuItem* parent_;
    std::vector<MenuItem*> children_;
    uint64_t id_;
    std::unique_ptr<MenuProps> design_;
};

}  // namespace ui
