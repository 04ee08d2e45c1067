#include "shell/frm_main.h"

#include "league/frm_load_teams_a.h"
#include "platform/files/files.h"
#include "seasonstats/frm_sort_goalies.h"
#include "seasonstats/frm_sort_skaters.h"
#include "seasonstats/frm_sort_teams.h"
#include "seasonstats/frm_standings.h"
#include "seasonstats/frm_stats_view.h"
#include "services/printer_orientation.h"
#include "services/shell_open.h"
#include "services/web_links.h"
#include "shell/frm_about.h"
#include "shell/frm_exit.h"
#include "shell/rotate_left.h"
#include "teamtools/frm_edit_team.h"
#include "teamtools/frm_ratings.h"
#include "teamtools/frm_save_db.h"
#include "transactions/frm_move_player.h"
#include "transactions/frm_release_player.h"
#include "transactions/frm_sign_player.h"
#include "transactions/frm_trade_players.h"


std::string FrmMain::DesignCaption() {
    std::string c(38, ' ');
    c.append("Velquard Presents").append(24, '.').append("Rinkora!");
    return c;
}

FrmMain::FrmMain(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = DesignCaption(),
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = 11415,
              .height = 7260,
              .back = ui::vbWhite});

    const ui::ControlDesign heading{.font = ui::Font{.Bold = true}, .align = ui::vbCenter, .back = ui::vbWhite, .fore = ui::vbBlack};
    const ui::ControlDesign link{.align = ui::vbCenter, .back = ui::vbWhite, .pointer = ui::vbCustom};
    Design(Label1, heading, {.at = {0, 240, 11415, 255}, .caption = "VISIT THE OFFICIAL WEBSITE OF VELQUARD"});
    Design(lblWeb, link, {.at = {4080, 600, 3255, 255}, .caption = weblinks::kWebSite, .fore = ui::vbRed});
    Design(Image1, {.at = {3480, 1440, 4320, 4500}, .picture = app.path("pictures/logo.png")});
    Design(Label2, heading, {.at = {0, 6480, 11415, 255}, .caption = "VISIT THE VELQUARD FORUM"});
    Design(lblWeb2, link, {.at = {3360, 6720, 4695, 255}, .caption = weblinks::kForum, .fore = ui::vbBlue});
    lblWeb.Click = [this] { ShellOpen(app, weblinks::kWebSite, "Open", "", "", SW_SHOWNORMAL); };
    lblWeb2.Click = [this] { ShellOpen(app, weblinks::kForum, "Open", "", "", SW_SHOWNORMAL); };

    // The caption marquee runs from creation while the window is loaded.
    Timer1.Interval = 200;
    Timer1.Tick = [this] { Caption = RotateLeft(Caption); };

    mnuGame.Caption = "Game";
    mnuNewGame.Caption = "New Game";
    mnuExit.Caption = "Exit";
    mnuView.Caption = "View";
    mnuRatings.Caption = "Player Ratings";
    mnuStats.Caption = "Team/Player Stats";
    mnuStandings.Caption = "Standings";
    mnuSortStats.Caption = "Sortable Stats";
    mnuSortTeam.Caption = "Team Stats";
    mnuSortSkater.Caption = "Skater Stats";
    mnuSortGoalie.Caption = "Goalie Stats";
    mnuData.Caption = "Data Disk Utilities";
    mnuEdit.Caption = "Team Editor";
    mnuCopyDB.Caption = "Copy/Rename Database";
    mnuSep.Caption = "-";
    mnuMove.Caption = "Move Player";
    mnuMove.Visible = false;  // the move tool is not offered
    mnuTrade.Caption = "Trade Players";
    mnuRelease.Caption = "Release Player";
    mnuFreeAgent.Caption = "Sign Free Agent";
    mnuHelp.Caption = "Help";
    mnuRules.Caption = "Rinkora Game Rules";
    mnuWeb.Caption = "VQG on the Web";
    mnuAbout.Caption = "About";

    mnuNewGame.Click = [this] { mnuNewGame_Click(); };
    mnuExit.Click = [this] { mnuExit_Click(); };
    mnuRatings.Click = [this] { mnuRatings_Click(); };
    mnuStats.Click = [this] { mnuStats_Click(); };
    mnuStandings.Click = [this] { mnuStandings_Click(); };
    mnuSortTeam.Click = [this] { mnuSortTeam_Click(); };
    mnuSortSkater.Click = [this] { mnuSortSkater_Click(); };
    mnuSortGoalie.Click = [this] { mnuSortGoalie_Click(); };
    mnuEdit.Click = [this] { mnuEdit_Click(); };
    mnuCopyDB.Click = [this] { mnuCopyDB_Click(); };
    mnuMove.Click = [this] { mnuMove_Click(); };
    mnuTrade.Click = [this] { mnuTrade_Click(); };
    mnuRelease.Click = [this] { mnuRelease_Click(); };
    mnuFreeAgent.Click = [this] { mnuFreeAgent_Click(); };
    mnuRules.Click = [this] { mnuRules_Click(); };
    mnuWeb.Click = [this] { mnuWeb_Click(); };
    mnuAbout.Click = [this] { mnuAbout_Click(); };
}

