// The colour-literal reader on any text: a 32-bit colour or "Overflow", and a colour
// always agrees with the number the text reads as.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "platform/runtime/basic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    uint32_t colour;
    try {
        colour = rt::ColorFromLiteral(text);
    } catch (const std::overflow_error&) {
        return 0;
    }
    const int32_t value = rt::LiteralValue(text);
    const double read = rt::Val(text);
    if (static_cast<uint32_t>(value) != colour) std::abort();
    if (std::fabs(read - value) > 0.5) std::abort();
    return 0;
}
