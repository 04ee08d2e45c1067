#include "platform/ui/form.h"

#include <algorithm>

#include "platform/ui/app.h"
#include "platform/ui/control.h"
#include "platform/ui/menu.h"

namespace ui {

Form::Form(App& app, std::string name) : app_(&app), name_(std::move(name)) {}

Form::~Form() = default;

bool Form::hasTitleBar() const {
    if (BorderStyle == vbBSNone) return false;
    return ControlBox || !Caption.empty();
}

bool Form::hasMenuBar() const {
    return std::any_of(menus_.begin(), menus_.end(), [](MenuItem* m) { return m->Visible; });
}

double Form::Width() const {
    return ScaleWidth + (BorderStyle == vbBSNone ? 0 : 2 * kBorderTwips);
}

double Form::Height() const {
    double h = ScaleHeight;
    if (BorderStyle != vbBSNone) h += 2 * kBorderTwips;
    if (hasTitleBar()) h += kTitleBarTwips;
    if (hasMenuBar()) h += kMenuBarTwips;
    return h;
}

void Form::SetWidth(double outer) { ScaleWidth = outer - (Width() - ScaleWidth); }
void Form::SetHeight(double outer) { ScaleHeight = outer - (Height() - ScaleHeight); }

void Form::Show(int) {
    if (unloaded_) return;
    if (!shownOnce_) {
        ScreenSize s = app_->host().screen();
        Left = (s.width - Width()) / 2;
        Top = (s.height - Height()) / 2;
    }
    if (visible_) {
        app_->host().formShown(*this);
        return;
    }
    visible_ = true;
    bool first = !shownOnce_;
    shownOnce_ = true;
    app_->host().formShown(*this);
    if (first) Form_Resize();
    if (!unloaded_) Form_Activate();
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    app_->host().formHidden(*this);
}

bool Form::Unload(int mode) {
    if (unloaded_) return true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel || unloaded_) return unloaded_;
    Form_Unload(cancel);
    if (cancel || unloaded_) return unloaded_;
    app_->unloadForm(*this);
    return true;
}

bool Form::userClose() {
    if (!ControlBox || CloseCommandRemoved || BorderStyle == vbBSNone) return false;
    bool done = false;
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

void Form::runLoad() { Form_Load(); }

}  // namespace ui
