#pragma once
// A lineup sheet: one team's lineup window and, for the rest of the game, the store the
// game reads its lines from. 24 rows in shift-rating order, each with the skater's name,
// position, shift rating, 14 slot boxes (the even-strength line or pair, the power-play
// unit and the penalty-kill unit he plays at each position) and his special-team ranks;
// three goalie rows with the starter mark. The away sheet (frmLineupA) and the home sheet
// (frmLineupH) are twins written once here; each works with its side's roster store.
//
// The 14 position headers are the sheet's record of which columns hold valid lines: their
// back colour is ColumnCompleteColor for a valid column and AlertColor otherwise, and the
// way on from the sheet refuses while any is AlertColor.
#include <string>
#include <vector>

#include "app/program.h"
#include "app/side.h"
#include "platform/data/database.h"
#include "platform/ui/ui.h"

class RosterStore;

namespace lineup {

// Colours of the sheet.
constexpr ui::Color SlotFilledColor = 0x80FFFF;      // light yellow: an accepted entry, the unit boxes lit for a row
constexpr ui::Color EvenSlotRestColor = 0xC0FFC0;    // light green
constexpr ui::Color PPSlotRestColor = 0xC0C0C0;      // light grey
constexpr ui::Color PKSlotRestColor = 0x80C0FF;      // light orange
constexpr ui::Color NameRestColor = 0xC0C0C0;        // light grey
constexpr ui::Color NamePlacedColor = 0xC0FFC0;      // light green
constexpr ui::Color ColumnCompleteColor = 0xFFFFC0;  // light cyan
constexpr ui::Color AlertColor = 0x0000FF;           // red
constexpr ui::Color InjuredColor = 0x0000FF;         // text of an injured player's name
constexpr ui::Color DefenceRankColor = 0x008000;     // dark green
constexpr ui::Color ForwardRankColor = 0xC0FFC0;     // light green
constexpr ui::Color CellColor = 0xFFFFFF;            // POS, SHFT, START and the help texts
constexpr ui::Color ListLabelColor = 0xC00000;       // "Select Data File", "Load Lines"

constexpr int kRows = 24;
constexpr int kGoalies = 3;

// A name cell that holds a player: a name of blanks only is none.
bool HoldsPlayer(const std::string& name);

// The slot-box columns, left to right.
enum Col { LWEven, LDEven, CEven, RDEven, RWEven, LWPP, LDPP, CPP, RDPP, RWPP, LWSH, LDSH, RDSH, RWSH, kColumns };
enum class Strength { Even, PowerPlay, PenaltyKill };

}  // namespace lineup

class LineupSheet : public ui::Form {
public:
    using Boxes = ui::Array<ui::TextBox>;
    using Cells = ui::Array<ui::Label>;

    // One column of slot boxes, as data: the validators, the clearing, the layout and the
    // tests all walk this one table.
    struct SlotColumn {
        const char* name;
        const char* position;  // the header's caption
        Boxes LineupSheet::*boxes;
        Cells LineupSheet::*header;
        int headerIndex;
        lineup::Strength strength;
        int lines;  // the numbers the column keeps: 1..lines
        double left;
        // Even strength only: the row's unit boxes lit for the player's position, and those
        // put back to rest when the column holds a duplicate.
        std::vector<lineup::Col> lit;
        std::vector<lineup::Col> duplicateReset;
    };
    static const std::vector<SlotColumn>& slotColumns();
    static ui::Color restColor(lineup::Strength s);
    // The slot columns' boxes as rows of the sheet, in the order of slotColumns().
    static const std::vector<ui::Row<LineupSheet, ui::TextBox>>& slotRows();

    Side side() const { return side_; }

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // "Clear Lines" after Yes: every box of every row emptied and back at its rest colour.
    void modeClear();
    // The first line and the starting goalie onto the game screen's name cells.
    void modeStarters();
    // Shown from the game screen during a game: the set-up controls hidden, "Close" shown.
    void modeView(const std::string& teamName);
    // How many of the 14 position headers are AlertColor.
    int invalidColumns() const;
    // Rewrites the team's saved lines from the sheet, in the data file and for the team
    // they were loaded from ("Save Lines" once "Edit Lines" was pressed).
    void edit();

    // The validators: run on every change of a box's text, whoever makes it.
    void EvenSlotValidator(lineup::Col column, int r);
    void SpecialTeamSlotValidator(lineup::Col column, int r);

    // Behind everything: the column groups and their notes.
    ui::Image Image1{this, "Image1"};

