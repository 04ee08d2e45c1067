#pragma once
// The board's data source: what the board reads of the windows beside the game screen,
// namely each team's lineup sheet (who may be offered at a position), the waiting penalty
// box (who is waiting to serve a penalty) and the box score (the statistics a name's hover
// text shows). The game screen holds it as boardSource, so those windows reach the board in
// one place and a test can give the board data of its own. The base class reads an empty
// lineup, free waiting slots and a box score without rows; WindowDataSource reads the
// program's windows.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/side.h"

class FrmGame;
class Program;

namespace board {

// One row of a lineup sheet: the player's name, his position code and his five
// even-strength boxes (the line or pair he plays LW, LD, C, RD, RW in; "" for none).
struct LineupRow {
    std::string skater, pos;
    std::array<std::string, 5> even;
};

// One skater row of the box score: the name, then G, AST, SOG, GIVE, TA/INT, HIT, BS/WS,
// WDS, PEN, PIM as the box score holds them.
struct SkaterStats {
    std::string name;
    std::array<std::string, 10> values;
};

// One goalie row of the box score: the name, then GA, SOG, SVS, SV%, PEN, PIM, AST.
struct GoalieStats {
    std::string name;
    std::array<std::string, 7> values;
};

class DataSource {
public:
    virtual ~DataSource() = default;

    // The lineup sheet's rows 1..24 in row order, and its goalie rows 1..3.
    virtual std::vector<LineupRow> lineupRows(Side) { return {}; }
    virtual std::vector<std::string> lineupGoalies(Side) { return {}; }
    // The side's three waiting penalty slots, "" when free; and emptying them (with their
    // times) when a game starts afresh.
    virtual std::array<std::string, 3> waitingSlots(Side) { return {}; }
    virtual void clearWaitingSlots(Side) {}
    // The box score's skater rows 1..24 and goalie rows 1..3 of the side.
    virtual std::vector<SkaterStats> boxScoreSkaters(Side) { return {}; }
    virtual std::vector<GoalieStats> boxScoreGoalies(Side) { return {}; }
};

// The lineup sheets frmLineupA and frmLineupH, the waiting penalty box frmPenBox and the
// box score frmStats as they stand (nothing while they are not loaded; reading never
// makes them). Emptying the waiting slots empties the whole waiting box, both teams at once.
std::shared_ptr<DataSource> WindowDataSource(Program& app);

// What the game screen's board reads: its boardSource, or an empty source without one.
DataSource& DataSourceOf(FrmGame& game);

}  // namespace board
