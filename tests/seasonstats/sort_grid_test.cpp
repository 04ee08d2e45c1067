// The three sortable statistics grids driven as a user drives them: a file chosen in the
// list, header clicks, "View New Record", closing and opening again from the main menu;
// the labels and the order of the rows after each step, on small league files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/league_file.h"
#include "seasonstats/frm_sort_goalies.h"
#include "seasonstats/frm_sort_skaters.h"
#include "seasonstats/frm_sort_teams.h"
#include "shell/frm_main.h"
#include "support/program_fixture.h"

namespace {

using league_test::LeagueFile;
using league_test::Sql;
using Strings = std::vector<std::string>;

class SortGridTest : public testing_support::ProgramTest {
protected:
    std::string path(const std::string& name) { return folder() + "/" + name; }
    void choose(SortGrid& w, const std::string& file) {
        const Strings& items = w.File1.items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == file) return w.File1.userSelect(static_cast<int>(i));
        ADD_FAILURE() << file << " is not in the file list";
    }
    // The cells of one grid column, top to bottom, joined by ",".
    static std::string column(const SortGrid& w, int c) {
        std::string cells;
        for (long r = 0; r < w.DataGrid1.RowCount(); ++r)
            cells += (r ? "," : "") + w.DataGrid1.CellText(r, c);
        return cells;
    }
    void teamStats(LeagueFile& f, int id, const std::string& name, const std::string& wins) {
        f.row("TEAMSTATS", {{"ID", std::to_string(id)}, {"TEAMNAME", name}, {"WINS", wins}});
    }
    void skaterLine(LeagueFile& f, const std::string& player, const std::optional<std::string>& goals) {
        f.row("SKATERSTATS", {{"ID", "1"}, {"TEAM", "Otters"}, {"PLAYER", player}, {"G", goals}});
    }
};

TEST_F(SortGridTest, HeaderClicksAlternateAndTheSortMemoryOutlastsFilesAndTheWindow) {
    {
        LeagueFile f(path("League.mdb"));
        teamStats(f, 1, "otters", "10");
        teamStats(f, 2, "Bears", "9");
        teamStats(f, 3, "Comets", "100");
        LeagueFile g(path("Second.mdb"));
        teamStats(g, 1, "Yetis", "1");
        teamStats(g, 2, "Archers", "2");
    }
    struct Step {
        std::string action;  // "click <column>", "file <name>", "new", "reopen"
        std::string count, status, teams;
        bool listEnabled;
    } steps[] = {
        // A click before any file cannot sort, but the column is remembered.
        {"click 0", "", "Can't sort!", "", true},
        {"file League.mdb", "3 Records", "", "Bears,Comets,otters", false},
        {"click 0", "3 Records", "Sorted by TEAMNAME DESCENDING", "otters,Comets,Bears", false},
        {"click 0", "3 Records", "Sorted by TEAMNAME ASCENDING", "Bears,Comets,otters", false},
        {"click 1", "3 Records", "Sorted by WINS ASCENDING", "Bears,otters,Comets", false},
        {"click 1", "3 Records", "Sorted by WINS DESCENDING", "Comets,otters,Bears", false},
        {"click 0", "3 Records", "Sorted by TEAMNAME ASCENDING", "Bears,Comets,otters", false},
        // Given up, the file's rows and labels stay in sight but no longer sort.
        {"new", "3 Records", "Sorted by TEAMNAME ASCENDING", "Bears,Comets,otters", true},
        {"click 0", "3 Records", "Can't sort!", "Bears,Comets,otters", true},
        // A new file comes in the query's order; the failed click above still counted.
        {"file Second.mdb", "2 Records", "", "Archers,Yetis", false},
        {"click 0", "2 Records", "Sorted by TEAMNAME ASCENDING", "Archers,Yetis", false},
        {"click 0", "2 Records", "Sorted by TEAMNAME DESCENDING", "Yetis,Archers", false},
        // Closed and opened again: the window starts afresh, the memory does not.
        {"reopen", "", "", "", true},
        {"click 0", "", "Can't sort!", "", true},
        {"file League.mdb", "3 Records", "", "Bears,Comets,otters", false},
        {"click 0", "3 Records", "Sorted by TEAMNAME DESCENDING", "otters,Comets,Bears", false},
    };
    FrmMain& menu = app().frmMain();
    menu.Show();
    menu.mnuSortTeam.userClick();
    FrmSortTeams& w = app().frmSortTeams();
    ASSERT_TRUE(w.Visible());
    EXPECT_FALSE(menu.Visible());
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        if (s.action.rfind("click ", 0) == 0) {
            w.DataGrid1.userHeadClick(std::stoi(s.action.substr(6)));
        } else if (s.action.rfind("file ", 0) == 0) {
            choose(w, s.action.substr(5));
        } else if (s.action == "new") {
            w.cmdNew.userClick();
        } else {
            ASSERT_TRUE(w.userClose());
            EXPECT_TRUE(menu.Visible());
            menu.mnuSortTeam.userClick();
            EXPECT_FALSE(menu.Visible());
        }
        EXPECT_EQ(w.Label2.Caption, s.count);
        EXPECT_EQ(w.Label3.Caption, s.status);
        EXPECT_EQ(column(w, 0), s.teams);
        EXPECT_EQ(w.File1.Enabled, s.listEnabled);
        EXPECT_EQ(w.cmdNew.Enabled, !s.listEnabled);
    }
    EXPECT_TRUE(host.unscripted().empty());
}

