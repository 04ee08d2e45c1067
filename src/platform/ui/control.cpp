/*
 * Implements the part every control shares: each control adds itself to its form when built and
 * removes itself when destroyed, and takes its id from the app. User events are queued through the
 * app's dispatch, so handlers run later and only while the form is loaded.
 */
#include "platform/ui/control.h"

#include "platform/ui/app.h"
#include "platform/ui/form.h"

namespace ui {

Control::Control(Form* form, std::string name, int index, Kind kind)
    : Name(std::move(name)), Index(index), form_(form), kind_(kind), id_(form->app().nextId()) {
    form_->addControl(this);
}

Control::~Control() { form_->removeControl(this); }

App& Control::app() const { return form_->app(); }

std::string Control::displayName() const {
    return Index < 0 ? Name : Name + "(" + std::to_string(Index) + ")";
}

// A negative width or height keeps the current size, so Move(100, 200) with the default -1
// arguments only repositions.
void Control::Move(double left, double top, double width, double height) {
    Left = left;
    Top = top;
    if (width >= 0) Width = width;
    if (height >= 0) Height = height;
}

// Only the ControlProps part is copied; Name, Index, event handlers and kind props are left out.
void Control::saveDesign() { design_.emplace(static_cast<const ControlProps&>(*this)); }

void Control::restoreDesign() {
    if (design_) static_cast<ControlProps&>(*this) = *design_;
}

bool Control::live() const { return form_->loaded(); }

void Control::raise(const std::function<void()>& handler) const {
    if (handler && live()) handler();
}

void Control::dispatch(const std::function<void()>& f) { form_->app().dispatch(f); }

// Enabled is read when the queued call runs, not when the user acted.
void Control::userClick() {
    dispatch([this] { if (Enabled) raise(Click); });
}
void Control::userDblClick() {
    dispatch([this] { if (Enabled) raise(DblClick); });
}
void Control::userMouseMove(int button, int shift, double x, double y) {
    dispatch([=, this] { if (MouseMove && live()) MouseMove(button, shift, x, y); });
}
void Control::userDragOver(Control& source, double x, double y, int state) {
    dispatch([&source, x, y, state, this] { if (DragOver && live()) DragOver(source, x, y, state); });
}
void Control::userDragDrop(Control& source, double x, double y) {
    dispatch([&source, x, y, this] { if (DragDrop && live()) DragDrop(source, x, y); });
}

}  // namespace ui
