#pragma once
// "Standings": the teams of a data file of the program folder in six division blocks,
// each ranked by points (two for a win, one for a tie), at most six a block. A click on a
// team's name lists its saved games in the results window; the File menu saves the
// standings as an HTML report, prints the window in landscape and closes it. Opened from
// the main menu, which it hides; its Close box and File > Exit show the main menu again.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/tool_window.h"

// What one file's standings hold beside the window's cells: each sheet row's key, and the
// sheet row (1..36) each row of each block shows, 0 for none.
struct StandingsWork {
    std::vector<std::string> ids;
    std::array<std::array<int, 7>, 7> shown{};
};

// The nine label arrays of division block d: lblTeam<d>, lblGP<d>, ... lblRoad<d>.
#define RK_STANDINGS_BLOCK(d)                                                                                \
    ui::Array<ui::Label> lblTeam##d{this, "lblTeam" #d}, lblGP##d{this, "lblGP" #d}, lblW##d{this, "lblW" #d}, \
        lblL##d{this, "lblL" #d}, lblT##d{this, "lblT" #d}, lblGF##d{this, "lblGF" #d},                         \
        lblGA##d{this, "lblGA" #d}, lblHome##d{this, "lblHome" #d}, lblRoad##d{this, "lblRoad" #d};

class FrmStandings : public ToolWindowWith<StandingsWork> {
public:
    explicit FrmStandings(Program& app);

    static constexpr int kDivisions = 6;
    static constexpr int kRows = 6;        // teams a block shows
    static constexpr int kSheetRows = 36;  // teams the window takes
    static constexpr int kColumns = 9;     // TEAM, GP, W, L, T, GF, GA, HOME, ROAD

    ui::Image Image1{this, "Image1"};  // the logo
    ui::Label Label26{this, "Label26"};  // "Select Data File"
    ui::FileListBox filData{this, "filData"};
    // The title: "STANDINGS : " and the file.
    ui::TextBox txtDataFile{this, "txtDataFile"};
    ui::Label Label1{this, "Label1"};  // "Click on Team to view Results"

    // The blocks' pictures, then their cells (the order they are drawn in).
    ui::Array<ui::Image> imgDiv{this, "imgDiv"};
    RK_STANDINGS_BLOCK(1)
    RK_STANDINGS_BLOCK(2)
    RK_STANDINGS_BLOCK(3)
    RK_STANDINGS_BLOCK(4)
    RK_STANDINGS_BLOCK(5)
    RK_STANDINGS_BLOCK(6)

    // Never shown: the chosen file's bare name, the HTML report, the division lists
    // ("Name - points", ranked in place) and the team sheet (rows 1..36, one per TEAMSTATS
    // row in table order, the nine texts of a block row).
    ui::TextBox txtDataFile2{this, "txtDataFile2"};
    ui::TextBox txtCom{this, "txtCom"};
    ui::Array<ui::ListBox> lstTeams{this, "lstTeams"};
    ui::Array<ui::TextBox> txtTeam{this, "txtTeam"}, txtGP{this, "txtGP"}, txtW{this, "txtW"}, txtL{this, "txtL"},
        txtT{this, "txtT"}, txtGF{this, "txtGF"}, txtGA{this, "txtGA"}, txtHome{this, "txtHome"},
        txtRoad{this, "txtRoad"};

    ui::MenuItem mnuFile{this, "mnuFile"};
    ui::MenuItem mnuSaveHTML{this, "mnuSaveHTML", &mnuFile};
    ui::MenuItem mnuPrint{this, "mnuPrint", &mnuFile};
    ui::MenuItem mnuExit{this, "mnuExit", &mnuFile};

    // Block d's column c (0 TEAM .. 8 ROAD), and the sheet's column c.
    ui::Array<ui::Label>& block(int d, int c);
    ui::Array<ui::TextBox>& sheet(int c);

    void modeClear();
    // A click on the name in row `row` of block `d`.
    void lblTeam_Click(int d, int row);
    void mnuSaveHTML_Click();
    void mnuPrint_Click();

private:
    void fileChosen() override;
    void fileOpened() override;
    void onUnload(int& Cancel) override;
};

#undef RK_STANDINGS_BLOCK

// Ranks a division's entries by points, highest first, as the standings always have: for
// each position o, every other position j whose points are fewer than o's changes places
// with o. Equal points are never exchanged with each other directly, so ties end in the
// order the exchanges leave (5, 5, 3 in table order end as the second, the first, the
// third). Returns the positions of the entries in ranked order.
std::vector<int> RankDivision(const std::vector<long>& points);

// The standings report: the heading, the file tag, and a table for each division block
// shown, its rows as the window shows them (names and figures escaped).
std::string StandingsHtml(FrmStandings& w);
