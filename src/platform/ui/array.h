#pragma once
// A control array with the original's index ranges: elements exist only where the design
// (or a run-time Load) put them, so lblName(0) may be missing while lblName(1) exists.
// Events of the array receive the element's index; an element forwards only the events
// the array has a handler for, so a Host never sees a hover handler that does nothing.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace ui {

// One event of an array: assigning a handler (or clearing it) rewires every element.
template <class Sig>
class ArrayEvent;
template <class... A>
class ArrayEvent<void(int, A...)> {
public:
    using Handler = std::function<void(int, A...)>;
    explicit ArrayEvent(std::function<void()> rewire) : rewire_(std::move(rewire)) {}
    ArrayEvent(const ArrayEvent&) = delete;
    ArrayEvent& operator=(Handler h) {
        h_ = std::move(h);
        rewire_();
        return *this;
    }
    ArrayEvent& operator=(std::nullptr_t) { return *this = Handler(); }
    explicit operator bool() const { return static_cast<bool>(h_); }
    void operator()(int index, A... a) const { h_(index, std::forward<A>(a)...); }

private:
    Handler h_;
    std::function<void()> rewire_;
};

template <class T>
class Array : public ArrayBase {
public:
    Array(Form* form, std::string name) : form_(form), name_(std::move(name)) { form_->addArray(this); }
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;
    ~Array() override { form_->removeArray(this); }

    // Creates element index (design time or the original's Load of a new element).
    template <class... Extra>
    T& add(int index, Extra&&... extra) {
        if (items_.count(index)) throw std::logic_error("Object already loaded: " + name_ + "(" + std::to_string(index) + ")");
        auto p = std::make_unique<T>(form_, name_, index, std::forward<Extra>(extra)...);
        T& e = *p;
        wire(e, index);
        items_[index] = std::move(p);
        if (form_->designSaved()) e.saveDesign();  // a run-time element's design is its birth
        return e;
    }
    // Creates elements first..last.
    void addRange(int first, int last) {
        for (int i = first; i <= last; ++i) add(i);
    }
    // Removes a run-time element.
    void remove(int index) {
        auto it = items_.find(index);
        if (it == items_.end()) return;
        form_->discard(std::move(it->second));
        items_.erase(it);
    }

    T& operator()(int index) const {
        auto it = items_.find(index);
        if (it == items_.end())
            throw std::out_of_range("Control array element '" + std::to_string(index) + "' doesn't exist (" + name_ + ")");
        return *it->second;
    }
    T& operator[](int index) const { return (*this)(index); }
    bool exists(int index) const { return items_.count(index) != 0; }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& name() const { return name_; }

    // Elements in index order.
    template <class F>
    void each(F&& f) const {
        for (auto& [i, p] : items_) f(i, *p);
    }

    // The array's events, each with the element's index.
    ArrayEvent<void(int Index)> Click{[this] { rewire(); }};
    ArrayEvent<void(int Index)> DblClick{[this] { rewire(); }};
    ArrayEvent<void(int Index, int button, int shift, double x, double y)> MouseMove{[this] { rewire(); }};
    ArrayEvent<void(int Index, int button, int shift, double x, double y)> MouseDown{[this] { rewire(); }};
    ArrayEvent<void(int Index, Control& source, double x, double y, int state)> DragOver{[this] { rewire(); }};
    ArrayEvent<void(int Index, Control& source, double x, double y)> DragDrop{[this] { rewire(); }};
    ArrayEvent<void(int Index)> Change{[this] { rewire(); }};
    ArrayEvent<void(int Index, int& KeyAscii)> KeyPress{[this] { rewire(); }};
    ArrayEvent<void(int Index)> Tick{[this] { rewire(); }};

    // The elements the design made are kept; those loaded at run time go at unload.
    void saveDesign() override {
        design_.clear();
        for (auto& [i, p] : items_) design_.insert(i);
    }
    void restoreDesign() override {
        for (auto it = items_.begin(); it != items_.end();) {
            if (design_.count(it->first)) {
                ++it;
            } else {
                form_->discard(std::move(it->second));
                it = items_.erase(it);
            }
        }
    }

private:
    template <class F, class Ev>
    static F forward(const Ev& ev, int i) {
        if (!ev) return nullptr;
        return [&ev, i](auto&&... a) { ev(i, std::forward<decltype(a)>(a)...); };
    }
    void wire(T& e, int i) {
        e.Click = forward<std::function<void()>>(Click, i);
        e.DblClick = forward<std::function<void()>>(DblClick, i);
        e.MouseMove = forward<decltype(e.MouseMove)>(MouseMove, i);
        e.MouseDown = forward<decltype(e.MouseDown)>(MouseDown, i);
        e.DragOver = forward<decltype(e.DragOver)>(DragOver, i);
        e.DragDrop = forward<decltype(e.DragDrop)>(DragDrop, i);
        if constexpr (requires { e.Change; }) e.Change = forward<decltype(e.Change)>(Change, i);
        if constexpr (requires { e.KeyPress; }) e.KeyPress = forward<decltype(e.KeyPress)>(KeyPress, i);
        if constexpr (requires { e.Tick; }) e.Tick = forward<decltype(e.Tick)>(Tick, i);
    }
    void rewire() {
        for (auto& [i, p] : items_) wire(*p, i);
    }

    Form* form_;
    std::string name_;
    std::map<int, std::unique_ptr<T>> items_;
    std::set<int> design_;
};

}  // namespace ui
