#include "shell/settings_file.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/files/files.h"
#include "platform/runtime/basic.h"

namespace settings {

namespace {

// A decimal number as a whole line holds one: a sign, digits with a point, an exponent.
// Scanned by hand: a pattern matcher recurses once per character, and a line of fifty
// thousand digits would end the program.
bool IsDecimalNumber(std::string_view t) {
    size_t i = 0;
    auto digits = [&] {
        const size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - from;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == t.size();
}

struct LineValue {
    std::optional<bool> value;
    bool tooLarge = false;  // a number, but past what a number can hold ("1e400")
};

LineValue Evaluate(const std::string& line) {
    size_t b = 0, e = line.size();
    while (b < e && (line[b] == ' ' || line[b] == '\t')) ++b;
    while (e > b && (line[e - 1] == ' ' || line[e - 1] == '\t')) --e;
    const std::string_view t = std::string_view(line).substr(b, e - b);
    if (rt::EqualsNoCase(t, "True")) return {true};
    if (rt::EqualsNoCase(t, "False")) return {false};
    if (!IsDecimalNumber(t)) return {};
    try {
        return {rt::Val(t) != 0};
    } catch (const std::overflow_error&) {
        return {std::nullopt, true};
    }
}

}  // namespace

std::optional<bool> ReadLine(const std::string& line) { return Evaluate(line).value; }

ReadResult Read(const std::string& path) {
    std::optional<std::vector<std::string>> lines = files::ReadLines(path);
    if (!lines) return {std::nullopt, "the file cannot be opened."};
    // Every fault of the file is named, so that one correction makes it readable.
    std::vector<std::string> problems;
    if (lines->size() < kLines)
        problems.push_back("it holds " + std::to_string(lines->size()) + " lines instead of " + std::to_string(kLines));
    Values values{};
    for (size_t k = 0; k < kLines && k < lines->size(); ++k) {
        const LineValue v = Evaluate((*lines)[k]);
        if (v.value) {
            values[k] = *v.value;
            continue;
        }
        problems.push_back("line " + std::to_string(k + 1) + " reads \"" + rt::Excerpt((*lines)[k]) + "\", " +
                           (v.tooLarge ? "a number too large to be read" : "which is neither True, False nor a number"));
    }
    if (problems.empty()) return {values, ""};
    std::string problem;
    for (const std::string& p : problems) problem += (problem.empty() ? "" : "; ") + p;
    return {std::nullopt, problem + "."};
}

bool Write(const std::string& path, const Values& values, std::string* why) {
    std::vector<std::string> lines;
    for (bool v : values) lines.push_back(v ? "True" : "False");
    return files::WriteLines(path, lines, why);
}

}  // namespace settings
