#include "shell/settings_file.h"

#include <regex>
#include <vector>

#include "platform/files/files.h"
#include "platform/runtime/basic.h"

namespace settings {

std::optional<bool> ReadLine(const std::string& line) {
    size_t b = 0, e = line.size();
    while (b < e && (line[b] == ' ' || line[b] == '\t')) ++b;
    while (e > b && (line[e - 1] == ' ' || line[e - 1] == '\t')) --e;
    const std::string t = line.substr(b, e - b);
    if (rt::EqualsNoCase(t, "True")) return true;
    if (rt::EqualsNoCase(t, "False")) return false;
    static const std::regex number(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    if (std::regex_match(t, number)) return rt::Val(t) != 0;
    return std::nullopt;
}

ReadResult Read(const std::string& path) {
    std::optional<std::vector<std::string>> lines = files::ReadLines(path);
    if (!lines) return {std::nullopt, "the file cannot be opened."};
    if (lines->size() < kLines)
        return {std::nullopt, "it holds " + std::to_string(lines->size()) + " lines instead of " + std::to_string(kLines) + "."};
    Values values{};
    for (int k = 0; k < kLines; ++k) {
        std::optional<bool> v = ReadLine((*lines)[k]);
        if (!v) return {std::nullopt, "line " + std::to_string(k + 1) + " reads \"" + (*lines)[k] + "\", which is neither True, False nor a number."};
        values[k] = *v;
    }
    return {values, ""};
}

bool Write(const std::string& path, const Values& values) {
    std::vector<std::string> lines;
    for (bool v : values) lines.push_back(v ? "True" : "False");
    return files::WriteLines(path, lines);
}

}  // namespace settings
