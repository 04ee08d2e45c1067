// TAKE: the player takes the puck for his team, counted in the box score after the
// shootout test.
#include "game/possession/box_counts.h"
#include "game/possession/clock_play.h"
#include "game/possession/possession.h"

namespace possession {
namespace {

const ClockPlayValues kTakeawayPlay{
    .shape = play::kTake,
    .lead = ": TAKEAWAY ",
    .playName = "TAKEAWAY",
    // Taken from the team that won the draw.
    .before = [](Program& app, Side side) { CreditFaceoff(app, Other(side)); },
    .count = [](Program& app, Side side, const std::string& player) { CountPlay(app, side, player, kTakeaways); },
};

}  // namespace

void Takeaway(Program& app, Side side, int position) { ClockPlay(app, side, position, kTakeawayPlay); }

}  // namespace possession
