#pragma once
// What the defensive plays share: the play by a team's player, the loose-puck read-out
// that follows a block or a forced wide shot, and their box-score columns.
#include <string>

#include "app/side.h"
#include "game/flow/frm_stats.h"
#include "game/flow/play_handler.h"
#include "game/possession/box_counts.h"

class Program;

namespace possession {

// The columns of the defensive plays, beside the possession plays' own.
inline constexpr BoxColumn kWideShots{[](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblWds; },
                                      [](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblPPWds; },
                                      [](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblSHWds; }};
// BS/WS: a shot blocked, or forced wide by the defender.
inline constexpr BoxColumn kBlocks{[](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblBsWs; },
                                   [](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblPPBsWs; },
                                   [](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblSHBsWs; }};

// A play by the team's player, logged as the team's name, ": ", the play's words and the
// player ("Harbor City: BLOCKED SHOT D. Varga").
play::Play PlayBy(Program& app, Side team, const std::string& player, const std::string& words);

// The next card's loose puck: line 1 "LOOSE PUCK", line 2 the card's loose-puck text
// (line 3 keeps the shot's strategy line).
void ShowLoosePuck(Program& app);
// Its players lit: those the team wording names, then the Off/Def texts with "Off" the
// attacking team.
void LightLoosePuck(Program& app, Side attacking);

}  // namespace possession
