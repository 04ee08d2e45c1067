#pragma once
// A control array with the original's index ranges: elements exist only where the design
// (or a run-time Load) put them, so lblName(0) may be missing while lblName(1) exists.
// Events of the array receive the element's index; an element forwards only the events
// the array has a handler for, so a Host never sees a hover handler that does nothing.
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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
        auto at = slot(index);
        if (at != items_.end() && at->first == index)
            throw std::logic_error("Object already loaded: " + name_ + "(" + std::to_string(index) + ")");
        auto p = std::make_unique<T>(form_, name_, index, std::forward<Extra>(extra)...);
        T& e = *p;
        wire(e, index, true);
        items_.emplace(at, index, std::move(p));
        if (form_->designSaved()) e.saveDesign();  // a run-time element's design is its birth
        return e;
    }
    // Creates elements first..last.
    void addRange(int first, int last) {
        reserve(last - first + 1);
        for (int i = first; i <= last; ++i) add(i);
    }
    // Room for count more elements, for a design about to add a known range one by one.
    void reserve(int count) {
        if (count > 0) items_.reserve(items_.size() + static_cast<size_t>(count));
    }
    // Removes a run-time element.
    void remove(int index) {
        auto it = slot(index);
        if (it == items_.end() || it->first != index) return;
        form_->discard(std::move(it->second));
        items_.erase(it);
    }

    T& operator()(int index) const {
        auto it = find(index);
        if (it == items_.end())
            throw std::out_of_range("Control array element '" + std::to_string(index) + "' doesn't exist (" + name_ + ")");
        return *it->second;
    }
    T& operator[](int index) const { return (*this)(index); }
    bool exists(int index) const { return find(index) != items_.end(); }
    int LBound() const { return items_.empty() ? 0 : items_.front().first; }
    int UBound() const { return items_.empty() ? -1 : items_.back().first; }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& name() const { return name_; }

    // Elements in index order. The walk runs over the vector that holds them: no element may
    // be loaded (add) or removed while it runs, by f or by an event f raises (a Text set
    // runs Change), for either would move the elements under it.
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
        design_.reserve(items_.size());
        for (auto& [i, p] : items_) design_.push_back(i);
    }
    void restoreDesign() override {
        auto kept = items_.begin();
        for (auto& item : items_) {
            if (std::binary_search(design_.begin(), design_.end(), item.first)) {
                if (&*kept != &item) *kept = std::move(item);
                ++kept;
            } else {
                form_->discard(std::move(item.second));
            }
        }
        items_.erase(kept, items_.end());
    }

private:
    template <class F, class Ev>
    static F forward(const Ev& ev, int i) {
        if (!ev) return nullptr;
        return [&ev, i](auto&&... a) { ev(i, std::forward<decltype(a)>(a)...); };
    }
    // Sets an element's handler for one event; a new element has none to clear.
    template <class F, class Ev>
    static void connect(F& target, const Ev& ev, int i, bool fresh) {
        if (ev || !fresh) target = forward<F>(ev, i);
    }
    void wire(T& e, int i, bool fresh = false) {
        connect(e.Click, Click, i, fresh);
        connect(e.DblClick, DblClick, i, fresh);
        connect(e.MouseMove, MouseMove, i, fresh);
        connect(e.MouseDown, MouseDown, i, fresh);
        connect(e.DragOver, DragOver, i, fresh);
        connect(e.DragDrop, DragDrop, i, fresh);
        if constexpr (requires { e.Change; }) connect(e.Change, Change, i, fresh);
        if constexpr (requires { e.KeyPress; }) connect(e.KeyPress, KeyPress, i, fresh);
        if constexpr (requires { e.Tick; }) connect(e.Tick, Tick, i, fresh);
    }
    void rewire() {
        for (auto& [i, p] : items_) wire(*p, i);
    }

    using Items = std::vector<std::pair<int, std::unique_ptr<T>>>;
    static bool before(const typename Items::value_type& item, int index) { return item.first < index; }
    // Where element index is or would go in the index order. A design adds its elements
    // mostly in that order: at the end, without a search.
    typename Items::iterator slot(int index) {
        if (items_.empty() || items_.back().first < index) return items_.end();
        return std::lower_bound(items_.begin(), items_.end(), index, before);
    }
    typename Items::const_iterator find(int index) const {
        auto it = std::lower_bound(items_.begin(), items_.end(), index, before);
        return it != items_.end() && it->first == index ? it : items_.end();
    }

    Form* form_;
    std::string name_;
    Items items_;
    std::vector<int> design_;  // the design's element indices, in order
};

}  // namespace ui
