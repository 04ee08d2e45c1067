#pragma once
// A property whose assignment tells its control, so that a change made by code runs the
// same event as a change made by the user (a text box's Change, a list's Click, a timer's
// restart). Assigning the value it already holds is no change. It reads like its value:
// rt::Val(txt.Text), txt.Text.empty(), lst.ListIndex++, txt.Text += "x".
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/ui/event.h"

namespace ui {

template <class T>
class Prop {
public:
    Prop() = default;
    Prop(T v) : v_(std::move(v)) {}
    // Copies carry the value only, never the owner's hook.
    Prop(const Prop& o) : v_(o.v_) {}
    Prop& operator=(const Prop& o) { return set(o.v_); }
    Prop& operator=(const T& v) { return set(v); }
    template <class U>
        requires(std::is_constructible_v<T, U> && !std::is_same_v<std::decay_t<U>, T> &&
                 !std::is_same_v<std::decay_t<U>, Prop>)
    Prop& operator=(U&& v) {
        return set(T(std::forward<U>(v)));
    }

    operator const T&() const { return v_; }
    const T& get() const { return v_; }
    const T* operator->() const { return &v_; }

    // Arithmetic on numbers, appending on texts: each is one assignment. A text grows in
    // place, so that a long one (the game log) is not copied for every line it gains.
    template <class U>
    Prop& operator+=(const U& d) {
        if constexpr (std::is_same_v<T, std::string>) {
            const size_t before = v_.size();
            if constexpr (std::is_same_v<U, Prop>) v_ += d.get();
            else v_ += d;
            if (v_.size() != before && hook_) hook_();
            return *this;
        } else {
            return set(T(v_ + d));
        }
    }
    template <class U>
        requires std::is_arithmetic_v<T>
    Prop& operator-=(const U& d) {
        return set(T(v_ - d));
    }
    Prop& operator++()
        requires std::is_arithmetic_v<T>
    {
        return set(T(v_ + 1));
    }
    Prop& operator--()
        requires std::is_arithmetic_v<T>
    {
        return set(T(v_ - 1));
    }
    T operator++(int)
        requires std::is_arithmetic_v<T>
    {
        T old = v_;
        set(T(v_ + 1));
        return old;
    }
    T operator--(int)
        requires std::is_arithmetic_v<T>
    {
        T old = v_;
        set(T(v_ - 1));
        return old;
    }

    // The text members handler code reaches for most.
    operator std::string_view() const
        requires std::is_same_v<T, std::string>
    {
        return v_;
    }
    bool empty() const
        requires std::is_same_v<T, std::string>
    {
        return v_.empty();
    }
    size_t size() const
        requires std::is_same_v<T, std::string>
    {
        return v_.size();
    }
    size_t length() const
        requires std::is_same_v<T, std::string>
    {
        return v_.size();
    }
    const char* c_str() const
        requires std::is_same_v<T, std::string>
    {
        return v_.c_str();
    }
    std::string substr(size_t pos, size_t n = std::string::npos) const
        requires std::is_same_v<T, std::string>
    {
        return v_.substr(pos, n);
    }
    size_t find(std::string_view s, size_t pos = 0) const
        requires std::is_same_v<T, std::string>
    {
        return v_.find(s, pos);
    }
    size_t rfind(std::string_view s, size_t pos = std::string::npos) const
        requires std::is_same_v<T, std::string>
    {
        return v_.rfind(s, pos);
    }
    char operator[](size_t i) const
        requires std::is_same_v<T, std::string>
    {
        return v_[i];
    }

    // Sets the value without telling anyone (user edits already applied by the Host).
    void setQuiet(T v) { v_ = std::move(v); }
    void onChange(std::function<void()> f) { hook_ = std::move(f); }

private:
    Prop& set(T v) {
        if (v_ == v) return *this;
        v_ = std::move(v);
        if (hook_) hook_();
        return *this;
    }
    T v_{};
    Event<void()> hook_;
};

using TextProp = Prop<std::string>;

inline std::string operator+(const TextProp& a, const std::string& b) { return a.get() + b; }
inline std::string operator+(const std::string& a, const TextProp& b) { return a + b.get(); }
inline std::string operator+(const TextProp& a, const char* b) { return a.get() + b; }
inline std::string operator+(const char* a, const TextProp& b) { return a + b.get(); }
inline std::string operator+(const TextProp& a, const TextProp& b) { return a.get() + b.get(); }
inline std::string operator+(const TextProp& a, char b) { return a.get() + b; }
inline bool operator==(const TextProp& a, const char* b) { return a.get() == b; }
inline bool operator==(const TextProp& a, const std::string& b) { return a.get() == b; }
// Compared as views: on a plain string against a view, one compiler takes this very
// overload again (through the text property's converting constructor).
inline bool operator==(const TextProp& a, std::string_view b) { return std::string_view(a.get()) == b; }
inline bool operator==(const TextProp& a, const TextProp& b) { return a.get() == b.get(); }

}  // namespace ui
