#include "platform/qt/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/form_window.h"
#include "platform/qt/mirror.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/form.h"

namespace rkqt {

MenuBarMirror::MenuBarMirror(FormWindow& window) : win_(window) {}

QMenuBar* MenuBarMirror::bar() {
    if (!bar_) {
        bar_ = new QMenuBar(&win_);
        bar_->setNativeMenuBar(false);  // the bar belongs inside its window, as the original's
        bar_->hide();
    }
    return bar_;
}

void MenuBarMirror::place(int width, int height) {
    if (!bar_ && height <= 0) return;
    bar()->setGeometry(0, 0, width, height);
    bar_->setVisible(height > 0);
}

MenuBarMirror::~MenuBarMirror() {
    detach(top_);
    delete bar_;
    delete holder_;
}

void MenuBarMirror::detach() { detach(top_); }

void MenuBarMirror::detach(Nodes& nodes) {
    for (auto& n : nodes) {
        n->item = nullptr;
        detach(n->kids);
    }
}

bool MenuBarMirror::sameShape(const std::vector<ui::MenuItem*>& items, const Nodes& nodes) {
    if (items.size() != nodes.size()) return false;
    for (size_t i = 0; i < items.size(); ++i) {
        if (nodes[i]->item != items[i] || nodes[i]->id != items[i]->id()) return false;
        if (!sameShape(items[i]->children(), nodes[i]->kids)) return false;
    }
    return true;
}

bool MenuBarMirror::sync(const ui::Form& form, bool force) {
    bool changed = false;
    if (!sameShape(form.menus(), top_)) {
        rebuild(form);
        force = changed = true;
    }
    for (auto& n : top_) changed |= syncNode(*n, force);
    return changed;
}

void MenuBarMirror::rebuild(const ui::Form& form) {
    // An open menu of the old build may be the one whose click caused this: its objects
    // go once the event is over, and no longer reach the model.
    detach(top_);
    for (QAction* a : bar()->actions()) bar_->removeAction(a);
    if (holder_) holder_->deleteLater();
    top_.clear();
    holder_ = new QWidget(&win_);
    holder_->hide();
    for (ui::MenuItem* m : form.menus()) top_.push_back(build(m, bar_));
}

std::unique_ptr<MenuBarMirror::Node> MenuBarMirror::build(ui::MenuItem* item, QWidget* into) {
    auto n = std::make_unique<Node>();
    n->item = item;
    n->id = item->id();
    Node* node = n.get();
    if (!item->children().empty()) {
        n->menu = new QMenu(holder_);
        n->action = n->menu->menuAction();
        // Opening a menu is its Click, as in the original: handlers set up the items there.
        QObject::connect(n->menu, &QMenu::aboutToShow, n->menu, [this, node] {
            if (node->item && !win_.host().syncing()) node->item->userClick();
        });
        for (ui::MenuItem* kid : item->children()) n->kids.push_back(build(kid, n->menu));
    } else {
        n->action = new QAction(holder_);
        if (item->isSeparator()) n->action->setSeparator(true);
        QObject::connect(n->action, &QAction::triggered, n->action, [this, node] {
            if (!node->item || win_.host().syncing()) return;
            node->fresh = true;  // the action may have toggled its own mark
            node->item->userClick();
        });
    }
    into->addAction(n->action);
    return n;
}

bool MenuBarMirror::syncNode(Node& n, bool force) {
    if (!n.item) return false;
    const ui::MenuItem& m = *n.item;
    force = force || n.fresh;
    n.fresh = false;
    bool changed = force;
    if ((force || m.Caption != n.caption) && !m.isSeparator()) {
        changed = true;
        n.caption = m.Caption;
        n.action->setText(qs(n.caption));
    }
    if (force || m.Enabled != n.enabled) {
        changed = true;
        n.enabled = m.Enabled;
        n.action->setEnabled(n.enabled);
    }
    if (force || m.Visible != n.visible) {
        changed = true;
        n.visible = m.Visible;
        n.action->setVisible(n.visible);
    }
    if (!n.menu && (force || m.Checked != n.checked)) {
        changed = true;
        n.checked = m.Checked;
        // An unchecked item shows no box at all, as the original's menus.
        n.action->setCheckable(n.checked);
        n.action->setChecked(n.checked);
    }
    for (auto& k : n.kids) changed |= syncNode(*k, force);
    return changed;
}

QAction* MenuBarMirror::actionOf(const ui::MenuItem& item) const { return find(top_, item); }

QAction* MenuBarMirror::find(const Nodes& nodes, const ui::MenuItem& item) {
    for (auto& n : nodes) {
        if (n->item == &item) return n->action;
        if (QAction* a = find(n->kids, item)) return a;
    }
    return nullptr;
}

}  // namespace rkqt
