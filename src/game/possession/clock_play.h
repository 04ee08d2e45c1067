#pragma once
// The plays that run the period clock (PASS, ICE, LP, TAKE) are one sequence, ClockPlay,
// told apart by a row of data: who has the puck afterwards, the event text, the play's
// name, what line 3 shows, and the play's own steps. The sequence itself is the play
// shape's clock order (game/flow/play_handler.h); this adds what the possession plays
// share on top of it: the card's read-out, the receiver the card names and the defenders
// its action lights.
#include <string>
#include <string_view>

#include "app/side.h"
#include "game/flow/play_handler.h"

class Program;
class FrmGame;

namespace possession {

// Who has the puck after the play, seen from the side that clicked.
enum class Puck { Acting, Other };

struct ClockPlayValues {
    const play::Shape& shape;
    // The event text: the team's name, `lead`, the player's name, `tail`.
    std::string_view lead = {};
    std::string_view tail = {};
    std::string_view playName = {};  // the last play's name on the board (lblAction(1))
    Puck puck = Puck::Acting;
    bool strategyFromCard = true;  // line 3 the card's strategy text; otherwise emptied
    // The play's own steps before the event text, and its counts after the shootout test.
    void (*before)(Program&, Side acting) = nullptr;
    void (*count)(Program&, Side acting, const std::string& player) = nullptr;
};

// One clock play by the player at board position `position` (0 the extra skater) of
// `acting`.
void ClockPlay(Program& app, Side acting, int position, const ClockPlayValues& values);

// The new card on the instruction lines: line 1 "PASS TO: " with the two pass targets,
// line 2 the action, line 3 the strategy text or nothing.
void ReadPassCard(Program& app, bool strategyFromCard);
// The ten cells of the receiver that line 1 names, on the team with the puck.
void LightReceiver(FrmGame& game, Side withPuck);

// The faceoff still waiting for its credit goes to its winner: the winner's counts, both
// teams' percentages, the "Auto Line" buttons. Nothing when no faceoff waits.
void CreditFaceoff(Program& app, Side winner);

}  // namespace possession
