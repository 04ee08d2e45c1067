// The tool-window base on a window of its own: the main menu and the stores around a
// tool's use, the file list's folder, the open data file and its failures, the team list,
// the per-use work state and the grid of a sorted query.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/league_file.h"
#include "league/tool_window.h"
#include "platform/files/files.h"
#include "shell/frm_main.h"
#include "support/program_fixture.h"
#include "support/temp_folder.h"

namespace {

using league_test::LeagueFile;
using league_test::Sql;
using Strings = std::vector<std::string>;

struct Use {
    int filesChosen = 0;
    std::string note = "fresh";
};

// A tool as the league tools are built: a file list with its name box, two team lists and
// a grid of team statistics.
class Tool : public ToolWindowWith<Use> {
public:
    Tool(Program& a, ToolSetup setup) : ToolWindowWith(a, setup) {
        useFileList(filData, &txtDataFile);
        lstTeams.Sorted = true;
        grid.Columns = {{"       TEAM", "TEAMNAME"}, {"WINS", "WINS"}};
    }

    ui::FileListBox filData{this, "filData"};
    ui::TextBox txtDataFile{this, "txtDataFile"};
    ui::ListBox lstTeams{this, "lstTeams"};
    ui::ListBox lstTeams2{this, "lstTeams2"};
    ui::DataGrid grid{this, "grid"};

    using ToolWindow::closeDataFile;
    using ToolWindow::dataFile;
    using ToolWindow::fileOpen;
    using ToolWindow::loadRoster;
    using ToolWindow::sortGrid;
    Use& use() { return work; }

    bool withGrid = false;
    long rowsShown = -1;
    Strings steps;  // the hooks in the order they ran

private:
    void onLoad() override { steps.push_back("load"); }
    void fileChosen() override {
        steps.push_back("chosen");
        // The second list is left to the base, to see that it empties the lists it fills.
        lstTeams.Clear();
        ++work.filesChosen;
    }
    void fileOpened() override {
        steps.push_back("opened");
        if (withGrid) rowsShown = showQuery(grid, data::GridQuery::TeamStats);
        else listTeams(lstTeams, &lstTeams2);
    }
    void onUnload(int&) override { steps.push_back("unload"); }
};

// A second tool class, for a second setup in one program.
class OtherTool : public Tool {
public:
    using Tool::Tool;
};

class ToolWindowTest : public testing_support::ProgramTest {
protected:
    template <class T = Tool>
    T& tool(ToolSetup setup = {.folder = DataFolder::Program}) {
        return app().form<T>("frmTool", [&] { return std::make_unique<T>(app(), setup); });
    }
    std::string path(const std::string& name) { return folder() + "/" + name; }
    void choose(Tool& w, const std::string& file) {
        const Strings& items = w.filData.items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == file) return w.filData.userSelect(static_cast<int>(i));
        ADD_FAILURE() << file << " is not in the file list";
    }
    void close(ui::Form& w) { app().dispatch([&] { w.Unload(); }); }
};

TEST_F(ToolWindowTest, TheMainMenuIsHiddenWhileTheToolIsOpenAndShownAtItsCloseWithTheStoresDropped) {
    FrmMain& menu = app().frmMain();
    menu.Show();
    app().frmAway().lblID.Caption = "away";
    app().frmHome().lblID.Caption = "home";

    // Opened without the menu hiding itself first: the tool hides it.
    Tool& w = tool({.folder = DataFolder::Program, .drops = DroppedStores::AwayAndHome});
    w.Show();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(menu.Visible());
    EXPECT_TRUE(app().isLoaded<FrmAway>());
    EXPECT_TRUE(w.userClose());
    EXPECT_EQ(app().peek<FrmMain>(), &menu);
    EXPECT_TRUE(menu.Visible());
    EXPECT_FALSE(app().isLoaded<FrmAway>());
    EXPECT_FALSE(app().isLoaded<FrmHome>());

    // A tool that leaves the main menu alone, and keeps the stores.
    app().frmAway().lblID.Caption = "away";
    OtherTool& other = tool<OtherTool>({.folder = DataFolder::Program, .mainMenu = false});
    other.Show();
    EXPECT_TRUE(menu.Visible());
    close(other);
    EXPECT_TRUE(menu.Visible());
    EXPECT_EQ(app().frmAway().lblID.Caption, "away");
}

