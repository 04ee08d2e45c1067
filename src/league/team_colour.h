#pragma once
// A team's colour literal (a COL1..COL4 cell of a roster store: "&HFF0000", "&HFF00&",
// "255") as the colour a window paints with it: the game board, the lineup sheets and
// cards, and the league tools all read the literals through this one function.
#include <stdexcept>
#include <string_view>

#include "platform/runtime/basic.h"
#include "platform/ui/color.h"

// The number the literal reads as (a text without a number reads 0, black), or `fallback`
// where it reads as no colour: past 32 bits, or a number that is neither &H00BBGGRR nor
// one of the system colours. A bad literal in a file never stops a window or the game.
inline ui::Color TeamColourOr(std::string_view literal, ui::Color fallback) {
    ui::Color c = 0;
    try {
        c = rt::ColorFromLiteral(literal);
    } catch (const std::overflow_error&) {
        return fallback;
    }
    if (c <= 0xFFFFFFu) return c;
    if (ui::IsSystemColor(c) && ui::SystemColorIndex(c) <= 0x18) return c;
    return fallback;
}
