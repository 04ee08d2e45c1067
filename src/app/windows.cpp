// The accessors of the windows of window_list.inc.
#include "app/program.h"
#include "app/window_headers.h"  // made by the build from window_list.inc

#define RK_WINDOW(Class, accessor, header) \
    Class& Program::accessor() { return form<Class>(#accessor, [this] { return std::make_unique<Class>(*this); }); }
#include "app/window_list.inc"
#undef RK_WINDOW
