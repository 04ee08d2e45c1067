// The save that gives up a rebound: the next card's rebound line says which skater reaches
// the puck, or which two contest it. A shooter who reaches it may shoot again (his assist
// row) or shoot wide; anyone else takes a loose puck.
#include <string>
#include <string_view>

#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_fac.h"
#include "game/flow/play_handler.h"
#include "game/shots/plays.h"
#include "game/shots/save_accounting.h"

namespace shots {
namespace {

// The team a rebound line names: absolutely ("Home", "Vis."), or as the shooters ("Off")
// and the goalie's team ("Def").
enum class Team { Home, Visitors, Offence, Defence };

struct Reach {
    std::string_view prefix;
    Team team;
    int position;
};

const Reach kReach[] = {
    {"REB:     Home LW", Team::Home, 1},     {"REB:     Home LD", Team::Home, 2},
    {"REB:     Home C", Team::Home, 3},      {"REB:     Home RD", Team::Home, 4},
    {"REB:     Home RW", Team::Home, 5},     {"REB:     Vis. LW", Team::Visitors, 1},
    {"REB:     Vis. LD", Team::Visitors, 2}, {"REB:     Vis. C", Team::Visitors, 3},
    {"REB:     Vis. RD", Team::Visitors, 4}, {"REB:     Vis. RW", Team::Visitors, 5},
    {"REB:     Off LW", Team::Offence, 1},   {"REB:     Off LD", Team::Offence, 2},
    {"REB:     Off C", Team::Offence, 3},    {"REB:     Off RD", Team::Offence, 4},
    {"REB:     Off RW", Team::Offence, 5},   {"REB:     Def LW", Team::Defence, 1},
    {"REB:     Def LD", Team::Defence, 2},   {"REB:     Def C", Team::Defence, 3},
    {"REB:     Def RD", Team::Defence, 4},   {"REB:     Def RW", Team::Defence, 5},
};

// A shooter at `shooter` against a defender at `defender`: the line begins with `prefix`
// and, where `suffix` is given, also ends with it.
struct Contest {
    std::string_view prefix, suffix;
    int shooter, defender;
};

const Contest kContests[] = {
    {"REB:     Off C vs Def C", "", 3, 3},   {"REB:     Off C", "Def C", 3, 3},
    {"REB:     Off LW vs Def RD", "", 1, 4}, {"REB:     Off LW", "Def RD", 1, 4},
    {"REB:     Off RW vs Def LD", "", 5, 2}, {"REB:     Off RW", "Def LD", 5, 2},
    {"REB:     Off LD vs Def RW", "", 2, 5}, {"REB:     Off LD", "Def RW", 2, 5},
    {"REB:     Off RD vs Def LW", "", 4, 1}, {"REB:     Off RD", "Def LW", 4, 1},
    {"REB:     Off C vs Def RD", "", 3, 4},  {"REB:     Off C vs Def LD", "", 3, 2},
    {"REB:     Off LW vs Def LD", "", 1, 2}, {"REB:     Off RW vs Def RD", "", 5, 4},
    {"REB:     Off LD vs Def RD", "", 2, 4}, {"REB:     Off LD vs Def LD", "", 2, 2},
    {"REB:     Off RD vs Def RD", "", 4, 4}, {"REB:     Off RD vs Def LD", "", 4, 2},
};

Side SideOf(Team t, Side saving) {
    switch (t) {
        case Team::Home: return Side::Home;
        case Team::Visitors: return Side::Away;
        case Team::Offence: return Other(saving);
        case Team::Defence: return saving;
    }
    return saving;
}

void LightReach(FrmGame& g, Side saving, Side reaching, int p) {
    g.modePos(reaching);
    FrmGame::SideCells t = g.side(reaching);
    t.lblLPRate(p).BackColor = ClickNextColor;
    if (reaching == saving) return;
    for (ui::Array<ui::Label>* row : {&t.lblAst5, &t.lblAst4, &t.lblAst3, &t.lblAst2, &t.lblAst1, &t.lblAst0})
        (*row)(p).BackColor = ClickNextColor;
    t.lblWide(p).Visible = true;
}

void LightRebound(FrmGame& g, Side saving) {
    const std::string text = g.lblCom(1).Caption;
    const std::string_view line = text;
    for (const Reach& r : kReach)
        if (line.starts_with(r.prefix)) LightReach(g, saving, SideOf(r.team, saving), r.position);
    for (const Contest& c : kContests) {
        if (!line.starts_with(c.prefix) || !line.ends_with(c.suffix)) continue;
        g.side(Other(saving)).lblLPRate(c.shooter).BackColor = ClickNextColor;
        g.side(saving).lblLPRate(c.defender).BackColor = ClickNextColor;
    }
}

}  // namespace

void Rebound(Program& app, Side saving) {
    if (!AnswersShot(app, saving, RK_PICK(lblRebRate))) return;
    FrmGame::SideCells own = app.frmGame().side(saving);

    play::Play p;
    p.side = saving;
    p.eventText = own.lblTeamName(1).Caption + ": SAVE - " + own.lblName(6).Caption + " - REBOUND";
    p.count = [&app, saving] { SaveAccounting(app, saving); };
    p.readCard = [&app] {
        FrmGame& g = app.frmGame();
        FrmFAC& fac = app.frmFAC();
        g.lblCom(1).Caption = "REB:     " + fac.txtRebound1.Text;
        g.lblCom(2).Caption = fac.txtRebound2.Text;
        g.lblCom(3).Caption = "";
        g.lblAction(1).Caption = "REBOUND";
    };
    p.highlight = [&app, saving] { LightRebound(app.frmGame(), saving); };
    play::Run(app, play::kRebound, p);
}

}  // namespace shots
