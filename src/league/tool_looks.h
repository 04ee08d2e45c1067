#pragma once
// The looks the league tool windows share: the grey heading over a list, the names of a
// team panel and the grey of a chosen name. A tool's own design adds its place, caption
// and alignment: Design(Label26, looks::kListHeading, {.at = ..., .caption = "Choose Team"}).
#include "platform/ui/design.h"

namespace looks {

// The heading over a list: bold, dark blue on light grey.
inline const ui::ControlDesign kListHeading{.font = ui::Font{.Bold = true}, .back = 0xC0C0C0, .fore = 0xC00000};
// The player names of a team panel and of the pick lists.
inline const ui::Font kNameFont{.Name = "Arial Narrow", .Size = 9, .Bold = true};
// A name the user chose last.
inline constexpr ui::Color kChosen = 0xE0E0E0;

}  // namespace looks