TEST_F(SortGridTest, NumbersSortAsNumbersTextsAsTextsAndTiesKeepTheOrderRead) {
    {
        LeagueFile f(path("League.mdb"));
        skaterLine(f, "100", "9");
        skaterLine(f, "9", "100");
        skaterLine(f, "10", "10");
        skaterLine(f, "Bob", "9");
        skaterLine(f, "alf", "10");
        skaterLine(f, "Nobody", std::nullopt);
    }
    FrmSortSkaters& w = app().frmSortSkaters();
    choose(w, "League.mdb");
    constexpr int kPlayer = 1, kGoals = 3;
    struct Click {
        int column;
        std::string status, players;
    } clicks[] = {
        // Texts by their characters, ignoring case: digits before letters, "10" before "9".
        {kPlayer, "Sorted by PLAYER ASCENDING", "10,100,9,alf,Bob,Nobody"},
        // Numbers by value, a Null first; equal values in the order the rows were read.
        {kGoals, "Sorted by G ASCENDING", "Nobody,100,Bob,10,alf,9"},
        {kGoals, "Sorted by G DESCENDING", "9,10,alf,100,Bob,Nobody"},
        {kPlayer, "Sorted by PLAYER ASCENDING", "10,100,9,alf,Bob,Nobody"},
        {kPlayer, "Sorted by PLAYER DESCENDING", "Nobody,Bob,alf,9,100,10"},
        // One key only: the sort before shows nowhere in the ties.
        {kGoals, "Sorted by G ASCENDING", "Nobody,100,Bob,10,alf,9"},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.status);
        w.DataGrid1.userHeadClick(c.column);
        EXPECT_EQ(w.Label3.Caption, c.status);
        EXPECT_EQ(column(w, kPlayer), c.players);
    }
}