TEST_F(ToolWindowTest, AToolOpenedWithoutAMainMenuLoadsNoneUntilItCloses) {
    Tool& w = tool();
    w.Show();
    EXPECT_FALSE(app().isLoaded<FrmMain>());
    close(w);
    ASSERT_TRUE(app().isLoaded<FrmMain>());
    EXPECT_TRUE(app().frmMain().Visible());
    EXPECT_EQ(w.steps, (Strings{"load", "unload"}));
}

TEST_F(ToolWindowTest, TheFileListShowsItsFolderAndTheChosenFileOpensFromIt) {
    {
        LeagueFile here(path("Here.mdb"));
        here.team(1, "Home Team");
    }
    testing_support::TempFolder elsewhere;
    {
        LeagueFile there(elsewhere.file("There.mdb"));
        there.team(1, "Away Team");
    }
    files::SetCurrentFolder(elsewhere.path());

    Tool& program = tool({.folder = DataFolder::Program});
    EXPECT_EQ(program.filData.Pattern.get(), "*.mdb");
    EXPECT_EQ(program.filData.items(), Strings{"Here.mdb"});
    OtherTool& current = tool<OtherTool>({.folder = DataFolder::Current});
    EXPECT_EQ(current.filData.items(), Strings{"There.mdb"});

    // The file opens where the list found it, even when the current folder moved since.
    files::SetCurrentFolder(folder());
    choose(current, "There.mdb");
    EXPECT_EQ(current.txtDataFile.Text, "There.mdb");
    EXPECT_EQ(current.lstTeams.items(), Strings{"Away Team"});
    // The next opening lists the current folder of its own moment.
    close(current);
    current.Show();
    EXPECT_EQ(current.filData.items(), Strings{"Here.mdb"});
}

TEST_F(ToolWindowTest, AFileThatCannotBeOpenedIsReportedAndLeavesTheWindowUsable) {
    {
        LeagueFile good(path("Good.mdb"));
        good.team(1, "Otters");
        LeagueFile bare(path("NoTeams.mdb"));
    }
    Sql(path("NoTeams.mdb"), "DROP TABLE \"TEAM INFO\"");
    folder_.write("Text.mdb", "just some text, no data file\n");
    struct Case {
        const char* file;
        const char* message;
        Strings steps;
    } cases[] = {
        {"Text.mdb", "The data file \"Text.mdb\" could not be opened: ", {"chosen", "chosen"}},
        {"NoTeams.mdb", "\"NoTeams.mdb\" is not a league data file: it has no table \"TEAM INFO\".",
         {"chosen", "opened", "chosen"}},
    };
    Tool& w = tool();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        choose(w, "Good.mdb");
        ASSERT_EQ(w.lstTeams.items(), Strings{"Otters"});
        w.steps.clear();
        host.expectMsgBox(c.message);
        choose(w, c.file);
        const auto& box = host.boxes().back();
        EXPECT_EQ(box.title, "Error");
        EXPECT_EQ(box.buttons, ui::vbExclamation);
        // The good file before it is closed, the bad one too, and nothing of either listed.
        EXPECT_FALSE(w.fileOpen());
        EXPECT_EQ(w.lstTeams.ListCount(), 0);
        EXPECT_EQ(w.steps, c.steps);
        EXPECT_EQ(w.txtDataFile.Text, c.file);
    }
    choose(w, "Good.mdb");
    EXPECT_TRUE(w.fileOpen());
    EXPECT_EQ(w.dataFile().FileName(), path("Good.mdb"));
    close(w);
    EXPECT_FALSE(w.fileOpen());
}

TEST_F(ToolWindowTest, TheTeamListsTakeEveryNamedTeamAndAFileWithoutTeamsEmptiesThem) {
    {
        LeagueFile f(path("League.mdb"));
        f.team(1, "otters");
        f.team(2, "Bears");
        f.team(3, "Otters");
        f.team(4, "Bears");
        f.row("TEAM INFO", {{"ID", "5"}, {"TEAM NAME", std::nullopt}});
        LeagueFile empty(path("Empty.mdb"));
    }
    Tool& w = tool();
    choose(w, "League.mdb");
    EXPECT_EQ(w.lstTeams.items(), (Strings{"Bears", "Bears", "otters", "Otters"}));  // sorted
    EXPECT_EQ(w.lstTeams2.items(), (Strings{"otters", "Bears", "Otters", "Bears"}));  // table order

    host.expectMsgBox("No Records Found");
    choose(w, "Empty.mdb");
    EXPECT_EQ(host.boxes().back().title, "Error");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbOKOnly);
    EXPECT_EQ(w.lstTeams.ListCount(), 0);
    EXPECT_EQ(w.lstTeams2.ListCount(), 0);
    EXPECT_TRUE(w.fileOpen());
}

