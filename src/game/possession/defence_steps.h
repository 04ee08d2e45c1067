#pragma once
// What the defensive plays share: the play by a team's player, the loose-puck read-out
// that follows a block or a forced wide shot, and the box-score counts: one in the
// player's row and, while his team plays on a power play or short-handed, one in the
// team's line of that strength.
#include <string>

#include "app/side.h"
#include "game/flow/frm_stats.h"
#include "game/flow/play_handler.h"

class Program;

namespace possession {

// A skater column of the box score with the team's power-play and short-handed cells of
// the same play.
struct BoxColumn {
    using Pick = ui::Array<ui::Label>& (*)(FrmStats::SideCells&);
    Pick rows, powerPlay, shortHanded;
};

extern const BoxColumn kWideShotsColumn;  // WDS: the shooter's shot went wide
extern const BoxColumn kBlocksColumn;     // BS/WS: blocked, or forced wide
extern const BoxColumn kTakeawaysColumn;  // TA/INT: takeaways and interceptions

// Counts one play by the team's player of that name. An empty name is nobody (a vacant
// position): it counts nothing, neither for a row nor for the team.
void CountPlay(Program& app, Side team, const std::string& player, const BoxColumn& column);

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