    // Row arrays, 1..24 (lblInjury also 0: the row whose injury is being entered).
    Cells lblSkater{this, "lblSkater"}, lblPos{this, "lblPos"}, lblShft{this, "lblShft"};
    Boxes txtLWEven{this, "txtLWEven"}, txtLDEven{this, "txtLDEven"}, txtCEven{this, "txtCEven"};
    Boxes txtRDEven{this, "txtRDEven"}, txtRWEven{this, "txtRWEven"};
    Boxes txtLWPP{this, "txtLWPP"}, txtLDPP{this, "txtLDPP"}, txtCPP{this, "txtCPP"};
    Boxes txtRDPP{this, "txtRDPP"}, txtRWPP{this, "txtRWPP"};
    Boxes txtLWSH{this, "txtLWSH"}, txtLDSH{this, "txtLDSH"}, txtRDSH{this, "txtRDSH"}, txtRWSH{this, "txtRWSH"};
    Cells lblPP{this, "lblPP"}, lblPK{this, "lblPK"};
    Cells lblInjury{this, "lblInjury"};

    // Position headers: element 1 even strength, 2 power play, 3 penalty kill (no lblC(3)).
    Cells lblLW{this, "lblLW"}, lblLD{this, "lblLD"}, lblC{this, "lblC"}, lblRD{this, "lblRD"}, lblRW{this, "lblRW"};

    // Goalie rows, 1..3 (lblInjuryG also 0).
    Cells lblGoalie{this, "lblGoalie"}, lblStart{this, "lblStart"};
    Boxes txtG{this, "txtG"};
    Cells lblInjuryG{this, "lblInjuryG"};

    Cells lblTeam{this, "lblTeam"};  // 0: the team's name
    ui::Label lblPosShft{this, "lblPosShft"};
    ui::Label lbl26{this, "lbl26"};
    ui::FileListBox filData{this, "filData"};
    ui::Label lbl27{this, "lbl27"};
    ui::ListBox lstTeams{this, "lstTeams"};
    ui::TextBox txtDataFile{this, "txtDataFile"};
    ui::CommandButton cmdClear{this, "cmdClear"};
    ui::CommandButton cmdEdit{this, "cmdEdit"};
    ui::CommandButton cmdSave{this, "cmdSave"};
    ui::CommandButton cmdGoalie{this, "cmdGoalie"};
    ui::CommandButton cmdInjury{this, "cmdInjury"};
    ui::CommandButton cmdClose{this, "cmdClose"};  // "Home Lineup" away, "Drop the Puck!" home
    ui::CommandButton cmdClose2{this, "cmdClose2"};
    ui::CommandButton cmdUnload{this, "cmdUnload"};
    Cells Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};

    // The next "Save Lines" rewrites the team's saved lines.
    bool EditMode = false;

    // The tag the injury window is given for a name of this sheet ("Away", "AwayG" ...).
    std::string injuryTag(bool goalie) const;

protected:
    LineupSheet(Program& app, Side side, const std::string& caption, const std::string& leaveCaption, double leaveLeft,
                double leaveWidth);
    RosterStore& store();
    // The way on once the lines and the goalie pass: the away sheet hands over to the home
    // sheet, the home sheet starts the game.
    virtual void goOn() = 0;

    Program& app;

private:
    void cmdClear_Click();
    void cmdEdit_Click();
    void cmdClose_Click();
    void cmdGoalie_Click();

    // Saved lines.
    void filData_Click();
    void ListTeam();
    void lstTeams_Click();
    void cmdSave_Click();
    void closeLinesFile();
    // Paints and unlocks what the loaded lines of a row use.
    void markLoadedLines();

    // Cards and pre-game injuries, by the names of the rows.
    void lblSkater_MouseMove(int r);
    void lblGoalie_MouseMove(int g);
    void lblSkater_Click(int r);
    void lblGoalie_Click(int g);
    void openInjuryEntry(const std::string& name, bool goalie);
    void cmdInjury_Click();
    // True when the lines and the starting goalie let the user leave the sheet; otherwise
    // says why.
    bool linesPass();
    std::vector<ui::Label*> headers() const;
    ui::Label& header(const SlotColumn& c) const { return (this->*c.header)(c.headerIndex); }
    ui::TextBox& box(lineup::Col c, int r) { return (this->*slotColumns()[c].boxes)(r); }
    void setHeader(const SlotColumn& c, bool valid);
    void lockUnitBoxes(int r, bool locked);

    Side side_;
    // The data file chosen in the file list, open until another is chosen or the sheet
    // unloads; not open before the first choice.
    data::Database db_;
    // The team key whose lines were last loaded from db_; only they may be rewritten.
    bool linesLoaded_ = false;
    std::string linesKey_;
};
