// The team selection windows: the road of a new game from the main menu through both
// selections, the choice of a data file, and data files that are no league.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "../platform/data/damage.h"
#include "game/flow/frm_game.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/frm_load_teams_a.h"
#include "league/frm_load_teams_h.h"
#include "league/league_file.h"
#include "league/selection_driver.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "platform/files/files.h"
#include "platform/runtime/basic.h"
#include "shell/frm_main.h"
#include "shell/frm_settings.h"
#include "support/program_fixture.h"
#include "support/temp_folder.h"

namespace {

using league_test::ChooseFile;
using league_test::ChooseTeam;
using league_test::LeagueFile;
using league_test::Sql;
using testing_support::ProgramTest;

// Gives each test a program through ProgramTest, whose folder() is the folder the tests copy data
// files into and the program lists them from.
class TeamSelectionTest : public ProgramTest {
protected:
    // Joins a bare file name to the fixture's folder; the tests use it both to create league files
    // and to open them directly for checks.
    std::string path(const std::string& name) { return folder() + "/" + name; }
};

// How many of this process's open files are `file`.
int OpenHandles(const std::string& file) {
    // Holds the fully resolved path, because the /proc links name files by their canonical path
    // and a relative or symlinked name would never match.
    char want[PATH_MAX];
    // A file that does not exist cannot be open, so the count is 0 without scanning.
    if (!realpath(file.c_str(), want)) return 0;
    int n = 0;
    DIR* d = opendir("/proc/self/fd");
    // Each entry of /proc/self/fd is a symlink to whatever that descriptor refers to; the
    // descriptor opendir itself holds points at the directory, so it never matches a data file.
    while (dirent* e = readdir(d)) {
        char link[PATH_MAX];
        std::string fd = std::string("/proc/self/fd/") + e->d_name;
        // readlink writes no terminating NUL, so one byte is kept free and the end is set by hand
        // below.
        ssize_t len = readlink(fd.c_str(), link, sizeof link - 1);
        // The "." and ".." entries are not links, so readlink fails on them and they are skipped
        // here.
        if (len <= 0) continue;
        link[len] = 0;
        if (std::string(link) == want) ++n;
    }
    closedir(d);
    return n;
}

// Walks one whole new game: the menu gives way to the away selection, the away choice fills the
// away store and creates the hidden game screen, and the home selection fills the home store.
// Leaving through the main menu then drops the selection windows and both stores.
TEST_F(TeamSelectionTest, TheRoadFromNewGameThroughBothSelectionsAndBackToTheMainMenu) {
    copyFromProgramFolder("Sample League.mdb");
    if (HasFatalFailure()) return;
    FrmMain& menu = app().frmMain();
    menu.Show();
    menu.mnuNewGame.userClick();
    // The main menu is unloaded, not only hidden, once the away selection opens.
    EXPECT_FALSE(app().isLoaded<FrmMain>());
    FrmLoadTeamsA& a = app().frmLoadTeamsA();
    EXPECT_TRUE(a.Visible());
    EXPECT_EQ(a.Caption, "Select Away Team");
    EXPECT_FALSE(a.ControlBox);
    // The file list starts in the program folder, where the fixture copied the sample league.
    EXPECT_EQ(a.filData.Path.get(), app().programFolder());
    EXPECT_EQ(a.filData.items(), (std::vector<std::string>{"Sample League.mdb"}));
    EXPECT_EQ(a.lstTeams.ListCount(), 0);
    // The way on to the home selection stays hidden until a team is chosen.
    EXPECT_FALSE(a.cmdHome.Visible);

    ChooseFile(a, "Sample League.mdb");
    EXPECT_EQ(a.txtDataFile.Text, "Sample League.mdb");
    const std::vector<std::string> teams = a.lstTeams.items();
    ASSERT_GE(teams.size(), 2u);
    // The team list must be in case-insensitive order, so each pair is compared through LCase.
    EXPECT_TRUE(std::is_sorted(teams.begin(), teams.end(), [](const std::string& x, const std::string& y) {
        return rt::LCase(x) < rt::LCase(y);
    }));
    // Choosing a team loads it into the away store at once, so its labels can be checked before
    // moving on.
    ChooseTeam(a, teams[0]);
    EXPECT_TRUE(a.cmdHome.Visible);
    EXPECT_EQ(a.txtTeam.Text, teams[0]);
    FrmAway& away = app().frmAway();
    EXPECT_EQ(away.lblTeamName(1).Caption, teams[0]);
    EXPECT_NE(away.lblName(1).Caption, "");
    EXPECT_NE(away.lblNameG(1).Caption, "");
    EXPECT_TRUE(app().isLoaded<FrmGame>());
    EXPECT_FALSE(app().frmGame().Visible());

    // The away window unloads itself as it opens the home selection, handing its team over in
    // txtTeam.
    a.cmdHome.userClick();
    EXPECT_FALSE(app().isLoaded<FrmLoadTeamsA>());
    FrmLoadTeamsH& h = app().frmLoadTeamsH();
    EXPECT_TRUE(h.Visible());
    EXPECT_EQ(h.Caption, "Select Home Team");
    EXPECT_EQ(h.txtTeam.Text, teams[0]);
    EXPECT_EQ(h.txtTeam2.Text, "");
    EXPECT_TRUE(h.cmdOptions.Visible);
    EXPECT_FALSE(h.cmdLineups.Visible);
    // The lineup button waits at the window's bottom edge, at Top equal to ScaleHeight, while
    // hidden.
    EXPECT_EQ(h.cmdLineups.Top, h.ScaleHeight);  // just out of sight when shown

    ChooseFile(h, "Sample League.mdb");
    ChooseTeam(h, teams[1]);
    EXPECT_EQ(h.txtTeam2.Text, teams[1]);
    EXPECT_TRUE(h.cmdLineups.Visible);
    FrmHome& home = app().frmHome();
    EXPECT_EQ(home.lblTeamName(1).Caption, teams[1]);
    EXPECT_NE(home.lblSong.Caption, "");
    // Loading the home team must not disturb the away store filled before.
    EXPECT_EQ(app().frmAway().lblTeamName(1).Caption, teams[0]);

    // The main menu from the home selection drops both stores along with the window.
    h.mnuMain.userClick();
    EXPECT_TRUE(app().isLoaded<FrmMain>());
    EXPECT_TRUE(app().frmMain().Visible());
    EXPECT_FALSE(app().isLoaded<FrmLoadTeamsH>());
    EXPECT_FALSE(app().isLoaded<FrmAway>());
    EXPECT_FALSE(app().isLoaded<FrmHome>());
    // The game screen stays, hidden, for the next new game, and so does the away lineup
    // sheet that "Select Home Team" seeded.
    EXPECT_TRUE(app().isLoaded<FrmGame>());
    EXPECT_FALSE(app().frmGame().Visible());
    EXPECT_TRUE(app().isLoaded<FrmLineupA>());
    EXPECT_FALSE(app().frmLineupA().Visible());
    EXPECT_EQ(app().frmLineupA().lblTeam(0).Caption, teams[0]);
}

// Loads every team of the sample league in one window, one after the other, and checks the whole
// name column of each against the file itself.
TEST_F(TeamSelectionTest, EveryTeamOfTheSampleLeagueLoads) {
    copyFromProgramFolder("Sample League.mdb");
    if (HasFatalFailure()) return;
    FrmLoadTeamsA& w = app().frmLoadTeamsA();
    w.Show();
    ChooseFile(w, "Sample League.mdb");
    ASSERT_GT(w.lstTeams.ListCount(), 0);
    // A second, direct connection to the same file gives the expected names independently of the
    // window's own reading.
    data::Database db = data::Database::Open(path("Sample League.mdb"));
    for (const std::string& team : w.lstTeams.items()) {
        ChooseTeam(w, team);  // any message box fails the test
        FrmAway& s = app().frmAway();
        ASSERT_EQ(s.lblTeamName(1).Caption, team);
        // The store's names are the team's real SKATERS rows, in table order.
        std::vector<std::string> names;
        // A team's SKATERS rows are found by the store's lblID, and rows named "0" are left out,
        // as the store leaves them out.
        for (data::Recordset rs = db.OpenTable("SKATERS"); !rs.EOF_(); rs.MoveNext())
            if (rs.Text("ID") == s.lblID.Caption && rs.Text("NAME") != "0") names.push_back(rs.Text("NAME"));
        for (int k = 1; k <= 24; ++k) {
            // Slots past the team's last name expect "", except slot 17, which expects a single
            // space. For a team of 20 skaters, slots 1 to 20 hold names, 17 included, and 21 to 24
            // are empty.
            std::string want = k <= int(names.size()) ? names[k - 1] : (k == 17 ? " " : "");
            EXPECT_EQ(s.lblName(k).Caption, want) << team << " " << k;
        }
    }
}

// The two windows as they are created, before any file is chosen.
TEST_F(TeamSelectionTest, BothWindowsHaveTheirDesignLayout) {
    // Both windows are created but not shown, so every value below is the one set at construction.
    FrmLoadTeamsA& a = app().frmLoadTeamsA();
    FrmLoadTeamsH& h = app().frmLoadTeamsH();
    struct Place {
        const char* window;
        ui::Control* control;
        double left, top, width, height;
        bool visible;
    };
    // Positions and sizes are in the window's design units and compared exactly.
    const std::vector<Place> places = {
        {"away", &a.Image1, 2040, 120, 960, 960, true},       {"away", &a.Label26, 960, 1200, 3135, 255, true},
        {"away", &a.Label27, 960, 3120, 3135, 255, true},     {"away", &a.filData, 960, 1455, 3135, 1455, true},
        {"away", &a.txtDataFile, 960, 2880, 3135, 285, false}, {"away", &a.lstTeams, 960, 3360, 3135, 1425, true},
        {"away", &a.txtTeam, 30, 5040, 5055, 300, true},      {"away", &a.Label1, 1920, 5300, 1215, 255, true},
        {"away", &a.cmdHome, 1680, 6120, 1695, 495, false},
        {"home", &h.Image1, 2040, 120, 960, 960, true},       {"home", &h.Label26, 960, 1200, 3135, 255, true},
        {"home", &h.Label27, 960, 3120, 3135, 255, true},     {"home", &h.filData, 960, 1455, 3135, 1455, true},
        {"home", &h.txtDataFile, 960, 2880, 3135, 285, false}, {"home", &h.lstTeams, 960, 3360, 3135, 1425, true},
        {"home", &h.txtTeam, 30, 5040, 5055, 300, true},      {"home", &h.Label1, 1920, 5300, 1215, 255, true},
        {"home", &h.txtTeam2, 30, 5520, 5055, 300, true},     {"home", &h.cmdOptions, 1800, 6120, 1455, 495, true},
        {"home", &h.cmdLineups, 1680, 6840, 1695, 495, false},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(std::string(p.window) + " " + p.control->displayName());
        EXPECT_EQ(p.control->Left, p.left);
        EXPECT_EQ(p.control->Top, p.top);
        EXPECT_EQ(p.control->Width, p.width);
        EXPECT_EQ(p.control->Height, p.height);
        EXPECT_EQ(p.control->Visible, p.visible);
    }

    struct Window {
        TeamSelection* w;
        const char* caption;
        double height;
    };
    // The two windows share one layout except their captions and ScaleHeight, 6810 for away and
    // 6840 for home.
    for (const Window& x : {Window{&a, "Select Away Team", 6810}, Window{&h, "Select Home Team", 6840}}) {
        TeamSelection& w = *x.w;
        SCOPED_TRACE(x.caption);
        EXPECT_EQ(w.Caption, x.caption);
        EXPECT_EQ(w.ScaleWidth, 5130);
        EXPECT_EQ(w.ScaleHeight, x.height);
        EXPECT_EQ(w.BorderStyle, ui::vbFixedSingle);
        EXPECT_FALSE(w.ControlBox);
        EXPECT_FALSE(w.MinButton);
        EXPECT_FALSE(w.MaxButton);
        EXPECT_EQ(w.BackColor, ui::vbWhite);
        // Each window has exactly one menu, "Main Menu".
        ASSERT_EQ(w.menus().size(), 1u);
        EXPECT_EQ(w.mnuMain.Caption, "Main Menu");
        EXPECT_EQ(w.Label26.Caption, "Select Data File");
        EXPECT_EQ(w.Label27.Caption, "Choose Team");
        for (ui::Label* l : {&w.Label26, &w.Label27}) {
            EXPECT_EQ(l->Font, (ui::Font{"MS Sans Serif", 8.25, true}));
            EXPECT_EQ(l->ForeColor, 0xC00000u);
            EXPECT_EQ(l->BackColor, 0xC0C0C0u);
        }
        EXPECT_EQ(w.Label1.Caption, "at");
        EXPECT_EQ(w.Label1.Font.Size, 9.75);
        EXPECT_TRUE(w.Label1.Font.Bold);
        EXPECT_EQ(w.Label1.Alignment, ui::vbCenter);
        EXPECT_EQ(w.txtTeam.Font.Size, 12);
        EXPECT_TRUE(w.txtTeam.Font.Bold);
        EXPECT_EQ(w.txtTeam.BackColor, ui::vbWhite);
        EXPECT_EQ(w.filData.Pattern.get(), "*.mdb");
        EXPECT_TRUE(w.lstTeams.Sorted);
        EXPECT_EQ(w.Image1.Picture, app().path("pictures/team.png"));
    }
    EXPECT_EQ(h.txtTeam2.Font, h.txtTeam.Font);
    EXPECT_EQ(h.txtTeam2.BackColor, ui::vbWhite);
    EXPECT_EQ(a.cmdHome.Caption, "Select Home Team");
    EXPECT_EQ(h.cmdOptions.Caption, "Game Options");
    EXPECT_EQ(h.cmdLineups.Caption, "Choose Lineups");
}

TEST_F(TeamSelectionTest, AProgramFolderWithoutDataFilesLeavesBothListsEmpty) {
    // Only a non-.mdb file is present, so the "*.mdb" pattern leaves the file list empty.
    folder_.write("Notes.txt", "not a league");
    FrmMain& menu = app().frmMain();
    menu.Show();
    menu.mnuNewGame.userClick();
    FrmLoadTeamsA& a = app().frmLoadTeamsA();
    EXPECT_EQ(a.filData.ListCount(), 0);
    EXPECT_EQ(a.lstTeams.ListCount(), 0);
    EXPECT_FALSE(a.cmdHome.Visible);
    FrmLoadTeamsH& h = app().frmLoadTeamsH();
    // The home selection is shown directly, without passing through the away selection.
    h.Show();
    EXPECT_EQ(h.filData.ListCount(), 0);
    EXPECT_EQ(h.lstTeams.ListCount(), 0);
    EXPECT_FALSE(h.cmdLineups.Visible);
    EXPECT_TRUE(h.cmdOptions.Visible);
    // Nothing was loaded, so leaving creates no store and no game screen.
    a.mnuMain.userClick();
    EXPECT_TRUE(app().frmMain().Visible());
    EXPECT_FALSE(app().isLoaded<FrmAway>());
    EXPECT_FALSE(app().isLoaded<FrmGame>());
}

// One team cannot play itself: the box score, the lookups by name and the save would mix
// the two sides. The home choice of the away team is refused; another team loads.
TEST_F(TeamSelectionTest, TheAwayTeamCannotBeChosenAsTheHomeTeamAndDroppingOneStoreLeavesTheOther) {
    {
        // Each LeagueFile lives in its own block so the file is finished and released before the
        // window opens it.
        LeagueFile f(path("Test.mdb"));
        f.fullTeam(1, "Same", 18, 2);
        f.fullTeam(2, "Other", 18, 2);
    }
    {
        LeagueFile copy(path("Copy.mdb"));
        // A different file, with a different ID, that holds a team of the same name as the away
        // team.
        copy.fullTeam(7, "Same", 18, 2);
    }
    FrmLoadTeamsA& a = app().frmLoadTeamsA();
    a.Show();
    ChooseFile(a, "Test.mdb");
    ChooseTeam(a, "Same");
    a.cmdHome.userClick();
    FrmLoadTeamsH& h = app().frmLoadTeamsH();
    // The home store's name in slot 18 is captured before any refused choice, to show later that a
    // refusal leaves the store untouched.
    const std::string homeDesign = app().frmHome().lblName(18).Caption;
    // From the same file, and from another file that holds a team of that name.
    for (const char* file : {"Test.mdb", "Copy.mdb"}) {
        SCOPED_TRACE(file);
        ChooseFile(h, file);
        // The expected box is registered before the choice, because the box is raised during
        // ChooseTeam.
        host.expectMsgBox("Same is already the away team. Please choose another home team.");
        ChooseTeam(h, "Same");
        EXPECT_EQ(host.boxes().back().title, "Error");
        EXPECT_EQ(host.boxes().back().buttons, ui::vbExclamation);
        EXPECT_EQ(app().frmHome().lblName(18).Caption, homeDesign);
        EXPECT_EQ(h.txtTeam2.Text, "");
        EXPECT_FALSE(h.cmdLineups.Visible);
        // After a refusal the selection is undone, with ListIndex back at -1, so the same name can
        // be clicked again.
        EXPECT_EQ(h.lstTeams.ListIndex, -1);
    }
    ChooseFile(h, "Test.mdb");
    ChooseTeam(h, "Other");
    // fullTeam with 18 skaters gives slot 18 the name "Other S18", proving the second team really
    // loaded.
    EXPECT_EQ(app().frmHome().lblName(18).Caption, "Other S18");
    EXPECT_EQ(h.txtTeam.Text, "Same");
    EXPECT_EQ(h.txtTeam2.Text, "Other");
    EXPECT_TRUE(h.cmdLineups.Visible);

    // The away store is closed through its own close button inside the program's dispatch; the
    // home store must survive it.
    app().dispatch([&] { app().frmAway().cmdClose.press(); });
    EXPECT_FALSE(app().isLoaded<FrmAway>());
    EXPECT_EQ(app().frmHome().lblName(18).Caption, "Other S18");
}

TEST_F(TeamSelectionTest, MainMenuOfTheAwaySelectionDropsOnlyTheAwayStore) {
    {
        LeagueFile f(path("Test.mdb"));
        f.fullTeam(1, "A");
    }
    // The home store is marked before the away selection runs, to prove its main menu leaves that
    // store alone.
    app().frmHome().lblID.Caption = "kept";
    FrmLoadTeamsA& a = app().frmLoadTeamsA();
    a.Show();
    ChooseFile(a, "Test.mdb");
    ChooseTeam(a, "A");
    a.mnuMain.userClick();
    EXPECT_TRUE(app().frmMain().Visible());
    EXPECT_FALSE(app().isLoaded<FrmLoadTeamsA>());
    EXPECT_FALSE(app().isLoaded<FrmAway>());
    EXPECT_EQ(app().frmHome().lblID.Caption, "kept");
}

TEST_F(TeamSelectionTest, GameOptionsSeedsTheHomeLineupSheetAndOpensTheGameOptions) {
    {
        LeagueFile f(path("Test.mdb"));
        f.fullTeam(1, "A");
    }
    FrmLoadTeamsH& h = app().frmLoadTeamsH();
    h.Show();
    ChooseFile(h, "Test.mdb");
    ChooseTeam(h, "A");
    // Game Options unloads the home selection, opens the settings, and seeds a hidden home lineup
    // sheet from the home store.
    h.cmdOptions.userClick();
    EXPECT_FALSE(app().isLoaded<FrmLoadTeamsH>());
    EXPECT_TRUE(app().frmSettings().Visible());
    ASSERT_TRUE(app().isLoaded<FrmLineupH>());
    EXPECT_FALSE(app().frmLineupH().Visible());
    EXPECT_EQ(app().frmLineupH().lblTeam(0).Caption, "A");
    EXPECT_EQ(app().frmLineupH().lblSkater(1).Caption, app().frmHome().lblName(1).Caption);
}

TEST_F(TeamSelectionTest, ChoosingAnotherFileClearsTheTeamsAndTheWayOnAndClosesTheFirstFile) {
    {
        LeagueFile a(path("A.mdb"));
        a.fullTeam(1, "Alpha");
        a.fullTeam(2, "Apex");
        LeagueFile b(path("B.mdb"));
        b.fullTeam(1, "Beta");
    }
    FrmLoadTeamsA& w = app().frmLoadTeamsA();
    w.Show();
    ChooseFile(w, "A.mdb");
    // While a file is chosen the window holds exactly one handle on it.
    EXPECT_EQ(OpenHandles(path("A.mdb")), 1);
    ChooseTeam(w, "Apex");
    ASSERT_TRUE(w.cmdHome.Visible);

    // Choosing a second file closes the first, empties the team list and hides the way on again.
    ChooseFile(w, "B.mdb");
    EXPECT_EQ(w.lstTeams.items(), (std::vector<std::string>{"Beta"}));
    EXPECT_FALSE(w.cmdHome.Visible);
    EXPECT_EQ(OpenHandles(path("A.mdb")), 0);
    EXPECT_EQ(OpenHandles(path("B.mdb")), 1);
    // The store keeps the earlier team until a team of the new file is chosen.
    EXPECT_EQ(app().frmAway().lblTeamName(1).Caption, "Apex");
    ChooseTeam(w, "Beta");
    EXPECT_EQ(app().frmAway().lblTeamName(1).Caption, "Beta");

    // Unloading the window releases the file that is still open.
    app().dispatch([&] { w.Unload(); });
    EXPECT_EQ(OpenHandles(path("B.mdb")), 0);
}

TEST_F(TeamSelectionTest, TheFileIsOpenedInTheFolderTheListShows) {
    {
        LeagueFile f(path("Test.mdb"));
        f.fullTeam(1, "Here");
    }
    // A second folder holds a decoy file of the same name, and the current folder is moved there
    // before the window opens.
    testing_support::TempFolder elsewhere;
    {
        LeagueFile decoy(elsewhere.file("Test.mdb"));
        decoy.fullTeam(1, "Decoy");
    }
    files::SetCurrentFolder(elsewhere.path());
    FrmLoadTeamsA& w = app().frmLoadTeamsA();
    w.Show();
    ChooseFile(w, "Test.mdb");
    // The list and the load both follow the program folder the list shows, not the process's
    // current folder.
    EXPECT_EQ(w.lstTeams.items(), (std::vector<std::string>{"Here"}));
    ChooseTeam(w, "Here");
    EXPECT_EQ(app().frmAway().lblName(1).Caption, "Here S1");
}

TEST_F(TeamSelectionTest, AFileWithoutTeamsShowsNoRecordsFound) {
    {
        LeagueFile f(path("Empty.mdb"));
        LeagueFile g(path("Full.mdb"));
        g.fullTeam(1, "Team");
    }
    FrmLoadTeamsH& w = app().frmLoadTeamsH();
    w.Show();
    // A team is loaded from a good file first, so the later empty file must clear a filled window.
    ChooseFile(w, "Full.mdb");
    ChooseTeam(w, "Team");
    // The box is raised while the empty file is chosen, so it is registered before ChooseFile.
    host.expectMsgBox("No Records Found");
    ChooseFile(w, "Empty.mdb");
    const auto& box = host.boxes().back();
    EXPECT_EQ(box.prompt, "No Records Found");
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.buttons, ui::vbOKOnly);
    EXPECT_EQ(w.lstTeams.ListCount(), 0);
    EXPECT_FALSE(w.cmdLineups.Visible);
    EXPECT_TRUE(w.cmdOptions.Visible);
}

