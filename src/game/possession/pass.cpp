// PASS: the first pass after a faceoff credits it; then the clock play, which names the
// receiver on the passing team.
#include "app/program.h"
#include "game/possession/clock_play.h"
#include "game/possession/possession.h"

namespace possession {
namespace {

const ClockPlayValues kPassPlay{
    .shape = play::kPass,
    .lead = ": PASS ",
    .playName = "PASS",
    .before =
        [](Program& app, Side side) {
            // A breakaway ends with the next pass.
            if (app.state().BreakawayShot == 1) app.state().BreakawayShot = 0;
            CreditFaceoff(app, side);
        },
};

}  // namespace

void Pass(Program& app, Side side, int position) { ClockPlay(app, side, position, kPassPlay); }

}  // namespace possession
