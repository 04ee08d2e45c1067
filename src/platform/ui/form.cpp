/*
 * Runs a window's life. Construction registers the form with the App and destruction removes it.
 * Load, Show, Hide and Unload move it between unloaded, loaded but hidden, and visible, and tell
 * the Host at each change. The outer size is the client area plus fixed border, title bar and menu
 * bar twips, and the setters invert that sum. Controls, menus and arrays register themselves, so
 * saveDesign can snapshot their design values and restoreDesign can put them back when the window
 * unloads.
 */
#include "platform/ui/form.h"

#include <algorithm>

#include "platform/ui/app.h"
#include "platform/ui/control.h"
#include "platform/ui/menu.h"

namespace ui {

Form::Form(App& app) : app_(&app) { app_->addForm(*this); }

Form::~Form() { app_->removeForm(*this); }

void Form::SetFrame(const WindowFrame& f) {
    Caption = f.caption;
    BorderStyle = f.border;
    ControlBox = f.controlBox;
    MinButton = f.minButton;
    MaxButton = f.maxButton;
    ShowInTaskbar = f.showInTaskbar;
    ScaleWidth = f.width;
    ScaleHeight = f.height;
    BackColor = f.back;
    ForeColor = f.fore;
}

bool Form::hasTitleBar() const {
    if (BorderStyle == vbBSNone) return false;
    // A borderless window never has a title bar; otherwise either a Close box or a non-empty
    // caption gives it one.
    return ControlBox || !Caption.empty();
}

bool Form::hasMenuBar() const {
    return std::any_of(menus_.begin(), menus_.end(), [](MenuItem* m) { return m->Visible; });
}

double Form::Width() const {
    return ScaleWidth + (BorderStyle == vbBSNone ? 0 : 2 * kBorderTwips);
}

// Example: a sizable window with a caption, a visible menu and ScaleHeight 3600 is 3600 + 120 +
// 345 + 300 = 4365 twips high.
double Form::Height() const {
    double h = ScaleHeight;
    if (BorderStyle != vbBSNone) h += 2 * kBorderTwips;
    if (hasTitleBar()) h += kTitleBarTwips;
    if (hasMenuBar()) h += kMenuBarTwips;
    return h;
}

// The frame is the current outer size minus the client size, so an outer width of 5000 on a
// sizable window leaves ScaleWidth 4880; changing the border, caption or menus afterwards changes
// the outer size again.
void Form::SetWidth(double outer) { ScaleWidth = outer - (Width() - ScaleWidth); }
void Form::SetHeight(double outer) { ScaleHeight = outer - (Height() - ScaleHeight); }

void Form::Show(int) {
    if (!loaded_) {
        load();
        if (!loaded_) return;  // its load unloaded it again
    }
    // shownOnce_ is reset by every load, so centring happens at the first show of each load, from
    // the outer size, before the Host is told.
    if (!shownOnce_ && StartUpPosition == vbStartUpScreen) {
        ScreenSize s = app_->host().screen();
        Left = (s.width - Width()) / 2;
        Top = (s.height - Height()) / 2;
    }
    // An already visible window only tells the Host again, and no Resize or Activate runs.
    if (visible_) {
        app_->host().formShown(*this);
        return;
    }
    visible_ = true;
    bool first = !shownOnce_;
    shownOnce_ = true;
    app_->host().formShown(*this);
    // Each handler is guarded by loaded_, since an earlier handler may have unloaded the window.
    if (first && loaded_) Form_Resize();
    if (loaded_) Form_Activate();
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    app_->host().formHidden(*this);
}

bool Form::Unload(int mode) {
    if (!loaded_) return true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    // A handler may set Cancel or unload the window itself; either way Unload stops here and
    // reports whether the window is now unloaded.
    if (cancel || !loaded_) return !loaded_;
    Form_Unload(cancel);
    if (cancel || !loaded_) return !loaded_;
    unload();
    return true;
}

bool Form::userClose() {
    if (!ControlBox || CloseCommandRemoved || BorderStyle == vbBSNone) return false;
    bool done = false;
    // Mode vbFormControlMenu lets Form_QueryUnload tell a close from the title bar apart from one
    // made by the program.
    app_->dispatch([&] { done = Unload(vbFormControlMenu); });
    return done;
}

int Form::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    return app_->MsgBox(prompt, buttons, title);
}

void Form::addControl(Control* c) { controls_.push_back(c); }
void Form::removeControl(Control* c) { controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end()); }
void Form::addMenu(MenuItem* m) { menus_.push_back(m); }
void Form::removeMenu(MenuItem* m) { menus_.erase(std::remove(menus_.begin(), menus_.end(), m), menus_.end()); }
void Form::addArray(ArrayBase* a) { arrays_.push_back(a); }
void Form::removeArray(ArrayBase* a) { arrays_.erase(std::remove(arrays_.begin(), arrays_.end(), a), arrays_.end()); }

void Form::discard(std::unique_ptr<Control> c) {
    removeControl(c.get());
    // The control leaves this window's list first, then ownership passes to the App.
    app_->discard(std::move(c));
}

void Form::saveDesign() {
    // Only the FormProps part of the form is copied; the private load and visibility state is not.
    design_ = std::make_unique<FormProps>(static_cast<const FormProps&>(*this));
    for (Control* c : controls_) c->saveDesign();
    for (MenuItem* m : menus_) m->saveDesign();
    for (ArrayBase* a : arrays_) a->saveDesign();
    designSaved_ = true;
}

void Form::restoreDesign() {
    // Run-time elements go first, so only design controls are put back.
    for (ArrayBase* a : arrays_) a->restoreDesign();
    if (design_) static_cast<FormProps&>(*this) = *design_;
    for (Control* c : controls_) c->restoreDesign();
    for (MenuItem* m : menus_) m->restoreDesign();
}

void Form::load() {
    loaded_ = true;
    shownOnce_ = false;
    // Iterating a copy keeps the loop steady if a control's loaded() adds or removes controls of
    // this window.
    for (Control* c : std::vector<Control*>(controls_)) c->loaded();
    Form_Load();
}

void Form::unload() {
    // The Host sees formHidden before formDestroyed, and the design values come back only after
    // every control has been told it unloaded.
    if (visible_) {
        visible_ = false;
        app_->host().formHidden(*this);
    }
    loaded_ = false;
    for (Control* c : controls_) c->unloaded();
    app_->host().formDestroyed(*this);
    restoreDesign();
}

}  // namespace ui
