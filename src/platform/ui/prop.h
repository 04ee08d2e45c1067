#pragma once
// A property whose assignment tells its control, so that a change made by code runs the
// same event as a change made by the user (a text box's Change, a list's Click, a timer's
// restart). Assigning the value it already holds is no change.
#include <functional>
#include <string>
#include <utility>

namespace ui {

template <class T>
class Prop {
public:
    Prop() = default;
    Prop(T v) : v_(std::move(v)) {}
    Prop(const Prop& o) : v_(o.v_) {}
    Prop& operator=(const Prop& o) { return *this = o.v_; }
    Prop& operator=(const T& v) {
        if (v_ == v) return *this;
        T old = std::move(v_);
        v_ = v;
        if (hook_) hook_(old);
        return *this;
    }
    template <class U>
        requires(std::is_constructible_v<T, U> && !std::is_same_v<std::decay_t<U>, T> &&
                 !std::is_same_v<std::decay_t<U>, Prop>)
    Prop& operator=(U&& v) {
        return *this = T(std::forward<U>(v));
    }
    operator const T&() const { return v_; }
    const T& get() const { return v_; }
    const T* operator->() const { return &v_; }
    // Sets the value without telling anyone (design values, user edits already applied).
    void setQuiet(T v) { v_ = std::move(v); }
    void onChange(std::function<void(const T& old)> f) { hook_ = std::move(f); }

private:
    T v_{};
    std::function<void(const T&)> hook_;
};

using TextProp = Prop<std::string>;

inline std::string operator+(const TextProp& a, const std::string& b) { return a.get() + b; }
inline std::string operator+(const std::string& a, const TextProp& b) { return a + b.get(); }
inline std::string operator+(const TextProp& a, const char* b) { return a.get() + b; }
inline std::string operator+(const char* a, const TextProp& b) { return a + b.get(); }
inline std::string operator+(const TextProp& a, const TextProp& b) { return a.get() + b.get(); }
inline bool operator==(const TextProp& a, const char* b) { return a.get() == b; }
inline bool operator==(const TextProp& a, const std::string& b) { return a.get() == b; }

}  // namespace ui
