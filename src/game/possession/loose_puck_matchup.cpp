/*
 * Lights the loose-puck cells named by a loose-puck text, on an attacking and a defending array
 * that the caller passes in. Each Matchup row holds a text, a comparison kind and the position to
 * light on each side. LoosePuckMatchup tests every row and paints ClickNextColor on each nonzero
 * position of every row that holds, so several rows can light cells for one line.
 */
#include "game/possession/loose_puck_matchup.h"

#include <string_view>

#include "game/flow/board_colors.h"

namespace possession {
namespace {

enum class Compare { Whole, First, FirstAndLast };

// A loose-puck text and the LP cells it lights: Off k and Def k are board positions of the
// attacking and the defending side; 0 lights nothing on that side.
struct Matchup {
    std::string_view text;
    std::string_view last;  // FirstAndLast: what the line ends with
    Compare compare;
    int off, def;
};

constexpr Matchup kMatchups[] = {
    {"Off LW", "", Compare::Whole, 1, 0},
    {"Off LD", "", Compare::Whole, 2, 0},
    {"Off C", "", Compare::Whole, 3, 0},
    {"Off RD", "", Compare::Whole, 4, 0},
    {"Off RW", "", Compare::Whole, 5, 0},
    {"Def LW", "", Compare::Whole, 0, 1},
    {"Def LD", "", Compare::Whole, 0, 2},
    {"Def C", "", Compare::Whole, 0, 3},
    {"Def RD", "", Compare::Whole, 0, 4},
    {"Def RW", "", Compare::Whole, 0, 5},
    {"Off C vs Def C", "", Compare::First, 3, 3},
    {"Off C", "Def C", Compare::FirstAndLast, 3, 3},
    {"Off LW vs Def RD", "", Compare::First, 1, 4},
    {"Off LW", "Def RD", Compare::FirstAndLast, 1, 4},
    {"Off RW vs Def LD", "", Compare::First, 5, 2},
    {"Off RW", "Def LD", Compare::FirstAndLast, 5, 2},
    {"Off LD vs Def RW", "", Compare::First, 2, 5},
    {"Off LD", "Def RW", Compare::FirstAndLast, 2, 5},
    {"Off RD vs Def LW", "", Compare::First, 4, 1},
    {"Off RD", "Def LW", Compare::FirstAndLast, 4, 1},
    {"Off C vs Def RD", "", Compare::First, 3, 4},
    {"Off C vs Def LD", "", Compare::First, 3, 2},
    {"Off LW vs Def LD", "", Compare::First, 1, 2},
    {"Off RW vs Def RD", "", Compare::First, 5, 4},
    {"Off LD vs Def RD", "", Compare::First, 2, 4},
    {"Off LD vs Def LD", "", Compare::First, 2, 2},
    {"Off RD vs Def RD", "", Compare::First, 4, 4},
    {"Off RD vs Def LD", "", Compare::First, 4, 2},
};

bool Holds(const Matchup& m, std::string_view line) {
    switch (m.compare) {
        case Compare::Whole: return line == m.text;
        case Compare::First: return line.starts_with(m.text);
        // The line "Off C vs Def C" holds both the First row for that text and the FirstAndLast
        // row "Off C" … "Def C", and both paint the same two cells. It does not hold the Whole row
        // "Off C", because that row needs an exact match.
        case Compare::FirstAndLast: return line.starts_with(m.text) && line.ends_with(m.last);
    }
    // Reached only if compare holds a value outside the enum.
    return false;
}

}  // namespace

void LoosePuckMatchup(const std::string& line, ui::Array<ui::Label>& offCells, ui::Array<ui::Label>& defCells) {
    for (const Matchup& m : kMatchups) {
        if (!Holds(m, line)) continue;
        if (m.off) offCells(m.off).BackColor = ClickNextColor;
        if (m.def) defCells(m.def).BackColor = ClickNextColor;
    }
}

}  // namespace possession
