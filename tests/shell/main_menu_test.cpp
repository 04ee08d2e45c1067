#include <gtest/gtest.h>

#include <functional>

#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/frm_load_teams_a.h"
#include "platform/files/files.h"
#include "shell/frm_about.h"
#include "shell/frm_exit.h"
#include "shell/frm_main.h"
#include "shell/rotate_left.h"
#include "seasonstats/frm_sort_goalies.h"
#include "seasonstats/frm_sort_skaters.h"
#include "seasonstats/frm_sort_teams.h"
#include "seasonstats/frm_standings.h"
#include "seasonstats/frm_stats_view.h"
#include "services/web_links.h"
#include "teamtools/frm_edit_team.h"
#include "teamtools/frm_ratings.h"
#include "teamtools/frm_save_db.h"
#include "transactions/frm_move_player.h"
#include "transactions/frm_release_player.h"
#include "transactions/frm_sign_player.h"
#include "transactions/frm_trade_players.h"
#include "shell_fixture.h"

namespace {

using MainMenu = ShellTest;

std::string rotated(const std::string& s, size_t n) { return s.substr(n) + s.substr(0, n); }

TEST_F(MainMenu, CaptionMarqueeTurnsEveryTwoHundredMillisecondsShownOrHidden) {
    FrmMain& m = showMainMenu();
    const std::string design = FrmMain::DesignCaption();
    EXPECT_EQ(design, std::string(38, ' ') + "Velquard Presents" + std::string(24, '.') + "Rinkora!");
    host.advance(199);
    EXPECT_EQ(m.Caption, design);
    host.advance(1);
    EXPECT_EQ(m.Caption, rotated(design, 1));
    host.advance(200 * 40);
    EXPECT_EQ(m.Caption, rotated(design, 41));
    run([&] { m.Hide(); });
    host.advance(200 * 3);
    EXPECT_EQ(m.Caption, rotated(design, 44));
    // A full turn brings the design text back.
    host.advance(200 * (design.size() - 44));
    EXPECT_EQ(m.Caption, design);
}

TEST_F(MainMenu, MenuBarHoldsTheItemsWithMovePlayerHidden) {
    FrmMain& m = showMainMenu();
    std::vector<std::string> seen;
    std::function<void(const ui::MenuItem&, const std::string&)> walk = [&](const ui::MenuItem& i, const std::string& path) {
        std::string here = path.empty() ? i.Caption : path + " > " + i.Caption;
        seen.push_back(here + (i.Visible ? "" : " [hidden]"));
        EXPECT_FALSE(i.Checked) << here;
        for (const ui::MenuItem* c : i.children()) walk(*c, here);
    };
    for (const ui::MenuItem* top : m.menus()) walk(*top, "");
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Game", "Game > New Game", "Game > Exit",
                        "View", "View > Player Ratings", "View > Team/Player Stats", "View > Standings",
                        "View > Sortable Stats", "View > Sortable Stats > Team Stats",
                        "View > Sortable Stats > Skater Stats", "View > Sortable Stats > Goalie Stats",
                        "Data Disk Utilities", "Data Disk Utilities > Team Editor",
                        "Data Disk Utilities > Copy/Rename Database", "Data Disk Utilities > -",
                        "Data Disk Utilities > Move Player [hidden]", "Data Disk Utilities > Trade Players",
                        "Data Disk Utilities > Release Player", "Data Disk Utilities > Sign Free Agent",
                        "Help", "Help > Rinkora Game Rules", "Help > VQG on the Web", "Help > About"}));
    EXPECT_FALSE(m.ControlBox);
    EXPECT_EQ(m.lblWeb.Caption, weblinks::kWebSite);
    EXPECT_EQ(m.lblWeb2.Caption, weblinks::kForum);
}

// Each tool window: how the main menu opens it, its caption, how the user closes it,
// and which roster stores its closing drops.
struct Tool {
    const char* window;
    std::function<ui::Form*(Program&)> peek;
    const char* caption;
    std::function<ui::MenuItem&(FrmMain&)> item;
    enum Close { CloseBox, FileExit } close;
    bool dropsAway, dropsHome;
};

