#pragma once
// The rules of a lineup sheet's slot columns, apart from the sheet: what a box may hold and
// when its column is whole. The sheet's validators colour the boxes by them.
#include <string>
#include <vector>

namespace lineup {

// An even-strength box holds one of its column's lines, a whole number 1..lines, as the
// lenient number reading sees its text.
bool EvenSlotAllowed(const std::string& text, int lines);

// An even-strength column, each line counted by the exact text of the boxes ("1" .. lines):
// whole when every line stands in exactly one box; a duplicate when one stands in more.
struct EvenColumn {
    bool complete;
    bool duplicate;
};
EvenColumn JudgeEvenColumn(const std::vector<std::string>& texts, int lines);

// A unit box holds unit 1 or unit 2.
bool UnitSlotAllowed(const std::string& text);

// A unit column is whole when it names exactly one player for unit 1 and one for unit 2
// (the game puts the last of several on the ice and drops the others).
bool UnitColumnComplete(const std::vector<std::string>& texts);

}  // namespace lineup