TEST_F(TeamSelectionTest, AFileThatIsNoLeagueIsReportedAndTheWindowGoesOn) {
    struct Case {
        std::string file;
        std::function<void(const std::string& path)> make;
        std::string message;
    };
    // Returns a maker that writes fixed content to a path; the folder prefix and its slash are
    // stripped because folder_.write takes a name relative to the folder.
    auto bytes = [this](std::string content) {
        return [this, content](const std::string& p) { folder_.write(p.substr(folder().size() + 1), content); };
    };
    // Twenty given bytes followed by 2028 zero bytes, 2048 bytes in all, which the loader must
    // still refuse.
    std::string jet = std::string("\x00\x01\x00\x00Standard Jet DB\x00", 20) + std::string(2028, '\x00');
    const std::vector<Case> cases = {
        {"Random.mdb", bytes("this is not a data file at all, just some text\n"), "could not be opened"},
        {"Jet.mdb", bytes(jet), "could not be opened"},
        {"Zero.mdb", bytes(""), "could not be opened"},
        {"NoTeams.mdb", [](const std::string& p) { LeagueFile(p).close(); Sql(p, "DROP TABLE \"TEAM INFO\""); },
         "\"NoTeams.mdb\" is not a league data file: it has no table \"TEAM INFO\"."},
        {"NoNames.mdb",
         [](const std::string& p) { LeagueFile(p).close(); Sql(p, "ALTER TABLE \"TEAM INFO\" DROP COLUMN \"TEAM NAME\""); },
         "\"NoNames.mdb\" is not a league data file: its table \"TEAM INFO\" has no column \"TEAM NAME\"."},
    };
    // Every bad file is made before the window is shown, so the file list already contains them
    // all.
    for (const Case& c : cases) c.make(path(c.file));
    {
        LeagueFile good(path("Good.mdb"));
        good.fullTeam(1, "Team");
    }
    FrmLoadTeamsA& w = app().frmLoadTeamsA();
    w.Show();
    for (const Case& c : cases) {
        // Each case starts from a working state with a team loaded, so the failed choice is seen
        // to clear it.
        ChooseFile(w, "Good.mdb");
        ChooseTeam(w, "Team");
        host.expectMsgBox(c.message);
        ChooseFile(w, c.file);
        EXPECT_EQ(host.boxes().back().title, "Error") << c.file;
        EXPECT_EQ(w.lstTeams.ListCount(), 0) << c.file;
        EXPECT_FALSE(w.cmdHome.Visible) << c.file;
        // A refused file must leave no handle open behind it.
        EXPECT_EQ(OpenHandles(path(c.file)), 0) << c.file;
    }
    // Nothing of the failed choices was written, and the window works on.
    EXPECT_EQ(folder_.read("Zero.mdb"), "");
    ChooseFile(w, "Good.mdb");
    ChooseTeam(w, "Team");
    EXPECT_TRUE(w.cmdHome.Visible);
}

