#pragma once
// What a play adds to the box score: one to the player's row and, while his team plays
// on the power play or short-handed, one to the team's cell of that strength.
#include <string>

#include "app/side.h"
#include "game/flow/frm_stats.h"

class Program;

namespace possession {

// One column of the box score: the per-player cells and the team's power-play and
// short-handed cells (element 1).
struct BoxColumn {
    ui::Array<ui::Label>& (*rows)(FrmStats::SideCells&);
    ui::Array<ui::Label>& (*powerPlay)(FrmStats::SideCells&);
    ui::Array<ui::Label>& (*shortHanded)(FrmStats::SideCells&);
};

inline constexpr BoxColumn kGiveaways{[](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblGive; },
                                      [](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblPPGive; },
                                      [](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblSHGive; }};
inline constexpr BoxColumn kTakeaways{[](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblTaInt; },
                                      [](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblPPTaInt; },
                                      [](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblSHTaInt; }};
inline constexpr BoxColumn kHits{[](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblHit; },
                                 [](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblPPHit; },
                                 [](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.lblSHHit; }};

// One more for the player of `side`: his row is the first whose name is his (as his ice
// time is kept), so two players of one name never both gain; an empty name is nobody and
// gains no row. The team's cells count by its units, each tested on its own.
void CountPlay(Program& app, Side side, const std::string& player, const BoxColumn& column);

}  // namespace possession
