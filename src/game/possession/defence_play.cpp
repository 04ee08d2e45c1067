#include "game/possession/defence_play.h"

#include <string>
#include <string_view>

#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/board_layout.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/play_handler.h"
#include "game/flow/strength.h"
#include "game/possession/clock_play.h"
#include "game/possession/defence_steps.h"

namespace possession {
namespace {

// Whose LP cell a dump-in text lights: the team that defended (the clicking team), the
// team that had to dump the puck in, or a team named outright ("Vis" and "Home").
enum class Team { Defending, Attacking, Away, Home };

struct Cell {
    Team team;
    int position;  // 1..5; 0 none
};

// A dump-in text: it begins with `first` (and ends with `last` when one is given). The
// goalie and DEF texts give the defending team the puck.
struct DumpInRule {
    std::string_view first, last;
    bool defendersGetThePuck;
    Cell cells[2];
};

constexpr DumpInRule kDumpIns[] = {
    {"Goalie recovers leaves for LD", {}, true, {{Team::Defending, 2}}},
    {"Goalie recovers leaves for RD", {}, true, {{Team::Defending, 4}}},
    {"DEF RD", {}, true, {{Team::Defending, 4}}},
    {"DEF LD", {}, true, {{Team::Defending, 2}}},
    {"Puck Battle: Off C vs Def C", {}, false, {{Team::Attacking, 3}, {Team::Defending, 3}}},
    {"Puck Battle: Off C", "Def C", false, {{Team::Attacking, 3}, {Team::Defending, 3}}},
    {"Puck Battle: Off LW vs Def RD", {}, false, {{Team::Attacking, 1}, {Team::Defending, 4}}},
    {"Puck Battle: Off LW", "Def RD", false, {{Team::Attacking, 1}, {Team::Defending, 4}}},
    {"Puck Battle: Off RW vs Def LD", {}, false, {{Team::Attacking, 5}, {Team::Defending, 2}}},
    {"Puck Battle: Off RW", "Def LD", false, {{Team::Attacking, 5}, {Team::Defending, 2}}},
    {"Puck Battle: Vis C vs Home C", {}, false, {{Team::Away, 3}, {Team::Home, 3}}},
    {"Puck Battle: Vis LW vs Home RD", {}, false, {{Team::Away, 1}, {Team::Home, 4}}},
    {"Puck Battle: Vis RW vs Home LD", {}, false, {{Team::Away, 5}, {Team::Home, 2}}},
};

Side SideOf(Team t, Side defending) {
    switch (t) {
        case Team::Defending: return defending;
        case Team::Attacking: return Other(defending);
        case Team::Away: return Side::Away;
        case Team::Home: return Side::Home;
    }
    return defending;
}

void ForcedWideShot(Program& app, Side defending, const std::string& defender) {
    play::Play p = PlayBy(app, defending, defender, "FORCED WIDE SHOT by");
    p.readCard = [&] {
        FrmGame& g = app.frmGame();
        play::PlaySound(app, play::OwnCrowd, defending);
        // The shooter is the player the shot play left in the action line.
        CountPlay(app, Other(defending), g.lblAction(2).Caption, kWideShots);
        g.modeStatsTotal();
        g.lblAction(1).Caption = "FORCED WIDE SHOT";
        g.lblAction(2).Caption = defender;
        ShowLoosePuck(app);
    };
    // A shot forced wide counts for the defender as a blocked one.
    p.count = [&] { CountPlay(app, defending, defender, kBlocks); };
    p.highlight = [&] { LightLoosePuck(app, Other(defending)); };
    play::Run(app, play::kDefWideShot, p);
}

void ForcedDumpIn(Program& app, Side defending, const std::string& defender) {
    play::Play p = PlayBy(app, defending, defender, "DUMP IN");
    p.readCard = [&] {
        FrmGame& g = app.frmGame();
        g.lblCom(1).Caption = "DUMP IN";
        // A back field: after the two deals, the dump-in of the first of the two cards.
        g.lblCom(2).Caption = app.frmFAC().txtDumpIns.Text;
        g.lblAction(1).Caption = "DUMP IN";
        g.lblAction(2).Caption = defender;
    };
    p.highlight = [&] {
        FrmGame& g = app.frmGame();
        play::PlaySound(app, play::Same("pass.wav"), defending);
        const std::string line = g.lblCom(2).Caption;
        const std::string_view text = line;
        for (const DumpInRule& r : kDumpIns) {
            if (!text.starts_with(r.first) || (!r.last.empty() && !text.ends_with(r.last))) continue;
            if (r.defendersGetThePuck) g.modePos(defending);
            for (const Cell& c : r.cells)
                if (c.position) g.side(SideOf(c.team, defending)).lblLPRate(c.position).BackColor = ClickNextColor;
        }
    };
    play::Run(app, play::kDefDumpIn, p);
}

void Interception(Program& app, Side defending, const std::string& defender) {
    play::Play p = PlayBy(app, defending, defender, "INTERCEPTION");
    p.readCard = [&] {
        FrmGame& g = app.frmGame();
        g.lblAction(1).Caption = "INTERCEPTION";
        g.lblAction(2).Caption = defender;
        ReadPassCard(app, true);
        boardlayout::Instructions().toRest(g, 3, 3);
    };
    p.count = [&] {
        FrmGame& g = app.frmGame();
        g.modePos(defending);
        play::PlaySound(app, play::OwnCrowd, defending);
        CountPlay(app, defending, defender, kTakeaways);
        UpdateSpecialTeamsPercentages(app);
    };
    // The defender's team has the puck: the receiver the card names, as after a pass.
    p.highlight = [&] {
        FrmGame& g = app.frmGame();
        LightReceiver(g, defending);
        g.modeDef(Other(defending));
    };
    play::Run(app, play::kDefInterception, p);
}

bool Begins(FrmGame& g, std::string_view text) { return std::string_view(g.lblCom(2).Caption).starts_with(text); }

}  // namespace

void DefensivePlay(Program& app, Side defending, int position) {
    FrmGame& g = app.frmGame();
    g.modeClear();
    const std::string defender = g.side(defending).lblName(position).Caption;
    // Each test reads line 2 as the outcome before it left it.
    if (Begins(g, "Wide shot")) ForcedWideShot(app, defending, defender);
    if (Begins(app.frmGame(), "Forced Dump In")) ForcedDumpIn(app, defending, defender);
    if (Begins(app.frmGame(), "Interception")) Interception(app, defending, defender);
}

}  // namespace possession
