// The text-file reader on any bytes: lines of valid UTF-8 without line ends, and writing
// a line back gives the bytes it was read from.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/files/files.h"
#include "utf8.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string text = files::FromWindows1252(bytes);
    check(fuzz::ValidUtf8(text));
    check(files::ToWindows1252(text) == bytes);

    // The lines are the pieces between line ends, each written back as it was read.
    std::string rebuilt;
    for (const std::string& line : files::SplitLines(bytes)) {
        check(fuzz::ValidUtf8(line));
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
