#pragma once
// The shootout, "Shootout": the window that decides a game still tied after overtime. It
// replaces the game screen until "Finished" and is its own store: both teams' skaters and
// goalies with their shootout values, the goalie each side has in net, three shooter
// slots a side with their goal ranges, SHOT read-outs and result buttons, the shootout
// score and its log. The away and home halves are one description reached through
// side(Side).
#include <cstdint>

#include "app/program.h"
#include "app/side.h"
#include "platform/ui/ui.h"

class FrmShootout : public ui::Form {
public:
    explicit FrmShootout(Program& app);
    void Form_Load() override;
    // The title bar's close: see shootout_attempts.cpp.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    using Cells = ui::Array<ui::Label>;
    using Buttons = ui::Array<ui::CommandButton>;

    // The rows of the skater and goalie lists, and the slots of an attempt table.
    static constexpr int kSkaterRows = 24, kGoalieRows = 3, kSlots = 3;

    // 0 heads the skater list, 1 stands on the scoreboard.
    Cells lblTeamA{this, "lblTeamA"}, lblTeamH{this, "lblTeamH"};
    // The shootout goals (1).
    Cells lblGAway{this, "lblGAway"}, lblGHome{this, "lblGHome"};
    // The skater lists, rows 1..24: name and SO value ("0" without a rating).
    Cells lblPlayerA{this, "lblPlayerA"}, lblPlayerH{this, "lblPlayerH"};
    Cells lblSOA{this, "lblSOA"}, lblSOH{this, "lblSOH"};
    // The goalie lists, rows 1..3 (bold: the goalie in net on the game screen); 0 is the
    // goalie in net chosen for the shootout.
    Cells lblGoalieA{this, "lblGoalieA"}, lblGoalieH{this, "lblGoalieH"};
    Cells lblGoalieSOA{this, "lblGoalieSOA"}, lblGoalieSOH{this, "lblGoalieSOH"};
    // The chosen goalie's value (1).
    Cells lblPercentA{this, "lblPercentA"}, lblPercentH{this, "lblPercentH"};
    // The attempt tables, slots 1..3 in shooting order.
    Cells lblShooterA{this, "lblShooterA"}, lblShooterH{this, "lblShooterH"};
    Cells lblGoalA{this, "lblGoalA"}, lblGoalH{this, "lblGoalH"};
    Cells lblShotA{this, "lblShotA"}, lblShotH{this, "lblShotH"};
    Buttons cmdShotAway{this, "cmdShotAway"}, cmdShotHome{this, "cmdShotHome"};
    Buttons cmdMissAway{this, "cmdMissAway"}, cmdSaveAway{this, "cmdSaveAway"}, cmdGoalAway{this, "cmdGoalAway"};
    Buttons cmdMissHome{this, "cmdMissHome"}, cmdSaveHome{this, "cmdSaveHome"}, cmdGoalHome{this, "cmdGoalHome"};
    ui::CommandButton cmdClearAway{this, "cmdClearAway"}, cmdClearHome{this, "cmdClearHome"};
    ui::CommandButton cmdNewShooters{this, "cmdNewShooters"};
    // Never shown: "Finished" presses it.
    ui::CommandButton cmdClose{this, "cmdClose"};
    // The shootout log.
    ui::TextBox txtCom{this, "txtCom"};
    // 0, 1 "RESULT" over the read-outs, 2 "SUMMARY", 3 and 4 "SUDDEN" "DEATH".
    Cells Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};  // the hint
    ui::Label Label3{this, "Label3"};  // the decided notice
    // The tables' other column heads (design captions only).
    Cells lblHead{this, "lblHead"};
    ui::MenuItem mnuFinished{this, "mnuFinished"};

    // One team's half of the window. Its opponent's goalie faces its shooters.
    struct SideCells {
        Cells& lblTeam;
        Cells& lblG;
        Cells& lblPlayer;
        Cells& lblSO;
        Cells& lblGoalie;
        Cells& lblGoalieSO;
        Cells& lblPercent;
        Cells& lblShooter;
        Cells& lblGoal;
        Cells& lblShot;
        Buttons& cmdShot;
        Buttons& cmdMiss;
        Buttons& cmdSave;
        Buttons& cmdGoal;
        ui::CommandButton& cmdClear;
        Side which;
    };
    SideCells side(Side s);

    enum class Result { Goal, Save, Miss };

    // The handlers, one procedure for both sides (shootout_attempts.cpp).
    void chooseGoalie(Side s, int row);
    void pickShooter(Side s, int row);
    void clearShooters(Side s);
    void cmdNewShooters_Click();
    void shoot(Side s, int slot);
    void recordResult(Side s, int slot, Result r);
    void dragOverResult(ui::CommandButton& button, Result r);
    void mnuFinished_Click();

    // The shootout is over: the notice stands and only "Finished" leads on.
    bool decided() const { return Label3.Visible; }

private:
    void buildLayout();
    void buildSide(Side s, double listLeft, double tableTop);
    void connectHandlers();
    // The shooter variable of a slot, in the game state.
    int16_t& shooterValue(Side s, int slot);
    // The goal ranges of a side's filled slots against the opposing goalie in net.
    void refreshGoalRanges(Side shooters);
    // The SHOT the attempt counter has made due, when it is still to be shot.
    void enableDueShot();
    void enterDecided();
    void log(const std::string& line);
    int goals(Side s);
    // What "Finished" writes: the score, the goalie of record, the game log, the windows
    // that follow.
    void finish();

    Program& app;
};

// Text of the result buttons' tips, also shown when a drag passes over them.
inline constexpr const char* kGoalTip = "If Result is within shooter's Goal % range";
inline constexpr const char* kSaveTip = "If Result is not within shooter's Goal % range";
inline constexpr const char* kMissTip = "Wide of net, Goalpost, Over the net, or Crossbar";
