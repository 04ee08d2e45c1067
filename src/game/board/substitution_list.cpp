// The substitution list: a click on a name cell fills the position's drop-down afresh with
// whom the user may put there, from the team's lineup sheet as it stands at the click, and
// opens it over the name. Positions 1 to 5 offer every player with an even-strength line
// whose position code suits the position, wherever he stands now; the extra skater's list
// offers the players with a line who are neither on the ice nor serving a penalty; the
// goalie's list offers the goalies and, late in the third period, "PULL THE GOALIE".
#include <string_view>

#include "app/program.h"
#include "game/board/board.h"
#include "game/board/data_source.h"
#include "game/flow/deck.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "platform/runtime/basic.h"

namespace board {
namespace {

// A position code qualifies when one of the position's tests holds: it begins or ends
// with the text, exactly, case counting.
struct CodeTest {
    bool begins;
    std::string_view text;
};
const std::vector<CodeTest> kCodeTests[6] = {
    {},
    // LW
    {{true, "LW"}, {true, "WNG"}, {true, "FOR"}, {true, "C"}, {false, "LW"}, {false, "RW W"}, {false, "RW F"},
     {false, "DEF F"}, {false, "C"}},
    // LD
    {{true, "LD"}, {true, "DEF"}, {false, "D"}, {false, "LD"}, {false, "DEF"}},
    // C
    {{true, "FOR"}, {true, "C"}, {false, "RW F"}, {false, "LW F"}, {false, "DEF F"}, {false, "C"}},
    // RD
    {{true, "RD"}, {true, "DEF"}, {false, "D"}, {false, "RD"}, {false, "DEF"}},
    // RW
    {{true, "RW"}, {true, "WNG"}, {true, "FOR"}, {true, "C"}, {false, "RW"}, {false, "LW W"}, {false, "LW F"},
     {false, "DEF F"}, {false, "C"}},
};

bool Qualifies(std::string_view code, int position) {
    for (const CodeTest& t : kCodeTests[position])
        if (t.begins ? code.starts_with(t.text) : code.ends_with(t.text)) return true;
    return false;
}

// A row plays at even strength when its five even-strength boxes add up to more than 0.
bool HasEvenStrengthLine(const LineupRow& row) {
    double sum = 0;
    for (const std::string& box : row.even) sum += rt::Val(box);
    return sum > 0;
}

bool Among(const std::string& name, const auto& names) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

// The goalie may be pulled in the third period's last 80 seconds. The late-clock flag is
// the last clock flip's and nothing puts it back at a period change or a new game, so the
// deck's own clock must say too that this period is in its last seconds.
bool GoalieMayBePulled(Program& app) {
    if (app.frmGame().lblPeriod(0).Caption != "3" || app.state().LateClock != 1) return false;
    const FrmFAC* deck = app.peek<FrmFAC>();
    return deck && rt::Val(deck->txtTimer.Text) <= LateClockSeconds;
}

}  // namespace

std::vector<std::string> SubstitutionEntries(Program& app, Side s, int position) {
    FrmGame& game = app.frmGame();
    FrmGame::SideCells t = game.side(s);
    DataSource& n = DataSourceOf(game);
    std::vector<std::string> entries;

    if (position == 6) {
        // Once the goalie is out, pulling him again would lose who he was.
        if (!t.fraExtraSkater.Visible && GoalieMayBePulled(app)) entries.push_back(kPullTheGoalie);
        for (const std::string& g : n.lineupGoalies(s))
            if (!g.empty()) entries.push_back(g);
        return entries;
    }

    entries.push_back(position == 0 ? kRemoveExtraSkater : "");
    if (position == 0) entries.push_back("");

    std::vector<std::string> unavailable;
    if (position == 0) {
        for (int p = 1; p <= 5; ++p) unavailable.push_back(t.lblName(p).Caption);
        for (int k = 1; k <= 3; ++k) unavailable.push_back(t.lblPenBox(k).Caption);
        // Nor anyone waiting for a free box slot: he is serving a penalty too.
        for (const std::string& w : n.waitingSlots(s))
            if (!w.empty()) unavailable.push_back(w);
    }
    for (const LineupRow& row : n.lineupRows(s)) {
        if (row.pos.empty() || !HasEvenStrengthLine(row)) continue;
        if (position == 0 ? Among(row.skater, unavailable) : !Qualifies(row.pos, position)) continue;
        entries.push_back(row.skater);
    }
    return entries;
}

void ShowSubstitutionList(Program& app, Side s, int position) {
    ui::ComboBox& list = app.frmGame().side(s).cboName(position);
    list.Clear();
    list.Visible = true;
    for (const std::string& e : SubstitutionEntries(app, s, position)) list.AddItem(e);
    // It opens over the name at once: one click shows the choice.
    list.DroppedDown = true;
}

void DismissSubstitutionList(Program& app, Side s, int position) {
    app.frmGame().side(s).cboName(position).Visible = false;
}

}  // namespace board
