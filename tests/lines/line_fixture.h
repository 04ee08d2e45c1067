#pragma once
// Two teams on the game screen for the line changes: roster stores with a rating card for
// every skater, lineup sheets whose lines and units each name other players, and line 1
// with pair 1 and the goalie on the board at even strength.
//
// Players are named by team and role: "A.LW2" is the away team's left wing of line 2,
// "H.RD3" the home team's right defenceman of pair 3. The units:
//   power play 1: LW2 C2 RW2 LD2 RD2      power play 2: LW3 C3 RW3 LD3 RD3
//   penalty kill 1: LW4 RW4 LD3 RD3       penalty kill 2: LW1 RW1 LD1 RD1
// A card's shot column 0 reads the player's lineup row at even strength, 20 more on the
// power play and 40 more short-handed; his ICE rating is 60 more.
#include <ostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/side.h"
#include "game/flow/board_colors.h"

namespace lines_test {

std::string Name(Side s, const std::string& role);
// The lineup row of a role ("LW1" is row 1, "RD3" row 18).
int RowOf(const std::string& role);

void FillTeams(Program& app);

using Texts = std::vector<std::string>;
// The players at a side's positions 1..5 (LW, LD, C, RD, RW).
Texts NamesOf(Program& app, Side s);
// The same roles' names ("" a vacant position).
Texts Roles(Side s, const Texts& roles);
// The selectors of a side that show the line or unit on the ice, in the board's order;
// every other one must rest.
Texts OnIce(Program& app, Side s);
// The strength captions of positions 1..5.
Texts StrengthsOf(Program& app, Side s);

// A position header as it looks.
struct Header {
    ui::Color back, fore;
    std::string caption;
    bool operator==(const Header&) const = default;
};
void PrintTo(const Header& h, std::ostream* os);
inline Header Rest(const char* c) { return {ButtonTextColor, HeaderTextColor, c}; }
inline Header Puck(const char* c) { return {ClickNextColor, ButtonTextColor, c}; }
inline Header Red(const char* c) { return {AlertColor, HeaderTextColor, c}; }
using Headers = std::vector<Header>;
Headers HeadersOf(Program& app, Side s);

}  // namespace lines_test
