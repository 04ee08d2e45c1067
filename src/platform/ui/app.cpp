#include "platform/ui/app.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace ui {

App::App(Host& host, std::string title) : host_(&host), title_(std::move(title)), printer_(*this) {
    host_->attach(*this);
}

App::~App() { destroyWindows(); }

void App::destroyWindows() {
    // The program is ending: windows go without their unload handlers, as at End; the
    // last built goes first, as it may reach the earlier ones.
    discarded_.clear();
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it)
        if (it->form) {
            host_->formDestroyed(*it->form);
            it->form.reset();
        }
    slots_.clear();
    index_.clear();
}

App::Slot& App::slot(std::type_index type) {
    auto it = index_.find(type);
    if (it != index_.end()) return slots_[it->second];
    index_.emplace(type, slots_.size());
    return slots_.emplace_back();
}

Form* App::existing(std::type_index type) const {
    auto it = index_.find(type);
    return it == index_.end() ? nullptr : slots_[it->second].form.get();
}

std::vector<Form*> App::forms() const {
    std::vector<Form*> v;
    for (const Slot& s : slots_)
        if (s.form && s.form->loaded()) v.push_back(s.form.get());
    return v;
}

bool App::anyLoaded() const {
    for (const Slot& s : slots_)
        if (s.form && s.form->loaded()) return true;
    return false;
}

void App::dispatch(const std::function<void()>& handler) {
    if (ended_) return;
    ++depth_;
    std::optional<std::string> failure;
    try {
        handler();
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "an unknown failure";
    }
    // Reported here, at this level, once the handler has unwound: an event nested in a
    // message box reports its own failure and the outer handler carries on.
    if (failure && !ended_) host_->msgBox("Run-time error: " + *failure, vbCritical, title_);
    --depth_;
    if (depth_ == 0) {
        discarded_.clear();
        if (!ended_) host_->refresh();
    }
}

void App::DoEvents() {
    host_->refresh();
    host_->processEvents();
}

void App::End() {
    ended_ = true;
    host_->quit();
}

int App::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    host_->refresh();
    return host_->msgBox(prompt, buttons, title.empty() ? title_ : title);
}

void App::SetMousePointer(int pointer) {
    mousePointer_ = pointer;
    host_->setMousePointer(pointer);
}

void App::discard(std::unique_ptr<Control> c) { discarded_.push_back(std::move(c)); }

void App::removeForm(const Form& f) { made_.erase(std::remove(made_.begin(), made_.end(), &f), made_.end()); }

Control* App::controlById(uint64_t id) const {
    for (const Form* f : made_)
        for (Control* c : f->controls())
            if (c->id() == id) return c;
    // A control discarded during this event lives until the event ends.
    for (const std::unique_ptr<Control>& c : discarded_)
        if (c->id() == id) return c.get();
    return nullptr;
}

}  // namespace ui