TEST_F(MainMenu, EachToolHidesTheMainMenuAndClosingItShowsItAgain) {
    const Tool tools[] = {
        {"frmRatings", [](Program& p) -> ui::Form* { return p.peek<FrmRatings>(); }, "Player Ratings", [](FrmMain& m) -> ui::MenuItem& { return m.mnuRatings; }, Tool::CloseBox, true, false},
        {"frmStatsView", [](Program& p) -> ui::Form* { return p.peek<FrmStatsView>(); }, "View Stats", [](FrmMain& m) -> ui::MenuItem& { return m.mnuStats; }, Tool::CloseBox, false, false},
        {"frmStandings", [](Program& p) -> ui::Form* { return p.peek<FrmStandings>(); }, "Standings", [](FrmMain& m) -> ui::MenuItem& { return m.mnuStandings; }, Tool::CloseBox, false, false},
        {"frmSortTeams", [](Program& p) -> ui::Form* { return p.peek<FrmSortTeams>(); }, "Sortable Team Statistics", [](FrmMain& m) -> ui::MenuItem& { return m.mnuSortTeam; }, Tool::CloseBox, false, false},
        {"frmSortSkaters", [](Program& p) -> ui::Form* { return p.peek<FrmSortSkaters>(); }, "Sortable Skater Statistics", [](FrmMain& m) -> ui::MenuItem& { return m.mnuSortSkater; }, Tool::CloseBox, false, false},
        {"frmSortGoalies", [](Program& p) -> ui::Form* { return p.peek<FrmSortGoalies>(); }, "Sortable Goalie Statistics", [](FrmMain& m) -> ui::MenuItem& { return m.mnuSortGoalie; }, Tool::CloseBox, false, false},
        {"frmEditTeam", [](Program& p) -> ui::Form* { return p.peek<FrmEditTeam>(); }, "Team Editor", [](FrmMain& m) -> ui::MenuItem& { return m.mnuEdit; }, Tool::CloseBox, false, false},
        {"frmSaveDB", [](Program& p) -> ui::Form* { return p.peek<FrmSaveDB>(); }, "Copy/Rename Database", [](FrmMain& m) -> ui::MenuItem& { return m.mnuCopyDB; }, Tool::CloseBox, false, false},
        {"frmTradePlayers", [](Program& p) -> ui::Form* { return p.peek<FrmTradePlayers>(); }, "Trade Players", [](FrmMain& m) -> ui::MenuItem& { return m.mnuTrade; }, Tool::CloseBox, true, true},
        {"frmReleasePlayer", [](Program& p) -> ui::Form* { return p.peek<FrmReleasePlayer>(); }, "Release Player", [](FrmMain& m) -> ui::MenuItem& { return m.mnuRelease; }, Tool::CloseBox, true, false},
        {"frmSignPlayer", [](Program& p) -> ui::Form* { return p.peek<FrmSignPlayer>(); }, "Sign Free Agent", [](FrmMain& m) -> ui::MenuItem& { return m.mnuFreeAgent; }, Tool::CloseBox, true, false},
    };
    FrmMain& m = showMainMenu();
    for (const Tool& t : tools) {
        SCOPED_TRACE(t.window);
        // Stores left loaded, to see which the closing drops.
        app().frmAway();
        app().frmHome();
        t.item(m).userClick();
        ui::Form* w = t.peek(app());
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->Visible());
        EXPECT_EQ(w->Caption, t.caption);
        EXPECT_TRUE(app().isLoaded<FrmMain>());
        EXPECT_FALSE(m.Visible());

        if (t.close == Tool::FileExit) {
            EXPECT_FALSE(w->userClose());  // no Close box
            ASSERT_NE(t.peek(app()), nullptr);
            auto* exit = [&]() -> ui::MenuItem* {
                for (ui::MenuItem* top : w->menus())
                    for (ui::MenuItem* c : top->children())
                        if (c->Caption == "Exit") return c;
                return nullptr;
            }();
            ASSERT_NE(exit, nullptr);
            exit->userClick();
        } else {
            EXPECT_TRUE(w->userClose());
        }
        EXPECT_EQ(t.peek(app()), nullptr);
        // The same main menu, shown again with its state.
        EXPECT_EQ(app().peek<FrmMain>(), &m);
        EXPECT_TRUE(m.Visible());
        EXPECT_EQ(app().isLoaded<FrmAway>(), !t.dropsAway);
        EXPECT_EQ(app().isLoaded<FrmHome>(), !t.dropsHome);
    }
}

TEST_F(MainMenu, StandingsAlsoCloseFromTheirFileMenu) {
    FrmMain& m = showMainMenu();
    m.mnuStandings.userClick();
    ui::Form* w = app().peek<FrmStandings>();
    ASSERT_NE(w, nullptr);
    ui::MenuItem* exit = w->menus()[0]->children().back();
    EXPECT_EQ(exit->Caption, "Exit");
    exit->userClick();
    EXPECT_FALSE(app().isLoaded<FrmStandings>());
    EXPECT_TRUE(m.Visible());
}

