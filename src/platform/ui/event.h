#pragma once
// An event's handler, as a control or property holds it: empty until the program sets one,
// and one pointer wide. Most of a big window's thousands of cells handle no event at all,
// and a std::function is four words in each, for each event.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace ui {

template <class Sig>
class Event;

template <class R, class... A>
class Event<R(A...)> {
public:
    using Function = std::function<R(A...)>;

    Event() = default;
    Event(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Event> && std::is_constructible_v<Function, F>)
    Event(F&& f) {
        set(Function(std::forward<F>(f)));
    }
    Event(const Event& o) { *this = o; }
    Event(Event&&) noexcept = default;

    Event& operator=(const Event& o) {
        if (this != &o) f_ = o.f_ ? std::make_unique<Function>(*o.f_) : nullptr;
        return *this;
    }
    Event& operator=(Event&&) noexcept = default;
    Event& operator=(std::nullptr_t) {
        f_.reset();
        return *this;
    }
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Event> && std::is_constructible_v<Function, F>)
    Event& operator=(F&& f) {
        set(Function(std::forward<F>(f)));
        return *this;
    }

    explicit operator bool() const { return f_ != nullptr; }
    bool operator==(std::nullptr_t) const { return !f_; }

    // Calls the handler; an empty one throws std::bad_function_call, as a std::function.
    R operator()(A... a) const {
        if (!f_) throw std::bad_function_call();
        return (*f_)(std::forward<A>(a)...);
    }
    // The handler where a std::function is asked for (empty when none is set).
    operator const Function&() const { return f_ ? *f_ : none(); }

private:
    void set(Function f) {
        if (f) f_ = std::make_unique<Function>(std::move(f));
        else f_.reset();
    }
    static const Function& none() {
        static const Function empty;
        return empty;
    }

    std::unique_ptr<Function> f_;
};

}  // namespace ui
