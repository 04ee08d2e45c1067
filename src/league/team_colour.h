#pragma once
// A team's colour literal (a COL1..COL4 cell of a roster store: "&HFF0000", "&HFF00&",
// "255") as the colour a window paints with it: the game board, the lineup sheets and
// cards, and the league tools all read the literals through this one function.
#include <stdexcept>
#include <string_view>

#include "platform/runtime/basic.h"
#include "platform/ui/color.h"

// What a number that is no colour (neither &H00BBGGRR nor one of the system colours)
// paints: the fallback, or the number as read (the game board paints it so).
enum class NotAColour { Fallback, AsRead };

// The number the literal reads as (a text without a number reads 0, black), or `fallback`
// where it reads past 32 bits, and, unless told otherwise, where the number is no colour.
// A bad literal in a file never stops a window or the game.
inline ui::Color TeamColourOr(std::string_view literal, ui::Color fallback, NotAColour notAColour = NotAColour::Fallback) {
    ui::Color c = 0;
    try {
        c = rt::ColorFromLiteral(literal);
    } catch (const std::overflow_error&) {
        return fallback;
    }
    if (notAColour == NotAColour::AsRead || c <= 0xFFFFFFu) return c;
    if (ui::IsSystemColor(c) && ui::SystemColorIndex(c) <= 0x18) return c;
    return fallback;
}
