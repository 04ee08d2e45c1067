#pragma once
// Counts kept as text in cells, as the box score, the scoreboard and the summaries keep
// them: read leniently (the number the text begins with, 0 for none) and written back as
// plain decimal text.
#include <charconv>
#include <string>

#include "platform/runtime/basic.h"
#include "platform/ui/controls.h"

// The number a cell's text holds. The cells hold whole numbers almost always: those are read
// without the general conversion, which would make the line draw slow at every click ("-0"
// goes the general way, which keeps its sign).
inline double Num(const std::string& text) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty() && (v != 0 || text[0] != '-'))
        return static_cast<double>(v);
    return rt::Val(text);
}

// One more in a count cell, a label's or a text box's.
inline void AddOne(ui::Label& cell) { cell.Caption = rt::CStr(Num(cell.Caption) + 1); }
inline void AddOne(ui::TextBox& cell) { cell.Text = rt::CStr(Num(cell.Text) + 1); }