TEST_F(MainMenu, HiddenMovePlayerIsUnreachableButItsHandlerOpensTheMoveTool) {
    FrmMain& m = showMainMenu();
    m.mnuMove.userClick();
    EXPECT_FALSE(app().isLoaded<FrmMovePlayer>());
    run([&] { m.mnuMove_Click(); });
    ui::Form* w = app().peek<FrmMovePlayer>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption, "Move Player");
    EXPECT_FALSE(m.Visible());
    app().frmAway();
    EXPECT_TRUE(w->userClose());
    EXPECT_TRUE(m.Visible());
    EXPECT_FALSE(app().isLoaded<FrmAway>());
}

TEST_F(MainMenu, NewGameShowsTheAwayTeamSelectionAndTheNextMainMenuIsNew) {
    FrmMain& m = showMainMenu();
    host.advance(200 * 7);
    m.mnuNewGame.userClick();
    EXPECT_FALSE(app().isLoaded<FrmMain>());
    ASSERT_TRUE(app().isLoaded<FrmLoadTeamsA>());
    EXPECT_TRUE(app().frmLoadTeamsA().Visible());
    // A return to the main menu creates it anew: design caption, rules test and folders again.
    std::filesystem::remove_all(inFolder("HTML"));
    makeFile("RKA-rules.pdf");
    FrmMain& again = showMainMenu();
    EXPECT_EQ(again.Caption, FrmMain::DesignCaption());
    EXPECT_TRUE(again.mnuRules.Enabled);
    EXPECT_TRUE(files::FolderExists(inFolder("HTML")));
}

TEST_F(MainMenu, RulesItemFollowsTheCurrentFolderAndOpensFromTheProgramFolder) {
    struct Case {
        const char* name;
        bool inProgramFolder, inCurrentFolder, separateCurrentFolder;
        bool enabled, opens;
    } cases[] = {
        {"beside the program", true, true, false, true, true},
        {"missing", false, false, false, false, false},
        {"only in another current folder", false, true, true, true, false},
        {"only in the program folder, started elsewhere", true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder elsewhere;
        std::filesystem::remove(inFolder("RKA-rules.pdf"));
        if (c.inProgramFolder) makeFile("RKA-rules.pdf", "%PDF");
        files::SetCurrentFolder(c.separateCurrentFolder ? elsewhere.path() : folder());
        if (c.inCurrentFolder && c.separateCurrentFolder) elsewhere.write("RKA-rules.pdf", "%PDF");
        host.clearRecords();
        host.alwaysAnswer("This document could not be found:\r\n\r\n" + inFolder("RKA-rules.pdf"), ui::vbOK);
        FrmMain& m = showMainMenu();
        EXPECT_EQ(m.mnuRules.Enabled, c.enabled);
        m.mnuRules.userClick();
        if (c.opens) EXPECT_EQ(host.shellOpens(), std::vector<std::string>{inFolder("RKA-rules.pdf")});
        else EXPECT_TRUE(host.shellOpens().empty());
        run([&] { m.Unload(); });
        files::SetCurrentFolder(folder());
    }
}

// Installed, the program and current folders are the user's own and the document lies with
// the shipped files: the item follows that copy and opens it; the report folders are the
// user's.
TEST_F(MainMenu, InstalledTheRulesItemFollowsTheShippedDocument) {
    testing_support::TempFolder shipped;
    files::SetShippedFolder(shipped.path());
    for (bool present : {true, false}) {
        SCOPED_TRACE(present ? "shipped" : "missing");
        std::filesystem::remove(shipped.file("RKA-rules.pdf"));
        if (present) shipped.write("RKA-rules.pdf", "%PDF");
        makeFile("RKA-rules.pdf", "%PDF");  // a copy in the user's folder counts for nothing
        host.clearRecords();
        host.alwaysAnswer("This document could not be found:\r\n\r\n" + shipped.file("RKA-rules.pdf"), ui::vbOK);
        FrmMain& m = showMainMenu();
        EXPECT_EQ(m.mnuRules.Enabled, present);
        EXPECT_TRUE(files::FolderExists(inFolder("GameLogs")));
        EXPECT_FALSE(files::PathExists(shipped.file("GameLogs")));
        m.mnuRules.userClick();
        if (present) EXPECT_EQ(host.shellOpens(), std::vector<std::string>{shipped.file("RKA-rules.pdf")});
        else EXPECT_TRUE(host.shellOpens().empty());
        run([&] { m.Unload(); });
    }
}

TEST_F(MainMenu, ReportFoldersAreMadeQuietlyOrTheProblemIsShown) {
    // Both exist already: nothing is said.
    makeFile("GameLogs/keep.txt");
    makeFile("HTML/keep.txt");
    run([&] { app().frmMain(); });
    EXPECT_TRUE(host.boxes().empty());
    run([&] { app().frmMain().Unload(); });
    std::filesystem::remove_all(inFolder("GameLogs"));
    std::filesystem::remove_all(inFolder("HTML"));

    // A file where "GameLogs" should be: said, and "HTML" is still made.
    makeFile("GameLogs", "not a folder");
    host.expectMsgBox("Problem creating Sub Folders.");
    run([&] { app().frmMain(); });
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].prompt.rfind("Problem creating Sub Folders.\r\n" + inFolder("GameLogs") + "\r\n", 0), 0u);
    EXPECT_NE(host.boxes()[0].prompt.find("Error Number: 75\r\n"), std::string::npos);
    EXPECT_EQ(host.boxes()[0].title, "RKA");
    EXPECT_EQ(host.boxes()[0].buttons, ui::vbOKOnly);
    EXPECT_TRUE(files::FolderExists(inFolder("HTML")));
}

