#include "platform/ui/app.h"

#include <exception>

namespace ui {

App::App(Host& host) : host_(&host), printer_(*this) { host_->attach(*this); }

App::~App() {
    // The program is ending: windows go without their unload handlers, as at End.
    for (auto& [name, f] : live_) host_->formDestroyed(*f);
    for (auto& f : graveyard_) host_->formDestroyed(*f);
    live_.clear();
    graveyard_.clear();
}

Form* App::find(const std::string& name) const {
    auto it = live_.find(name);
    return it == live_.end() ? nullptr : it->second.get();
}

std::vector<Form*> App::forms() const {
    std::vector<Form*> v;
    for (auto& [n, f] : live_) v.push_back(f.get());
    return v;
}

void App::dispatch(const std::function<void()>& handler) {
    if (ended_) return;
    ++depth_;
    try {
        handler();
    } catch (const std::exception& e) {
        --depth_;
        if (depth_ > 0) throw;  // the outermost event reports it once
        ++depth_;
        host_->msgBox(std::string("Run-time error: ") + e.what(), vbCritical, kAppTitle);
    }
    --depth_;
    if (depth_ == 0) {
        for (auto& f : graveyard_) host_->formDestroyed(*f);
        graveyard_.clear();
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
    return host_->msgBox(prompt, buttons, title.empty() ? kAppTitle : title);
}

void App::SetMousePointer(int pointer) {
    mousePointer_ = pointer;
    host_->setMousePointer(pointer);
}

void App::unloadForm(Form& form) {
    auto it = live_.find(form.name());
    form.unloaded_ = true;
    if (form.visible_) {
        form.visible_ = false;
        host_->formHidden(form);
    }
    if (it != live_.end() && it->second.get() == &form) {
        graveyard_.push_back(std::move(it->second));
        live_.erase(it);
    }
    if (depth_ == 0) {
        // Unloaded outside any event (start-up code): nothing of it runs any more.
        for (auto& f : graveyard_) host_->formDestroyed(*f);
        graveyard_.clear();
    }
}

}  // namespace ui
