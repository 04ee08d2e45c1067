#pragma once
// The main menu: the hub from which every other part of the program is opened. Its
// caption scrolls as a marquee while it is loaded.
#include <string>

#include "app/program.h"
#include "platform/ui/ui.h"

class FrmMain : public ui::Form {
public:
    explicit FrmMain(Program& app);

    // The caption as the window is created.
    static std::string DesignCaption();

    ui::Label Label1{this, "Label1"};
    ui::Label lblWeb{this, "lblWeb"};
    ui::Image Image1{this, "Image1"};
    ui::Label Label2{this, "Label2"};
    ui::Label lblWeb2{this, "lblWeb2"};
    ui::Timer Timer1{this, "Timer1"};

    ui::MenuItem mnuGame{this, "mnuGame"};
    ui::MenuItem mnuNewGame{this, "mnuNewGame", &mnuGame};
    ui::MenuItem mnuExit{this, "mnuExit", &mnuGame};
    ui::MenuItem mnuView{this, "mnuView"};
    ui::MenuItem mnuRatings{this, "mnuRatings", &mnuView};
    ui::MenuItem mnuStats{this, "mnuStats", &mnuView};
    ui::MenuItem mnuStandings{this, "mnuStandings", &mnuView};
    ui::MenuItem mnuSortStats{this, "mnuSortStats", &mnuView};
    ui::MenuItem mnuSortTeam{this, "mnuSortTeam", &mnuSortStats};
    ui::MenuItem mnuSortSkater{this, "mnuSortSkater", &mnuSortStats};
    ui::MenuItem mnuSortGoalie{this, "mnuSortGoalie", &mnuSortStats};
    ui::MenuItem mnuData{this, "mnuData"};
    ui::MenuItem mnuEdit{this, "mnuEdit", &mnuData};
    ui::MenuItem mnuCopyDB{this, "mnuCopyDB", &mnuData};
    ui::MenuItem mnuSep{this, "mnuSep", &mnuData};
    ui::MenuItem mnuMove{this, "mnuMove", &mnuData};
    ui::MenuItem mnuTrade{this, "mnuTrade", &mnuData};
    ui::MenuItem mnuRelease{this, "mnuRelease", &mnuData};
    ui::MenuItem mnuFreeAgent{this, "mnuFreeAgent", &mnuData};
    ui::MenuItem mnuHelp{this, "mnuHelp"};
    ui::MenuItem mnuRules{this, "mnuRules", &mnuHelp};
    ui::MenuItem mnuWeb{this, "mnuWeb", &mnuHelp};
    ui::MenuItem mnuAbout{this, "mnuAbout", &mnuHelp};

    void Form_Load() override;

    // Creates the report folders "GameLogs" and "HTML" in the program folder.
    void CheckDirectories();

    // The menu handlers, also pressed by other windows.
    void mnuNewGame_Click();
    void mnuExit_Click();
    void mnuRatings_Click();
    void mnuStats_Click();
    void mnuStandings_Click();
    void mnuSortTeam_Click();
    void mnuSortSkater_Click();
    void mnuSortGoalie_Click();
    void mnuEdit_Click();
    void mnuCopyDB_Click();
    void mnuMove_Click();
    void mnuTrade_Click();
    void mnuRelease_Click();
    void mnuFreeAgent_Click();
    void mnuRules_Click();
    void mnuWeb_Click();
    void mnuAbout_Click();

private:
    void makeReportFolder(const std::string& name);
    Program& app;
};