void FrmMain::Form_Load() {
    // Run from a build, the document is looked for in the current folder, though it opens
    // from the program folder. Installed, the current folder is the user's own and the
    // document lies with the other files the program ships, where it opens from.
    const std::string rules = files::ShippedApart() ? app.path("RKA-rules.pdf") : files::Resolve("RKA-rules.pdf");
    if (!files::FileExists(rules)) mnuRules.Enabled = false;
    CheckDirectories();
}

void FrmMain::CheckDirectories() {
    makeReportFolder("GameLogs");
    makeReportFolder("HTML");
}

void FrmMain::makeReportFolder(const std::string& name) {
    const std::string folder = app.programFolder() + "/" + name;
    files::MakeFolderOutcome r = files::MakeFolder(folder);
    int number = 0;
    std::string description;
    switch (r.result) {
        case files::MakeFolderResult::Created:
        case files::MakeFolderResult::AlreadyExists:
            return;
        case files::MakeFolderResult::FileInTheWay:
            // Reports could not be written there later: say so now.
            number = 75;
            description = "Path/File access error: a file of this name is in the way, so reports cannot be saved there.";
            break;
        case files::MakeFolderResult::Failed:
            number = r.error;
            description = r.description;
            break;
    }
    MsgBox("Problem creating Sub Folders.\r\n" + folder + "\r\nError Number: " + std::to_string(number) + "\r\n" +
               description,
           ui::vbOKOnly);
}

void FrmMain::mnuNewGame_Click() {
    app.frmLoadTeamsA().Show();
    Unload();
}

void FrmMain::mnuExit_Click() {
    SetPrinterPortrait(*this);
    Unload();
    app.frmExit().Show();
}

void FrmMain::mnuRatings_Click() {
    Hide();
    app.frmRatings().Show();
}

void FrmMain::mnuStats_Click() {
    app.frmStatsView().Show();
    Hide();
}

void FrmMain::mnuStandings_Click() {
    Hide();
    app.frmStandings().Show();
}

void FrmMain::mnuSortTeam_Click() {
    Hide();
    app.frmSortTeams().Show();
}

void FrmMain::mnuSortSkater_Click() {
    Hide();
    app.frmSortSkaters().Show();
}

void FrmMain::mnuSortGoalie_Click() {
    Hide();
    app.frmSortGoalies().Show();
}

void FrmMain::mnuEdit_Click() {
    app.frmEditTeam().Show();
    Hide();
}

void FrmMain::mnuCopyDB_Click() {
    app.frmSaveDB().Show();
    Hide();
}

void FrmMain::mnuMove_Click() {
    app.frmMovePlayer().Show();
    Hide();
}

void FrmMain::mnuTrade_Click() {
    app.frmTradePlayers().Show();
    Hide();
}

void FrmMain::mnuRelease_Click() {
    app.frmReleasePlayer().Show();
    Hide();
}

void FrmMain::mnuFreeAgent_Click() {
    app.frmSignPlayer().Show();
    Hide();
}

void FrmMain::mnuRules_Click() { StartDoc(app, app.path("RKA-rules.pdf")); }

void FrmMain::mnuWeb_Click() { ShellOpen(app, weblinks::kWebSite, "Open", "", "", SW_SHOWNORMAL); }

void FrmMain::mnuAbout_Click() { app.frmAbout().Show(); }