TEST_F(SortGridTest, ATextColumnWhoseValuesAllReadAsNumbersSortsAsNumbers) {
    // GAA is kept as text with two decimals; as text, 10.50 would sort between 0 and 2.00.
    {
        LeagueFile f(path("League.mdb"));
        for (auto [player, gaa] : {std::pair{"Ann", "2.00"}, {"Bo", "10.50"}, {"Cy", "0"}, {"Di", "3.25"},
                                   {"Ed", " 9.5"}, {"Fay", ""}})
            f.row("GOALIESTATS", {{"ID", "1"}, {"TEAM", "Otters"}, {"PLAYER", player}, {"GAA", gaa}});
    }
    FrmSortGoalies& w = app().frmSortGoalies();
    choose(w, "League.mdb");
    constexpr int kPlayer = 1, kGaa = 7;
    ASSERT_EQ(w.DataGrid1.Columns[kGaa].DataField, "GAA");
    w.DataGrid1.userHeadClick(kGaa);
    EXPECT_EQ(w.Label3.Caption, "Sorted by GAA ASCENDING");
    // A blank value has no number: it goes first, as a Null would.
    EXPECT_EQ(column(w, kPlayer), "Fay,Cy,Ann,Di,Ed,Bo");
    w.DataGrid1.userHeadClick(kGaa);
    EXPECT_EQ(column(w, kPlayer), "Bo,Ed,Di,Ann,Cy,Fay");
    // One value that is no number and the column sorts as text again.
    Sql(path("League.mdb"), "UPDATE GOALIESTATS SET GAA = 'n/a' WHERE PLAYER = 'Fay'");
    w.cmdNew.userClick();
    choose(w, "League.mdb");
    w.DataGrid1.userHeadClick(kGaa);
    EXPECT_EQ(column(w, kPlayer), "Ed,Cy,Bo,Ann,Di,Fay");
}