// One damaged byte in GOALIES, on which SQLite answers a walk with rows it already gave:
// the team's load is refused with the damage named, and the window works on.
TEST_F(TeamSelectionTest, ADamagedPageOfTheLeagueIsReportedAndTheWindowGoesOn) {
    copyFromProgramFolder("Sample League.mdb");
    if (HasFatalFailure()) return;
    // Damages the root of the GOALIES table, while the TEAM INFO table, and so the team list, can
    // still be read.
    data_test::DamageTableRoot(path("Sample League.mdb"), "GOALIES");
    {
        LeagueFile good(path("Good.mdb"));
        good.fullTeam(1, "Team");
    }
    FrmLoadTeamsA& w = app().frmLoadTeamsA();
    w.Show();
    ChooseFile(w, "Sample League.mdb");
    ASSERT_GE(w.lstTeams.ListCount(), 2);
    host.expectMsgBox("The file is damaged");
    // The team is selected through the list itself, so the damage is met in the window's own
    // selection handling.
    w.lstTeams.userSelect(0);
    // No scripted box is left waiting, so the expected damage message was actually raised.
    EXPECT_EQ(host.pendingScripts(), 0u);
    EXPECT_FALSE(w.cmdHome.Visible);
    // A good file afterwards still lists and loads, so the window survives the damage.
    ChooseFile(w, "Good.mdb");
    ChooseTeam(w, "Team");
    EXPECT_TRUE(w.cmdHome.Visible);
}

}  // namespace
