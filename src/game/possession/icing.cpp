// ICE: the icing team gives the puck up; the other team reads the new card as its pass,
// and line 3 is emptied with no strategy mark.
#include "game/possession/clock_play.h"
#include "game/possession/possession.h"

namespace possession {
namespace {

const ClockPlayValues kIcingPlay{
    .shape = play::kIce,
    .lead = ": ICING ",
    .playName = "ICING",
    .puck = Puck::Other,
    .strategyFromCard = false,
    // Only the team that won the draw can ice the puck straight from it.
    .before = [](Program& app, Side side) { CreditFaceoff(app, side); },
};

}  // namespace

void Icing(Program& app, Side side, int position) { ClockPlay(app, side, position, kIcingPlay); }

}  // namespace possession
