#pragma once
// A game screen with a full board, as the game start leaves it: two teams with their
// colours, a player at every position with his rating card, the scoreboard running.
#include <functional>

#include "app/program.h"

class FrmGame;

namespace game_test {

// Fills the roster stores' colours and names and the game screen's cards and scoreboard.
void FillSampleBoard(Program& app);

// In one event: the full board, then what the test sets on it (`more`), then the game
// screen shown.
FrmGame& ShowSampleBoard(Program& app, const std::function<void(FrmGame&)>& more = {});

}  // namespace game_test
