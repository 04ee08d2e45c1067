// The accessors of the windows of window_list.inc and of the twins of twin_list.inc.
#include <type_traits>
#include <utility>

#include "app/program.h"
#include "app/window_headers.h"  // made by the build from window_list.inc

#define RK_WINDOW(Class, accessor, header) \
    Class& Program::accessor() { return form<Class>(#accessor, [this] { return std::make_unique<Class>(*this); }); }
#include "app/window_list.inc"
#undef RK_WINDOW

#define RK_TWIN(Base, bySide, away, home)                                            \
    Base& Program::bySide(Side s) {                                                  \
        if (s == Side::Away) return away();                                          \
        return home();                                                               \
    }                                                                                \
    template <>                                                                      \
    Base* Program::peek<Base>(Side s) const {                                        \
        using Away = std::remove_reference_t<decltype(std::declval<Program&>().away())>; \
        using Home = std::remove_reference_t<decltype(std::declval<Program&>().home())>; \
        if (s == Side::Away) return ui::App::peek<Away>();                           \
        return ui::App::peek<Home>();                                                \
    }
#include "app/twin_list.inc"
#undef RK_TWIN
