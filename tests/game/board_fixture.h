#pragma once
// A game screen with a full board, as the game start leaves it: two teams with their
// colours, a player at every position with his rating card, the scoreboard running.
#include "app/program.h"

namespace game_test {

// Fills the roster stores' colours and names and the game screen's cards and scoreboard.
void FillSampleBoard(Program& app);

}  // namespace game_test
