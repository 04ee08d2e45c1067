// The assist highlight: the scoring team's AST rating cells light up, narrowed to the one
// skater the assists read-out names when it begins with his position.
#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/board_layout.h"
#include "game/flow/frm_game.h"
#include "game/goals/goals.h"
#include "league/roster_store.h"
#include "league/team_colour.h"

namespace goals {
namespace {

// The skater position the read-out begins with, 0 for none. "C" is one letter: every text
// that begins with it names the centre.
int NamedPosition(const std::string& readOut) {
    static const std::pair<const char*, int> kPrefixes[] = {{"LW", 1}, {"LD", 2}, {"C", 3}, {"RD", 4}, {"RW", 5}};
    int named = 0;
    for (const auto& [prefix, position] : kPrefixes)
        if (readOut.starts_with(prefix)) named = position;
    return named;
}

}  // namespace

void AssistHighlight(Program& app, Side s) {
    FrmGame& g = app.frmGame();
    FrmGame::SideCells t = g.side(s);
    for (int p = 1; p <= 6; ++p) t.lblAstRate(p).BackColor = ClickNextColor;
    t.lblAstRate(6).ForeColor = ButtonTextColor;

    const int named = NamedPosition(g.lblCom(2).Caption);
    if (named == 0) return;
    boardlayout::AstRates().toRest(t, 1, 5);
    t.lblAstRate(named).BackColor = ClickNextColor;
    RosterStore& team = app.roster(s);
    t.lblAstRate(6).BackColor = TeamColourOr(team.lblCol3(1).Caption, ui::vbBlack, NotAColour::AsRead);
    t.lblAstRate(6).ForeColor = TeamColourOr(team.lblCol4(1).Caption, ui::vbBlack, NotAColour::AsRead);
}

}  // namespace goals
