#pragma once
// A control array with the original's index ranges: elements exist only where the design
// (or a run-time Load) put them, so lblName(0) may be missing while lblName(1) exists.
// Events of the array receive the element's index.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/ui/controls.h"

namespace ui {

class Form;

template <class T>
class Array {
public:
    Array(Form* form, std::string name) : form_(form), name_(std::move(name)) {}
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;

    // Creates element index (design time or the original's Load of a new element).
    template <class... Extra>
    T& add(int index, Extra&&... extra) {
        if (items_.count(index)) throw std::logic_error("Object already loaded: " + name_ + "(" + std::to_string(index) + ")");
        auto p = std::make_unique<T>(form_, name_, index, std::forward<Extra>(extra)...);
        T& e = *p;
        wire(e, index);
        items_[index] = std::move(p);
        return e;
    }
    // Creates elements first..last.
    void addRange(int first, int last) {
        for (int i = first; i <= last; ++i) add(i);
    }
    // Removes a run-time element.
    void remove(int index) { items_.erase(index); }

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
    std::function<void(int Index)> Click;
    std::function<void(int Index)> DblClick;
    std::function<void(int Index, int button, int shift, double x, double y)> MouseMove;
    std::function<void(int Index, int button, int shift, double x, double y)> MouseDown;
    std::function<void(int Index, Control& source, double x, double y, int state)> DragOver;
    std::function<void(int Index, Control& source, double x, double y)> DragDrop;
    std::function<void(int Index)> Change;
    std::function<void(int Index, int& KeyAscii)> KeyPress;
    std::function<void(int Index)> Tick;

private:
    void wire(T& e, int i) {
        e.Click = [this, i] { if (Click) Click(i); };
        e.DblClick = [this, i] { if (DblClick) DblClick(i); };
        e.MouseMove = [this, i](int b, int s, double x, double y) { if (MouseMove) MouseMove(i, b, s, x, y); };
        e.MouseDown = [this, i](int b, int s, double x, double y) { if (MouseDown) MouseDown(i, b, s, x, y); };
        e.DragOver = [this, i](Control& src, double x, double y, int st) { if (DragOver) DragOver(i, src, x, y, st); };
        e.DragDrop = [this, i](Control& src, double x, double y) { if (DragDrop) DragDrop(i, src, x, y); };
        if constexpr (requires { e.Change; }) e.Change = [this, i] { if (Change) Change(i); };
        if constexpr (requires { e.KeyPress; }) e.KeyPress = [this, i](int& k) { if (KeyPress) KeyPress(i, k); };
        if constexpr (requires { e.Tick; }) e.Tick = [this, i] { if (Tick) Tick(i); };
    }

    Form* form_;
    std::string name_;
    std::map<int, std::unique_ptr<T>> items_;
};

}  // namespace ui
