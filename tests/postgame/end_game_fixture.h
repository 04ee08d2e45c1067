#pragma once
// A finished game to end: two loaded teams with their keys and names, the lineup sheets,
// the game screen's names and scoreboard, the summaries and the log begun, and a box score
// seeded row by row. The tests set the figures that matter to them and end the game as the
// game screen or the shootout does.
#include <string>
#include <vector>

#include "game/flow/frm_stats.h"
#include "support/program_fixture.h"

namespace postgame_test {

inline const std::string kAway = "Harbor City";
inline const std::string kHome = "Northfield";
inline const std::string kAwayId = "1", kHomeId = "2";

// Skater row r (1..24) of a team as the seeded box score names him; rows 21..24 are empty.
std::string Skater(Side s, int r);
std::string Goalie(Side s, int g);  // rows 1 and 2 named, 3 empty
inline constexpr int kNamedSkaters = 20;

class EndGameTest : public testing_support::ProgramTest {
protected:
    EndGameTest();

    // The teams, names and an empty box score: every named player on the ice for a while,
    // no other figure; the score as given (also in the scoring summary and on the board).
    void seedGame(int awayGoals, int homeGoals);
    // A box-score row's cells.
    FrmStats::SideCells box(Side s);
    // The game ends from the game screen (its hidden End Game button, as the game flow
    // presses it): the "Game Over" box is answered.
    void endGame();
    // The shootout's Finished: the winner credited in the scoring summary and on the
    // scoreboard, its goalie the winner of record, then the same hand-over.
    void finishShootout(Side winner);
    // The box score's ranking list, entry by entry.
    std::vector<std::string> ranking();
};

}  // namespace postgame_test
