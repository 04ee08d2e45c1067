#pragma once
// The frame of the windows that work on the players of one team of a data file: the
// release window, and the signing and move windows (AddPlayerTool). Each shows the
// instructions, the file and team lists and the loaded team's panel (its skaters over its
// goalies) in the same places; the column right of the panel is the window's own.
#include <functional>
#include <string>

#include "league/league_tool.h"
#include "league/rows.h"

// What the windows say and measure differently.
struct TeamRosterLook {
    const char* window;         // the caption
    const char* step3;          // the instructions' third step
    double rightWidth = 2880;   // the window's own column
};

class TeamRosterTool : public LeagueTool {
public:
    // The left edge of the window's own column.
    static constexpr double kRightLeft = 5550;

    ui::Image Image1{this, "Image1"};
    ui::Array<ui::Image> Image2{this, "Image2"};
    // 0: the "TEAM" heading; 2: the instructions; 1 is the window's own.
    ui::Array<ui::Label> Label1{this, "Label1"};
    ui::Label Label26{this, "Label26"};
    ui::FileListBox filData{this, "filData"};
    ui::TextBox txtDataFile{this, "txtDataFile"};
    ui::Label Label27{this, "Label27"};
    ui::ListBox lstTeams{this, "lstTeams"};
    ui::Array<ui::Label> lblTeam{this, "lblTeam"};
    ui::Array<ui::Label> lblName{this, "lblName"};
    ui::Array<ui::Label> lblNameG{this, "lblNameG"};

    // Seen by the tests: told of every row a step writes before it commits.
    rows::AfterRow afterRow;

protected:
    TeamRosterTool(Program& app, LeagueSetup setup, const TeamRosterLook& look);

    // The window's own column: its width as the look gave it.
    double rightWidth() const { return rightWidth_; }
    // The centre of the column for a control `width` wide.
    double rightCentre(double width) const { return kRightLeft + (rightWidth_ - width) / 2; }

    ui::Array<ui::Label>& names(rows::Kind kind) { return kind == rows::Kind::Skater ? lblName : lblNameG; }

    // Runs a step of `what` ("release", "signing", ...) on the open file; false, after
    // saying why, when the file was not changed.
    bool carry(const std::string& what, const std::function<void(data::Database&)>& step);

private:
    // The column of the file and the team lists; its width breaks the instructions' blanks
    // before each step's number.
    static constexpr double kListLeft = 120, kListWidth = 2310;

    double rightWidth_;
};
