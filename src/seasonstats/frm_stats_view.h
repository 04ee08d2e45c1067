#pragma once
// "View Stats": the season statistics of one team of a data file of the program folder.
// The user picks a file, then a team; the window shows the team's record and percentages,
// its skaters' season lines (injured players on red) with their totals, and its goalies.
// Its menus save the page as an HTML report, print the window, list the team's results,
// and clear one team's or the whole file's season statistics. Opened from the main menu,
// which it hides; its File > Exit closes it and shows the main menu again. It has no
// Close box.
#include <string>
#include <vector>

#include "league/season_rows.h"
#include "league/tool_window.h"

class FrmStatsView : public ToolWindow {
public:
    explicit FrmStatsView(Program& app);

    static constexpr int kSkaterRows = 24;
    static constexpr int kGoalieRows = 3;

    // A column of the skater or goalie table: its heading, its cells, the season column it
    // shows ("" for one the window works out) and, for a skater column, whether the TOTALS
    // row sums it. The window's layout, the display, the clears and the HTML report walk
    // these, left to right.
    struct Column {
        const char* heading;
        ui::Array<ui::Label> FrmStatsView::*cells;
        const char* field;
        bool total = false;
    };
    static const std::vector<Column>& skaterColumns();
    static const std::vector<Column>& goalieColumns();
    // The record's cells read from a TEAMSTATS column, in the record's order.
    struct RecordCell {
        ui::Label FrmStatsView::*cell;
        const char* field;
    };
    static const std::vector<RecordCell>& recordCells();

    // The choice: the data files of the program folder and the teams of the one chosen.
    ui::Label Label26{this, "Label26"};  // "Select Data File"
    ui::FileListBox filData{this, "filData"};
    ui::Label Label27{this, "Label27"};  // "Choose Team"
    ui::ListBox lstTeams{this, "lstTeams"};
    // Never shown: the chosen file's name as the list gives it, the key of the team shown
    // ("" while none is), the last logo file named, the HTML report.
    ui::TextBox txtDataFile{this, "txtDataFile"};
    ui::TextBox txtID{this, "txtID"};
    ui::TextBox txtPic{this, "txtPic"};
    ui::TextBox txtCom{this, "txtCom"};

    ui::Label lblTeam{this, "lblTeam"};
    // The headings of the record, skater and goalie tables.
    ui::Array<ui::Label> lblHead{this, "lblHead"};

    // The team's record.
    ui::Label lblW{this, "lblW"}, lblL{this, "lblL"}, lblT{this, "lblT"};
    ui::Label lblHomeW{this, "lblHomeW"}, lblHomeL{this, "lblHomeL"}, lblHomeT{this, "lblHomeT"};
    ui::Label lblAwayW{this, "lblAwayW"}, lblAwayL{this, "lblAwayL"}, lblAwayT{this, "lblAwayT"};
    ui::Label lblGF{this, "lblGF"};  // goals against is lblGa(0)
    ui::Label lblFOWon{this, "lblFOWon"}, lblFOLost{this, "lblFOLost"}, lblFOPer{this, "lblFOPer"};
    ui::Label lblPPPer{this, "lblPPPer"}, lblPKPer{this, "lblPKPer"};

    // Skater rows 1..24; element 0 of lblG to lblPim is the TOTALS row.
    ui::Array<ui::Label> lblName{this, "lblName"}, lblGM{this, "lblGM"}, lblG{this, "lblG"}, lblPP{this, "lblPP"},
        lblSH{this, "lblSH"}, lblAst{this, "lblAst"}, lblSog{this, "lblSog"}, lblGive{this, "lblGive"},
        lblTaInt{this, "lblTaInt"}, lblHit{this, "lblHit"}, lblBsWs{this, "lblBsWs"}, lblWds{this, "lblWds"},
        lblPen{this, "lblPen"}, lblPim{this, "lblPim"}, lblPlusMinus{this, "lblPlusMinus"}, lblPTS{this, "lblPTS"};
    // The plus-minus as read, never shown.
    ui::Array<ui::TextBox> txtPlusMinus{this, "txtPlusMinus"};
    ui::Array<ui::Label> Label1{this, "Label1"};  // (6) "TOTALS :"
    ui::Array<ui::Label> Label8{this, "Label8"};  // (1) "INJURED PLAYER", on the injured players' red

    // Goalie rows 1..3; lblGa(0) is the team's goals against.
    ui::Array<ui::Label> lblNameG{this, "lblNameG"}, lblGMG{this, "lblGMG"}, lblGa{this, "lblGa"},
        lblSogG{this, "lblSogG"}, lblSvs{this, "lblSvs"}, lblSvPer{this, "lblSvPer"}, lblGAA{this, "lblGAA"},
        lblPenG{this, "lblPenG"}, lblPimG{this, "lblPimG"}, lblAstG{this, "lblAstG"}, lblEN{this, "lblEN"},
        lblWG{this, "lblWG"}, lblLG{this, "lblLG"}, lblTG{this, "lblTG"};
    // Minutes in net, never shown: what the goals-against average is taken over.
    ui::Array<ui::TextBox> txtMinG{this, "txtMinG"};

    ui::MenuItem mnuFile{this, "mnuFile"};
    ui::MenuItem mnuSaveHTML{this, "mnuSaveHTML", &mnuFile};
    ui::MenuItem mnuPrint{this, "mnuPrint", &mnuFile};
    ui::MenuItem mnuCopyDB{this, "mnuCopyDB", &mnuFile};  // hidden: nothing shows it
    ui::MenuItem mnuExit{this, "mnuExit", &mnuFile};
    ui::MenuItem mnuView{this, "mnuView"};
    ui::MenuItem mnuResults{this, "mnuResults", &mnuView};
    ui::MenuItem mnuOptions{this, "mnuOptions"};
    ui::MenuItem mnuClear{this, "mnuClear", &mnuOptions};
    ui::MenuItem mnuClearAll{this, "mnuClearAll", &mnuOptions};
    ui::MenuItem mnuSave{this, "mnuSave"};  // hidden: nothing shows it

    // The team list from "TEAM INFO" of the open file.
    void List();
    // Blanks the team's display (not the TOTALS row, PP% and PK%, the minutes or the colours).
    void modeClear();
    // The display's resets, in one place: a choice blanks it (modeClear); the clear of the
    // team zeroes the record when its row was cleared and the rows of the players cleared,
    // and empties the rows without a name; the clear of the file zeroes all of it.
    enum class Reset { Choice, TeamCleared, FileCleared };
    void resetDisplay(Reset how, const season_rows::TeamCleared* cleared = nullptr);
    // Whether the open file has a table of exactly this name (letter case included); when
    // it has, "Results" is enabled.
    bool TableExists(const std::string& table);

    void lstTeams_Click();
    void mnuSaveHTML_Click();
    void mnuPrint_Click();
    void mnuResults_Click();
    void mnuCopyDB_Click();
    void mnuSave_Click();
    void mnuClear_Click();
    void mnuClearAll_Click();
    // The clears: the team shown, and every team of the file. Each is one transaction;
    // true when it was stored, the window's cells then set to match.
    bool edit();
    bool EditAll();

private:
    void fileChosen() override;
    void fileOpened() override;
    // The team's results listed from here close with the viewer.
    void onUnload(int& Cancel) override;
    // The team's season as the open file holds it, into the display.
    void showTeam(const std::string& name);
};
