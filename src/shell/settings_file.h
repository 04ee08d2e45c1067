#pragma once
// A settings file ("Settings.RKA"): the ten game options, one line each, "True" or
// "False" followed by CR LF, in a fixed order (see FrmSettings).
#include <array>
#include <optional>
#include <string>

namespace settings {

constexpr int kLines = 10;
using Values = std::array<bool, kLines>;

// One line's truth: "True" or "False" in any letter case, or a decimal number (0 false,
// any other true); blanks around it are allowed. No value for anything else.
std::optional<bool> ReadLine(const std::string& line);

struct ReadResult {
    std::optional<Values> values;  // all ten, or none
    std::string problem;           // why not, for the user
};
// Reads the whole file before anything is changed; lines after the tenth are ignored.
ReadResult Read(const std::string& path);
// Writes the file, replacing one of that name only once the new one is complete. False
// when it cannot be written, with the reason in `why`.
bool Write(const std::string& path, const Values& values, std::string* why = nullptr);

}  // namespace settings