TEST_F(MainMenu, FoldersThatCannotBeMadeGiveOneMessageEach) {
    // A program folder that cannot hold folders (a file stands in its path).
    makeFile("blocked", "x");
    const std::string programFolder = inFolder("blocked");
    files::SetProgramFolder(programFolder);
    host.expectMsgBox(programFolder + "/GameLogs");
    host.expectMsgBox(programFolder + "/HTML");
    run([&] { app().frmMain(); });
    ASSERT_EQ(host.boxes().size(), 2u);
    for (const auto& b : host.boxes()) {
        EXPECT_EQ(b.prompt.rfind("Problem creating Sub Folders.\r\n", 0), 0u);
        EXPECT_NE(b.prompt.find("\r\nError Number: " + std::to_string(ENOTDIR) + "\r\n"), std::string::npos);
        EXPECT_EQ(b.prompt.find("Error Number: 75"), std::string::npos);
    }
    EXPECT_TRUE(app().isLoaded<FrmMain>());
}

TEST_F(MainMenu, WebLinksOpenTheMakersAddresses) {
    FrmMain& m = showMainMenu();
    m.lblWeb.userClick();
    m.lblWeb2.userClick();
    m.mnuWeb.userClick();
    EXPECT_EQ(host.shellOpens(), (std::vector<std::string>{weblinks::kWebSite, weblinks::kForum, weblinks::kWebSite}));
    EXPECT_EQ(m.lblWeb.MousePointer, ui::vbCustom);
}

TEST_F(MainMenu, AboutLeavesTheMainMenuShownAndOpensOnce) {
    makeSounds({"about1.wav", "about2.wav"});
    FrmMain& m = showMainMenu();
    m.mnuAbout.userClick();
    m.mnuAbout.userClick();
    EXPECT_TRUE(m.Visible());
    EXPECT_TRUE(app().frmAbout().Visible());
    EXPECT_EQ(host.sounds().size(), 1u);  // the second only brought it forward
    m.mnuStandings.userClick();           // the main menu stays usable
    EXPECT_TRUE(app().isLoaded<FrmStandings>());
}

TEST_F(MainMenu, ExitSetsPortraitAndRollsTheCredits) {
    makeFile("Credits.txt", "Thanks\r\n");
    FrmMain& m = showMainMenu();
    app().printer().Orientation = ui::vbPRORLandscape;
    m.mnuExit.userClick();
    EXPECT_EQ(app().printer().Orientation, ui::vbPRORPortrait);
    EXPECT_FALSE(app().isLoaded<FrmMain>());
    ASSERT_TRUE(app().isLoaded<FrmExit>());
    EXPECT_TRUE(app().frmExit().Visible());
    host.advance(10 + 25000);
    EXPECT_TRUE(host.quitCalled());
}

TEST(RotateLeft, MovesTheFirstCharacterToTheEndAndLeavesTheResultInTheVariable) {
    struct Case {
        std::string in, out;
    } cases[] = {{"abc", "bca"}, {"a", "a"}, {"", ""}, {" ab", "ab "}, {"\xC3\xA9tat", "tat\xC3\xA9"}};
    for (const Case& c : cases) {
        std::string s = c.in;
        EXPECT_EQ(RotateLeft(s), c.out);
        EXPECT_EQ(s, c.out);
    }
}

}  // namespace
