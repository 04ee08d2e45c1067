#pragma once
// A game under way for the goals' tests: two teams on the board with their box-score rows,
// the summaries and the game log begun, level at 0-0 in the first period, and a deck of
// cards of the test's own whose assists read-outs name positions.
#include <map>
#include <string>
#include <vector>

#include "../game/board_fixture.h"
#include "../game/game_fixture.h"
#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "game/goals/frm_pen.h"

namespace goals_test {

inline constexpr const char* kAway = "Harbor City";
inline constexpr const char* kHome = "Northfield";

// Card i's texts "c<i>.<Field>", with the fields given replaced ("Assists", "Minor", ...).
std::string Card(int i, const std::map<std::string, std::string>& fields = {});

class GoalsTest : public game_test::GameTest {
protected:
    // Cards 1..n with the assists read-outs given (card i the i-th), the rest their own.
    void deck(const std::vector<std::string>& assists);
    // Where a shot leaves the board before a goal: the shooter in the action line and the
    // shot's column lit on the card of the goalie it goes at.
    void shotBy(const std::string& shooter, Side goalie, int column = 0);

    void clickGoalOn(Side goalieSide) { game().side(goalieSide).lblGoal(1).userClick(); }
    void clickAssist(Side s, int position) { game().side(s).lblAstCredit(position).userClick(); }
    void faceoff() { game().cmdFO.userClick(); }

    FrmStats& box() { return app().frmStats(); }
    FrmStats::SideCells box(Side s) { return app().frmStats().side(s); }
    GameState& st() { return app().state(); }
    std::string plain() { return app().frmScoreSum().txtCom.Text; }
    std::string html() { return app().frmScoreSum().txtCom2.Text; }
    std::string log() { return app().frmEventSum().txtCom.Text; }

    // The board of the sample teams at 0-0 in period 1, the texts begun, a deck of 8.
    void SetUp() override;
};

}  // namespace goals_test
