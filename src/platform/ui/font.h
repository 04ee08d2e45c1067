#pragma once
#include <string>

namespace ui {

// A font as the original named it; the Host maps the face to an installed one.
struct Font {
    std::string Name = "MS Sans Serif";
    double Size = 8.25;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    bool operator==(const Font&) const = default;
};

}  // namespace ui
