#pragma once
// The looks and message titles the windows share: the grey heading over a list, the names
// of a team panel, the grey of a chosen name, the bold caption and the titles of the error
// boxes. A tool's own design adds its place, caption and alignment:
// Design(Label26, looks::kListHeading, {.at = ..., .caption = "Choose Team"}).
#include "platform/ui/design.h"

namespace looks {

// A caption in the window's own face, bold.
inline const ui::Font kBold{.Bold = true};
// The heading over a list: bold, dark blue on light grey.
inline const ui::ControlDesign kListHeading{.font = kBold, .back = 0xC0C0C0, .fore = 0xC00000};
// The player names of a team panel and of the pick lists.
inline const ui::Font kNameFont{.Name = "Arial Narrow", .Size = 9, .Bold = true};
// A name the user chose last.
inline constexpr ui::Color kChosen = 0xE0E0E0;

// The titles of the boxes that say what went wrong: most windows title theirs "Error",
// some "Error Message". Each window keeps the title it always had.
inline constexpr const char* kErrorTitle = "Error";
inline constexpr const char* kErrorMessage = "Error Message";

}  // namespace looks
