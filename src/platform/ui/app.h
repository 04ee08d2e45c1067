#pragma once
// The owner of every window, the Host, the printer, and the one dispatch function that
// every user event enters through.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"
#include "platform/ui/printer.h"

namespace ui {

class App {
public:
    // title: the program's title, the caption of every message box without one.
    App(Host& host, std::string title);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    virtual ~App();

    Host& host() const { return *host_; }
    Printer& printer() { return printer_; }
    const std::string& title() const { return title_; }

    // The window of class T, called name: built with its design values by make the first
    // time, loaded (Form_Load run) whenever it is not. The window lives as long as the
    // App, so a reference to it never dangles; after an unload it holds its design values.
    template <class T, class Make>
    T& form(const char* name, Make&& make) {
        Slot& s = slot(typeid(T));
        if (!s.form) {
            s.form = make();
            s.form->name_ = name;
            s.form->saveDesign();
        }
        Form& f = *s.form;
        if (!f.loaded_) f.load();
        return static_cast<T&>(f);
    }
    // The window of class T if it is loaded, without loading it.
    template <class T>
    T* peek() const {
        Form* f = existing(typeid(T));
        return f && f->loaded() ? static_cast<T*>(f) : nullptr;
    }
    template <class T>
    bool isLoaded() const {
        return peek<T>() != nullptr;
    }
    // The loaded windows, in the order they were first built.
    std::vector<Form*> forms() const;
    bool anyLoaded() const;

    // Runs one event: the handler, then frees discarded controls and refreshes the Host.
    // Every level is its own error boundary: a failure inside a handler is reported in a
    // message box and the program carries on, also when the event arrived inside another
    // event's message box, dialog or DoEvents.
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

    // Used by Form and the controls.
    void discard(std::unique_ptr<Control> c);
    uint64_t nextId() { return ++ids_; }
    // Every window made with this App, whoever owns it.
    void addForm(Form& f) { made_.push_back(&f); }
    void removeForm(const Form& f);
    // A live control by its id (a drag names its source this way). Searched, not indexed:
    // the Qt host asks at every drag event over a control (its entry, each move, the drop),
    // and a walk of all the controls of every window the program has (over 9,000) takes
    // tens of microseconds, far below the time between two moves, while an index would cost
    // every one of the thousands of controls a window builds.
    Control* controlById(uint64_t id) const;

protected:
    // Destroys every window (no handler runs); a derived App calls it first in its
    // destructor, so the windows go before the state they use.
    void destroyWindows();

private:
    struct Slot {
        std::unique_ptr<Form> form;
    };
    Slot& slot(std::type_index type);
    Form* existing(std::type_index type) const;

    Host* host_;
    std::string title_;
    Printer printer_;
    std::vector<Slot> slots_;
    std::unordered_map<std::type_index, size_t> index_;
    std::vector<std::unique_ptr<Control>> discarded_;
    std::vector<Form*> made_;
    int depth_ = 0;
    bool ended_ = false;
    int mousePointer_ = 0;
    uint64_t ids_ = 0;
};

}  // namespace ui
