#pragma once
// Counts kept as text in cells, as the box score, the scoreboard and the summaries keep
// them: read leniently (the number the text begins with, 0 for none) and written back as
// plain decimal text.
#include <string>

#include "platform/runtime/basic.h"
#include "platform/ui/controls.h"

// The number a cell's text holds.
inline double Num(const std::string& text) { return rt::Val(text); }

// One more in a count cell, a label's or a text box's.
inline void AddOne(ui::Label& cell) { cell.Caption = rt::CStr(Num(cell.Caption) + 1); }
inline void AddOne(ui::TextBox& cell) { cell.Text = rt::CStr(Num(cell.Text) + 1); }
