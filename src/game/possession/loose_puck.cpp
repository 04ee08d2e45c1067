// LP: the clicked player wins the loose puck; "LP TIE" may be pressed again. The play
// counts nothing in the box score.
#include "game/flow/frm_game.h"
#include "game/possession/clock_play.h"
#include "game/possession/possession.h"

namespace possession {
namespace {

const ClockPlayValues kLoosePuckPlay{
    .shape = play::kLoosePuck,
    .lead = ": ",
    .tail = " Controls LOOSE PUCK",
    .playName = "CONTROLLED BY",
    .before = [](Program& app, Side) { app.frmGame().cmdLPTie.Enabled = true; },
};

}  // namespace

void LoosePuck(Program& app, Side side, int position) { ClockPlay(app, side, position, kLoosePuckPlay); }

}  // namespace possession
