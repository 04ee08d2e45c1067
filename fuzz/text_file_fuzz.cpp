// The text-file reader on any bytes: lines of valid UTF-8 without line ends, and writing
// a line back gives the bytes it was read from.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/files.h"
#include "check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string text = files::FromWindows1252(bytes);
    fuzz::Check(fuzz::ValidUtf8(text));
    fuzz::Check(files::ToWindows1252(text) == bytes);

    // The lines are the pieces between line ends, each written back as it was read.
    std::string rebuilt;
    for (const std::string& line : files::SplitLines(bytes)) {
        fuzz::Check(fuzz::ValidUtf8(line));
        fuzz::Check(line.find_first_of("\r\n") == std::string::npos);
        rebuilt += files::ToWindows1252(line);
    }
    std::string expected;
    for (char c : bytes)
        if (c != '\r' && c != '\n') expected += c;
    fuzz::Check(rebuilt == expected);

    // Any bytes at all given to the writer come out as one byte per character or "?";
    // where nothing had to be replaced, reading them gives the text again.
    const std::string written = files::ToWindows1252(bytes);
    fuzz::Check(written.size() <= bytes.size());
    if (bytes.find('?') == std::string_view::npos && written.find('?') == std::string::npos)
        fuzz::Check(files::FromWindows1252(written) == bytes);
    return 0;
}
