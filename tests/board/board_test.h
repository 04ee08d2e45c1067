#pragma once
// The board's tests: two teams of a small league file loaded into the roster stores through
// the team selections, their lineups, their first lines and goalies on the board with their
// even-strength cards, as the game start leaves them; the lineup sheets, the waiting penalty
// box and the box score are the test's own data.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/side.h"
#include "game/board/board.h"
#include "game/board/data_source.h"
#include "game/flow/frm_game.h"
#include "league/league_file.h"
#include "support/program_fixture.h"

namespace board_test {

constexpr Side kAway = Side::Away, kHome = Side::Home;
inline int I(Side s) { return static_cast<int>(s); }

class TestDataSource : public board::DataSource {
public:
    std::vector<board::LineupRow> rows[2];
    std::vector<std::string> goalies[2];
    std::array<std::string, 3> waiting[2];
    std::vector<board::SkaterStats> skaters[2];
    std::vector<board::GoalieStats> goalieRows[2];
    int waitingCleared[2] = {0, 0};

    std::vector<board::LineupRow> lineupRows(Side s) override { return rows[I(s)]; }
    std::vector<std::string> lineupGoalies(Side s) override { return goalies[I(s)]; }
    std::array<std::string, 3> waitingSlots(Side s) override { return waiting[I(s)]; }
    void clearWaitingSlots(Side s) override {
        waiting[I(s)] = {};
        ++waitingCleared[I(s)];
    }
    std::vector<board::SkaterStats> boxScoreSkaters(Side s) override { return skaters[I(s)]; }
    std::vector<board::GoalieStats> boxScoreGoalies(Side s) override { return goalieRows[I(s)]; }
};

// A player of the test league: his name, position code and even-strength boxes (LW, LD,
// C, RD, RW) in the lineup.
struct Player {
    std::string name, pos;
    std::array<std::string, 5> even;
};

// The teams' players. Prefix "H. " away (Harbor City), "N. " home (Northfield).
const std::vector<Player>& Roster(Side s);
std::vector<std::string> Goalies(Side s);
// The first line at positions 1..5 and the starting goalie.
std::array<std::string, 7> StartingBoard(Side s);

// The test league's overrides of data-file columns, by player or team name, and more
// skaters of each team after its roster (position code "C"), each with overrides.
struct LeagueChanges {
    // Ratings as a real card shows them (short numbers and ranges) instead of texts that
    // name their player and column.
    bool realRatings = false;
    std::map<std::string, league_test::Row> overrides;
    std::vector<std::pair<std::string, league_test::Row>> extraSkaters[2];
};
// Writes the league file `name` of the program folder `folder` and loads both teams through
// the team selections into the roster stores.
void LoadTeams(Program& app, const std::string& folder, LeagueChanges changes = {});
// Both teams' lineups, as the sheets hold them, into the board's data source.
void FillLineups(TestDataSource& n);
// The first lines and goalies on the board with both teams' even-strength cards.
void PutStartersOn(Program& app);

class BoardTest : public testing_support::ProgramTest {
public:
    BoardTest();

    // Writes the league (with the overrides of `overrides`, by player or team name) and
    // loads both teams through the team selections; fills the lineups; puts the first
    // lines and goalies on the board and draws both teams' even-strength cards.
    void startGame();
    // What startGame writes into the league.
    LeagueChanges league;
    std::map<std::string, league_test::Row>& overrides = league.overrides;
    std::vector<std::pair<std::string, league_test::Row>> (&extraSkaters)[2] = league.extraSkaters;

    FrmGame& game() { return app().frmGame(); }
    FrmGame::SideCells cells(Side s) { return game().side(s); }
    TestDataSource& source() { return *source_; }

    // The deck window loaded on the program's card file, its clock run down by clock flips
    // to `secondsLeft` (a multiple of 20), and the period shown.
    void clock(const std::string& period, int secondsLeft);

    // A user's click on a name cell, and the entries its drop-down then offers.
    std::vector<std::string> open(Side s, int position);
    // Opens the drop-down and picks the entry.
    void pick(Side s, int position, const std::string& entry);
    // "PULL THE GOALIE" at the goalie's position, late in the third period, with its box.
    void pullGoalie(Side s);

private:
    std::shared_ptr<TestDataSource> source_;
};

}  // namespace board_test
