/*
 * Links each menu item into its form's tree when built and unlinks it when destroyed. A click goes
 * through the app's dispatch. Design values are kept and put back down the whole subtree.
 */
#include "platform/ui/menu.h"

#include <algorithm>

#include "platform/ui/app.h"
#include "platform/ui/form.h"

namespace ui {

MenuItem::MenuItem(Form* form, std::string name, int index, MenuItem* parent)
    : Name(std::move(name)), Index(index), form_(form), parent_(parent), id_(form->app().nextId()) {
    // Top-level items are handed to the form; children join the parent's list in creation order.
    if (parent_) parent_->children_.push_back(this);
    else form_->addMenu(this);
}

MenuItem::~MenuItem() {
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    } else {
        form_->removeMenu(this);
    }
    // Children that outlive this item lose their parent, so their own destructors go to the form
    // instead of this freed list.
    for (MenuItem* child : children_) child->parent_ = nullptr;
}

void MenuItem::userClick() {
    form_->app().dispatch([this] {
        // The state is read when the dispatched call runs, and an unloaded form or a missing
        // handler makes it do nothing.
        if (Enabled && Visible && Click && form_->loaded()) Click();
    });
}

void MenuItem::saveDesign() {
    // Only the MenuProps part is copied (Caption, Checked, Enabled, Visible); Name, Index and
    // Click are never saved or restored.
    design_ = std::make_unique<MenuProps>(static_cast<const MenuProps&>(*this));
    for (MenuItem* c : children_) c->saveDesign();
}

void MenuItem::restoreDesign() {
    if (design_) static_cast<MenuProps&>(*this) = *design_;
    for (MenuItem* c : children_) c->restoreDesign();
}

}  // namespace ui
