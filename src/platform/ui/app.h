#pragma once
// The owner of every window, the Host, the printer, and the one dispatch function that
// every user event enters through.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/host.h"
#include "platform/ui/printer.h"

namespace ui {

class App {
public:
    explicit App(Host& host);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    virtual ~App();

    Host& host() const { return *host_; }
    Printer& printer() { return printer_; }

    // The window called name: created (and its load handler run) when it does not exist
    // or was unloaded. make builds it with its design values.
    template <class T, class Make>
    T& form(const std::string& name, Make&& make) {
        auto it = live_.find(name);
        if (it != live_.end()) return static_cast<T&>(*it->second);
        std::unique_ptr<T> f = make();
        T& ref = *f;
        live_[name] = std::move(f);
        ref.runLoad();
        return ref;
    }
    // The window if it exists, without creating it.
    Form* find(const std::string& name) const;
    template <class T>
    T* peek(const std::string& name) const { return static_cast<T*>(find(name)); }
    bool isLoaded(const std::string& name) const { return find(name) != nullptr; }
    std::vector<Form*> forms() const;

    // Runs one event: the handler, then frees unloaded windows and refreshes the Host.
    // A failure inside a handler is shown in a message box instead of ending the program.
    void dispatch(const std::function<void()>& handler);
    int dispatchDepth() const { return depth_; }

    // The original's DoEvents: the windows are brought up to date and pending events run.
    void DoEvents();
    // The original's End: the program stops at once; no unload handler runs.
    void End();
    bool ended() const { return ended_; }

    int MsgBox(const std::string& prompt, int buttons = 0, const std::string& title = "");
    void SetMousePointer(int pointer);
    int MousePointer() const { return mousePointer_; }

    // Used by Form.
    void unloadForm(Form& form);
    uint64_t nextId() { return ++ids_; }

private:
    Host* host_;
    Printer printer_;
    std::map<std::string, std::unique_ptr<Form>> live_;
    std::vector<std::unique_ptr<Form>> graveyard_;
    int depth_ = 0;
    bool ended_ = false;
    int mousePointer_ = 0;
    uint64_t ids_ = 0;
};

}  // namespace ui