TEST_F(ToolWindowTest, TheWorkStateStartsAfreshAtEveryLoadAndLastsThroughOneUse) {
    {
        LeagueFile f(path("League.mdb"));
        f.team(1, "Otters");
    }
    Tool& w = tool();
    EXPECT_EQ(w.use().note, "fresh");
    w.use().note = "used";
    choose(w, "League.mdb");
    choose(w, "League.mdb");
    EXPECT_EQ(w.use().filesChosen, 2);
    EXPECT_EQ(w.use().note, "used");
    close(w);
    w.Show();
    EXPECT_EQ(w.use().filesChosen, 0);
    EXPECT_EQ(w.use().note, "fresh");
}

TEST_F(ToolWindowTest, TeamsLoadIntoTheSidesStoresAndTheStoresGoAtTheClose) {
    {
        LeagueFile f(path("League.mdb"));
        f.fullTeam(1, "Otters", 20, 2);
        f.fullTeam(2, "Bears");
        f.team(3, "Broken");  // no roster rows at all
    }
    app().frmMain().Show();
    Tool& w = tool({.folder = DataFolder::Program, .drops = DroppedStores::AwayAndHome});
    w.Show();
    choose(w, "League.mdb");
    EXPECT_TRUE(w.loadRoster("Otters", Side::Away));
    EXPECT_TRUE(w.loadRoster("Bears", Side::Home));
    EXPECT_EQ(app().frmAway().lblName(20).Caption, "Otters S20");
    EXPECT_EQ(app().frmHome().lblName(24).Caption, "Bears S24");
    EXPECT_EQ(app().frmHome().lblSong.Caption, "Can");

    host.expectMsgBox("The team \"Broken\" could not be loaded: ");
    EXPECT_FALSE(w.loadRoster("Broken", Side::Away));
    EXPECT_EQ(app().frmAway().lblTeamName(1).Caption, "Otters");

    EXPECT_TRUE(w.userClose());
    EXPECT_FALSE(app().isLoaded<FrmAway>());
    EXPECT_FALSE(app().isLoaded<FrmHome>());
}

TEST_F(ToolWindowTest, AGridShowsTheQueryInItsOrderAndSortsTheRowsItHoldsWithoutTheFile) {
    {
        LeagueFile f(path("League.mdb"));
        f.row("TEAMSTATS", {{"ID", "1"}, {"TEAMNAME", "otters"}, {"WINS", "10"}});
        f.row("TEAMSTATS", {{"ID", "2"}, {"TEAMNAME", "Bears"}, {"WINS", "9"}});
        f.row("TEAMSTATS", {{"ID", "3"}, {"TEAMNAME", "Comets"}, {"WINS", "100"}});
    }
    Tool& w = tool();
    w.withGrid = true;
    auto column = [&](int c) {
        Strings cells;
        for (long r = 0; r < w.grid.RowCount(); ++r) cells.push_back(w.grid.CellText(r, c));
        return cells;
    };
    auto sortError = [&](const std::string& clause) {
        try {
            w.sortGrid(clause);
        } catch (const data::Error& e) {
            return e.number;
        }
        return 0;
    };
    choose(w, "League.mdb");
    EXPECT_EQ(w.rowsShown, 3);
    EXPECT_EQ(column(0), (Strings{"Bears", "Comets", "otters"}));

    // The rows held are sorted, not the file read again: a change made since does not show.
    Sql(path("League.mdb"), "UPDATE TEAMSTATS SET WINS = 0");
    w.sortGrid("WINS DESC");
    EXPECT_EQ(column(1), (Strings{"100", "10", "9"}));  // by number, not by text
    w.sortGrid("TEAMNAME");
    EXPECT_EQ(column(0), (Strings{"Bears", "Comets", "otters"}));

    EXPECT_EQ(sortError("NO SUCH DESC"), data::errc::kColumnNotFound);
    EXPECT_EQ(column(0), (Strings{"Bears", "Comets", "otters"}));

    // Given up with its file, the rows stay in sight but no longer sort.
    app().dispatch([&] { w.closeDataFile(); });
    EXPECT_EQ(sortError("WINS ASC"), data::errc::kClosed);
    EXPECT_EQ(column(1), (Strings{"9", "100", "10"}));
}

}  // namespace
