#pragma once
// What the autoplayed games check beyond the box score's own sums: the announcements a
// game may show, the rules that change the box score from one step to the next (ice time,
// plus-minus, assists, the goalies' lines, the deck), and the saved season rows.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/side.h"
#include "platform/ui/headless_host.h"

namespace autoplay {

// The message boxes a game, its end and its save may show, each answered as a user does:
// "Click Next Period", "Penalty Over", "Game Over" and the rest, and the questions a user
// who ends and saves every game answers Yes. Any other box is a fault. (A goal's "Goal!"
// is a window of its own, not a box.)
void AnswerAnnouncements(ui::HeadlessHost& host);
// "" when the box is one of them, or what is wrong with it.
std::string Unlisted(const ui::HeadlessHost::ShownBox& box);

// The rules checked from one step to the next. before() is called before each step and
// after() once it is played; after() names the first rule broken, "" when none is.
class StepWatch {
public:
    explicit StepWatch(Program& app) : app_(app) {}
    void before();
    std::string after(const std::string& step);
    // The game's time played so far, in seconds.
    int played() const { return played_; }

private:
    struct Team {
        std::array<std::string, 25> names;  // skater rows 1..24
        std::array<double, 25> seconds{}, plusMinus{}, assists{};
        std::array<std::string, 4> goalies;  // goalie rows 1..3
        std::array<double, 4> goalieSeconds{}, goalieAssists{};
        std::array<std::string, 7> board;  // positions 0..6
        std::vector<std::string> serving;  // penalty slots, the board's and the waiting box's
        bool extraSkater = false;
        int ppUnit = 0, pkUnit = 0;
        double goals = 0;  // periods 1..3 and overtime: the shootout's goal is no play's
    };
    Team take(Side s);
    std::string iceTime(Side s, const Team& was, const Team& now, bool clockPlay) const;
    std::string plusMinus(Side s, const Team& was, const Team& now, bool goal) const;
    std::string assists(Side s, const Team& was, const Team& now, const std::string& step);
    std::string goalieLines(Side s, const Team& now) const;
    std::string deck();

    Program& app_;
    std::array<Team, 2> was_;
    int clock_ = 0;
    int played_ = 0;
    std::array<bool, 2> pulled_{};       // the team's goalie has been pulled in this game
    std::array<int, 2> sinceGoal_{};     // assists credited since the team's last goal
    std::optional<Side> scored_;         // the team that scored last, until the next faceoff
    std::vector<int> order_;             // the deck's order as last seen
    int deckPos_ = 0;
};

// A league file's every row, table by table, as the data layer reads it.
using Row = std::vector<std::optional<std::string>>;
struct Table {
    std::vector<std::string> columns;
    std::vector<Row> rows;
};
using LeagueRows = std::map<std::string, Table>;
LeagueRows ReadLeague(const std::string& path);

// What the save of one team's game into a file must have changed, given the file's rows
// before and after it: the team's TEAMSTATS row, the SKATERSTATS and GOALIESTATS rows of
// its box-score players, by exactly the box score's figures, the goalies' marks and the
// injuries carried; RESULTS one row more; every other row as it was. Reads the game's
// stores, so it runs before they are dropped. "" when all holds.
std::string CheckSave(Program& app, Side side, const LeagueRows& before, const LeagueRows& after);

}  // namespace autoplay