TEST_F(SortGridTest, TheCountTakesEveryRowPlaceholdersIncludedInEachOfTheThreeGrids) {
    {
        LeagueFile two(path("Two Teams.mdb"));
        two.fullTeam(1, "Otters", 20, 2);
        two.fullTeam(2, "Bears");
        teamStats(two, 1, "Otters", "3");
        teamStats(two, 2, "Bears", "4");
        LeagueFile one(path("One.mdb.bak"));  // listed: the names may go on after ".mdb"
        teamStats(one, 1, "Otters", "3");
        LeagueFile empty(path("Empty.mdb"));
    }
    Sql(path("Two Teams.mdb"), "UPDATE SKATERSTATS SET TEAM = CASE WHEN ID = 1 OR ID = '1' THEN 'Otters' ELSE 'Bears' END");
    struct Case {
        std::string file;
        std::string teams, skaters, goalies;
    } cases[] = {
        {"Two Teams.mdb", "2 Records", "48 Records", "6 Records"},
        {"One.mdb.bak", "1 Records", "0 Records", "0 Records"},
        {"Empty.mdb", "0 Records", "0 Records", "0 Records"},
    };
    SortGrid* windows[] = {&app().frmSortTeams(), &app().frmSortSkaters(), &app().frmSortGoalies()};
    for (SortGrid* w : windows) EXPECT_EQ(w->File1.items(), (Strings{"Empty.mdb", "One.mdb.bak", "Two Teams.mdb"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string* expected[] = {&c.teams, &c.skaters, &c.goalies};
        for (int k = 0; k < 3; ++k) {
            choose(*windows[k], c.file);
            EXPECT_EQ(windows[k]->Label2.Caption, *expected[k]);
            windows[k]->cmdNew.userClick();
        }
    }
    // Placeholder rows are rows like any other, in table order among their team's.
    choose(*windows[1], "Two Teams.mdb");
    EXPECT_EQ(windows[1]->DataGrid1.CellText(0, 1), "Bears S1");
    EXPECT_EQ(windows[1]->DataGrid1.CellText(44, 1), "0");
    EXPECT_EQ(windows[1]->DataGrid1.CellText(24, 0), "Otters");
}

TEST_F(SortGridTest, EachGridShowsItsDesignAndItsColumnsShowTheirFields) {
    {
        LeagueFile f(path("League.mdb"));
        f.row("TEAMSTATS", {{"ID", "1"}, {"TEAMNAME", "Otters"}, {"PK%", "0.8"}, {"FO%", "0.55"}, {"DIV", "3"}});
        f.row("SKATERSTATS", {{"ID", "1"}, {"TEAM", "Otters"}, {"PLAYER", "Ann"}, {"+/-", "-4"}, {"TA/INT", "7"}});
        f.row("GOALIESTATS", {{"ID", "1"}, {"TEAM", "Otters"}, {"PLAYER", "Gus"}, {"SV%", "0.91"}, {"TIES", "2"}});
    }
    struct Case {
        SortGrid* w;
        std::string caption, prompt, gridCaption;
        size_t columns;
        int column;  // a column and what it shows
        std::string header, field, cell;
    } cases[] = {
        {&app().frmSortTeams(), "Sortable Team Statistics", "Click On Data File To View Team Stats:", "TEAMS", 17,
         15, " PK %", "PK%", "0.8"},
        {&app().frmSortSkaters(), "Sortable Skater Statistics", "Click On Data File To View Skater Stats:", "SKATERS",
         17, 16, "  +/-", "+/-", "-4"},
        {&app().frmSortGoalies(), "Sortable Goalie Statistics", "Click On Data File To View Goalie Stats:", "GOALIES",
         15, 6, " SV%", "SV%", "0.91"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        SortGrid& w = *c.w;
        EXPECT_EQ(w.Caption, c.caption);
        EXPECT_EQ(w.Label1(1).Caption, c.prompt);
        EXPECT_EQ(w.DataGrid1.Caption, c.gridCaption);
        EXPECT_EQ(w.File1.Pattern.get(), "*.mdb*");
        EXPECT_EQ(w.File1.Path.get(), folder());
        EXPECT_EQ(w.File1.BackColor, ui::sys::WindowText);
        EXPECT_EQ(w.File1.ForeColor, ui::vbWhite);
        EXPECT_EQ(w.cmdNew.Caption, "View New Record");
        EXPECT_TRUE(w.Label2.Font.Bold);
        EXPECT_TRUE(w.Label3.Font.Bold);
        ASSERT_EQ(w.DataGrid1.Columns.size(), c.columns);
        EXPECT_EQ(w.DataGrid1.Columns[0].Caption, "       TEAM");
        EXPECT_EQ(w.DataGrid1.Columns[static_cast<size_t>(c.column)].Caption, c.header);
        choose(w, "League.mdb");
        EXPECT_EQ(w.DataGrid1.CellText(0, c.column), c.cell);
        // The header click sorts by the field, and says so by the field's name.
        w.DataGrid1.userHeadClick(c.column);
        EXPECT_EQ(w.Label3.Caption, "Sorted by " + c.field + " ASCENDING");
    }
}

TEST_F(SortGridTest, AFileThatCannotBeShownIsReportedAndTheListStaysUsable) {
    {
        LeagueFile f(path("League.mdb"));
        teamStats(f, 1, "Otters", "3");
        // A name that would have changed the original's connection text.
        LeagueFile odd(path("Odd;Data Source=League.mdb"));
        teamStats(odd, 1, "Semicolons", "1");
        LeagueFile bare(path("No Stats.mdb"));
    }
    Sql(path("No Stats.mdb"), "DROP TABLE TEAMSTATS");
    folder_.write("Notes.mdb", "not a data file\n");
    FrmSortTeams& w = app().frmSortTeams();
    struct Case {
        std::string file, message;
    } cases[] = {
        {"Notes.mdb", "The data file \"Notes.mdb\" could not be opened: "},
        {"No Stats.mdb", "\"No Stats.mdb\" is not a league data file: it has no table \"TEAMSTATS\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        host.expectMsgBox(c.message);
        choose(w, c.file);
        EXPECT_EQ(host.boxes().back().title, "Error");
        EXPECT_TRUE(w.File1.Enabled);
        EXPECT_FALSE(w.cmdNew.Enabled);
        w.DataGrid1.userHeadClick(0);
        EXPECT_EQ(w.Label3.Caption, "Can't sort!");
    }
    choose(w, "Odd;Data Source=League.mdb");
    EXPECT_EQ(column(w, 0), "Semicolons");
    EXPECT_EQ(w.Label2.Caption, "1 Records");
    w.cmdNew.userClick();
    choose(w, "League.mdb");
    EXPECT_EQ(column(w, 0), "Otters");
}

}  // namespace
