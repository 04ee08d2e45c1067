// The number reader on any text: it returns a number or throws "Overflow", and what the
// formatting shows of that number reads back as (nearly) the same number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "platform/runtime/basic.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void roundTrip(double v) {
    const std::string shown = rt::CStr(v);
    double back;
    try {
        back = rt::Val(shown);
    } catch (const std::overflow_error&) {
        // Fifteen digits of the very largest Doubles round up past the largest one.
        check(std::fabs(v) > 1.797693134862e308);
        return;
    }
    check(v == back || std::fabs(back - v) <= std::fabs(v) * 1e-14);
    (void)rt::Str(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double v;
    try {
        v = rt::Val(text);
    } catch (const std::overflow_error&) {
        return 0;
    }
    check(std::isfinite(v));
    roundTrip(v);
    const double r = rt::RoundHalfEven(v);
    check(r == std::floor(v) || r == std::floor(v) + 1);
    try {
        check(rt::CLng(v) == r);
    } catch (const std::overflow_error&) {
        check(!(r >= -2147483648.0 && r <= 2147483647.0));
    }
    try {
        check(rt::CInt(v) == r);
    } catch (const std::overflow_error&) {
        check(!(r >= -32768 && r <= 32767));
    }
    return 0;
}
