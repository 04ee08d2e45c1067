// The text-file reader on any bytes: lines of valid UTF-8 without line ends, and writing
// a line back gives the bytes it was read from.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/files/files.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// Well-formed, shortest-form UTF-8 without surrogates.
bool validUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n;
        uint32_t cp, min;
        if (c < 0x80) { ++i; continue; }
        if (c >= 0xC2 && c <= 0xDF) { n = 1; cp = c & 0x1F; min = 0x80; }
        else if (c >= 0xE0 && c <= 0xEF) { n = 2; cp = c & 0x0F; min = 0x800; }
        else if (c >= 0xF0 && c <= 0xF4) { n = 3; cp = c & 0x07; min = 0x10000; }
        else return false;
        if (i + n >= s.size()) return false;
        for (size_t k = 1; k <= n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string text = files::FromWindows1252(bytes);
    check(validUtf8(text));
    check(files::ToWindows1252(text) == bytes);

    // The lines are the pieces between line ends, each written back as it was read.
    std::string rebuilt;
    for (const std::string& line : files::SplitLines(bytes)) {
        check(validUtf8(line));
        check(line.find_first_of("\r\n") == std::string::npos);
        rebuilt += files::ToWindows1252(line);
    }
    std::string expected;
    for (char c : bytes)
        if (c != '\r' && c != '\n') expected += c;
    check(rebuilt == expected);

    // Any bytes at all given to the writer come out as one byte per character or "?";
    // where nothing had to be replaced, reading them gives the text again.
    const std::string written = files::ToWindows1252(bytes);
    check(written.size() <= bytes.size());
    if (bytes.find('?') == std::string_view::npos && written.find('?') == std::string::npos)
        check(files::FromWindows1252(written) == bytes);
    return 0;
}
