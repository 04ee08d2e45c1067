// The standings on small league files: the division blocks ranked by points as the
// exchange sort leaves them, the team results, the report, the print, and the faults the
// window used to have.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "golden.h"
#include "league/league_file.h"
#include "platform/files/files.h"
#include "postgame/frm_save_logs.h"
#include "season_file.h"
#include "seasonstats/frm_results.h"
#include "seasonstats/frm_standings.h"
#include "shell/frm_main.h"
#include "services/printer_orientation.h"
#include "support/program_fixture.h"

namespace {

using namespace season_test;
using Strings = std::vector<std::string>;

// A team's row: its division, wins, losses, ties; goals and the home and road records
// follow from its place in the file, so every figure is its own.
Team Row(int id, const std::string& name, std::optional<std::string> div, int w, int l, int t) {
    Team team{.id = std::to_string(id), .name = name, .div = div.value_or("")};
    team.stats = {{"WINS", std::to_string(w)},      {"LOSSES", std::to_string(l)},
                  {"TIES", std::to_string(t)},      {"GF", std::to_string(10 + id)},
                  {"GA", std::to_string(40 + id)},  {"HOMEWINS", std::to_string(w - w / 2)},
                  {"HOMELOSSES", std::to_string(l / 2)}, {"HOMETIES", std::to_string(t / 2)},
                  {"AWAYWINS", std::to_string(w / 2)}, {"AWAYLOSSES", std::to_string(l - l / 2)},
                  {"AWAYTIES", std::to_string(t - t / 2)}};
    return team;
}

// Four divisions in table order mixed: 1 with seven teams (Arrows and Bears level on 5),
// 2 with one, 3 and 6 with ties as the window's own examples; a team in division 7 and one
// without a division, shown nowhere.
std::vector<Team> League() {
    return {Row(1, "Arrows", "1", 2, 1, 1),   Row(2, "Hawks", "2", 1, 1, 0),    Row(3, "Bears", "1", 1, 0, 3),
            Row(4, "Ibis", "3", 3, 0, 0),     Row(5, "Comets", "1", 1, 3, 1),   Row(6, "Moose", "6", 2, 0, 0),
            Row(7, "Drakes", "1", 6, 0, 0),   Row(8, "Jays", "3", 2, 0, 2),     Row(9, "Eagles", "1", 0, 0, 0),
            Row(10, "Newts", "6", 3, 0, 0),   Row(11, "Falcons", "1", 3, 2, 1), Row(12, "Kites", "3", 3, 5, 0),
            Row(13, "Geese", "1", 0, 4, 1),   Row(14, "Owls", "6", 2, 0, 2),    Row(15, "Larks", "3", 0, 0, 1),
            Row(16, "Pumas", "6", 1, 0, 0),   Row(17, "Xerus", "7", 9, 0, 0),   Row(18, "Yaks", std::nullopt, 9, 0, 0)};
}

const std::vector<Result> kSeasonResults = {{"7", "at Arrows", "W", "5-1"}, {"1", "Drakes", "L", "5-1"},
                                      {"2", "Drakes", "T", "2-2"},    {"7", "at Hawks", "T", "2-2"},
                                      {"7", "Hawks", "W", "3-0"},     {"2", "at Drakes", "L", "3-0"}};

class Standings : public testing_support::ProgramTest {
protected:
    void SetUp() override {
        MakeFile(file("League.mdb"), League(), true, kSeasonResults);
        MakeFile(file("NoGames.mdb"), League(), false);
        // Division 1 of the test league holds seven teams: the box that names the seventh
        // is answered wherever the league is shown, and read where the blocks are tested.
        host.alwaysAnswer("holds 7 teams; its block shows the best 6, not Eagles.", ui::vbOK);
    }
    std::string file(const std::string& name) { return folder() + "/" + name; }
    FrmStandings& open() {
        FrmMain& menu = app().frmMain();
        app().dispatch([&] { menu.Show(); });
        menu.mnuStandings.userClick();
        return app().frmStandings();
    }
    void choose(FrmStandings& w, const std::string& name) {
        const Strings& items = w.filData.items();
        auto it = std::find(items.begin(), items.end(), name);
        ASSERT_NE(it, items.end()) << name;
        w.filData.userSelect(static_cast<int>(it - items.begin()));
    }
    // A block row's nine cells joined by "|".
    static std::string Line(FrmStandings& w, int d, int r) {
        std::string out;
        for (int c = 0; c < FrmStandings::kColumns; ++c) out += (c ? "|" : "") + w.block(d, c)(r).Caption;
        return out;
    }
    // The teams of a block, top down, up to its first empty row.
    static Strings Teams(FrmStandings& w, int d) {
        Strings out;
        for (int r = 1; r <= FrmStandings::kRows && !w.block(d, 0)(r).Caption.empty(); ++r)
            out.push_back(w.block(d, 0)(r).Caption);
        return out;
    }
    void click(FrmStandings& w, int d, int r) { w.block(d, 0)(r).userClick(); }
};

TEST(RankDivision, RanksByPointsWithTheExchangesTheStandingsAlwaysMade) {
    struct Case {
        std::vector<long> points;
        std::vector<int> order;  // worked by hand, step by step
    };
    const Case cases[] = {
        {{5, 5, 3}, {1, 0, 2}},
        {{6, 6, 6, 1}, {1, 2, 0, 3}},
        {{4, 6, 6, 2}, {1, 2, 0, 3}},
        {{3, 3, 3}, {0, 1, 2}},
        {{6, 5}, {0, 1}},
        {{5, 6}, {1, 0}},
        {{7}, {0}},
        {{}, {}},
        // Division 1 of the test league: Arrows 5, Bears 5, Comets 3, Drakes 12, Eagles 0,
        // Falcons 7, Geese 1.
        {{5, 5, 3, 12, 0, 7, 1}, {3, 5, 1, 0, 2, 6, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(RankDivision(c.points), c.order) << ::testing::PrintToString(c.points);
}

TEST_F(Standings, EachDivisionShowsItsBestSixRankedByPointsAndAnEmptyDivisionIsHidden) {
    FrmStandings& w = open();
    EXPECT_FALSE(w.mnuPrint.Enabled);
    EXPECT_EQ(w.txtDataFile.Text.get(), "");
    for (int d = 1; d <= 6; ++d) EXPECT_TRUE(w.imgDiv(d).Visible);
    const size_t boxes = host.boxes().size();
    choose(w, "League.mdb");
    ASSERT_EQ(host.boxes().size(), boxes + 1);
    EXPECT_EQ(host.boxes().back().prompt, "Division #1 of \"League.mdb\" holds 7 teams; its block shows the best 6, not Eagles.");
    EXPECT_EQ(host.boxes().back().title, "Error");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbExclamation);
    EXPECT_TRUE(w.mnuPrint.Enabled);
    EXPECT_EQ(w.txtDataFile.Text.get(), "STANDINGS : League.mdb");
    EXPECT_EQ(w.txtDataFile2.Text.get(), "League.mdb");

    // Losses count nothing: Kites' 3-5-0 ties Ibis' 3-0-0 and Jays' 2-0-2.
    EXPECT_EQ(Teams(w, 1), (Strings{"Drakes", "Falcons", "Bears", "Arrows", "Comets", "Geese"}));
    EXPECT_EQ(Teams(w, 2), Strings{"Hawks"});
    EXPECT_EQ(Teams(w, 3), (Strings{"Jays", "Kites", "Ibis", "Larks"}));
    EXPECT_EQ(Teams(w, 6), (Strings{"Newts", "Owls", "Moose", "Pumas"}));
    EXPECT_EQ(Line(w, 1, 1), "Drakes|6|6|0|0|17|47|3-0-0|3-0-0");
    EXPECT_EQ(Line(w, 1, 4), "Arrows|4|2|1|1|11|41|1-0-0|1-1-1");
    EXPECT_EQ(Line(w, 3, 2), "Kites|8|3|5|0|22|52|2-2-0|1-3-0");
    for (int r = 2; r <= 6; ++r) EXPECT_EQ(Line(w, 2, r), "||||||||") << r;
    EXPECT_TRUE(w.block(2, 0)(6).Visible);
    for (int d : {4, 5}) {
        EXPECT_FALSE(w.imgDiv(d).Visible) << d;
        for (int c = 0; c < FrmStandings::kColumns; ++c) EXPECT_FALSE(w.block(d, c)(1).Visible) << d << " " << c;
    }
    for (int d : {1, 2, 3, 6}) EXPECT_TRUE(w.imgDiv(d).Visible) << d;
    EXPECT_EQ(w.block(1, 0)(1).BackColor, ui::RGB(192, 192, 192));
    EXPECT_EQ(w.block(1, 3)(2).BackColor, 0xFFFFFFu);
    EXPECT_EQ(w.block(1, 0)(1).Alignment, ui::vbLeftJustify);
    EXPECT_EQ(w.block(1, 1)(1).Alignment, ui::vbCenter);
    // The division lists and the team sheet, in the window's working storage.
    EXPECT_EQ(w.lstTeams(1).items(),
              (Strings{"Drakes - 12", "Falcons - 7", "Bears - 5", "Arrows - 5", "Comets - 3", "Geese - 1", "Eagles - 0"}));
    EXPECT_EQ(w.sheet(0)(17).Text.get(), "Xerus");
    EXPECT_EQ(w.sheet(7)(9).Text.get(), "0-0-0");
    EXPECT_EQ(w.sheet(0)(19).Text.get(), "");
    // Eagles (seventh of its division, named in the box), Xerus and Yaks are in no block.
    for (int d = 1; d <= 6; ++d)
        for (const std::string& t : Teams(w, d)) EXPECT_TRUE(t != "Eagles" && t != "Xerus" && t != "Yaks") << t;

    // The same file again gives the same display; another replaces all of it.
    const std::string shown = Line(w, 1, 1) + Line(w, 6, 4);
    choose(w, "League.mdb");
    EXPECT_EQ(Line(w, 1, 1) + Line(w, 6, 4), shown);
    MakeFile(file("Small.mdb"), {Row(1, "Solo", "4", 1, 0, 0)}, false);
    w.filData.Refresh();
    choose(w, "Small.mdb");
    EXPECT_EQ(Teams(w, 4), Strings{"Solo"});
    for (int d : {1, 2, 3, 5, 6}) EXPECT_FALSE(w.imgDiv(d).Visible) << d;
    EXPECT_TRUE(w.imgDiv(4).Visible);
    EXPECT_EQ(w.txtDataFile.Text.get(), "STANDINGS : Small.mdb");
}

TEST_F(Standings, AClickedTeamListsItsGamesAndAnEmptyRowOrNoFileDoesNothing) {
    FrmStandings& w = open();
    click(w, 1, 1);  // no file yet: every row is empty
    EXPECT_FALSE(app().isLoaded<FrmResults>());
    choose(w, "League.mdb");
    for (int twice = 0; twice < 2; ++twice) click(w, 1, 1);
    FrmResults& r = app().frmResults();
    EXPECT_TRUE(r.Visible());
    EXPECT_EQ(r.Caption, "Team Results : Drakes");
    EXPECT_EQ(r.lstGames.items(), (Strings{"at Arrows --- W --- 5-1", "at Hawks --- T --- 2-2", "Hawks --- W --- 3-0"}));
    EXPECT_TRUE(w.Visible());
    // An empty row leaves the list as it was.
    click(w, 2, 3);
    EXPECT_EQ(r.Caption, "Team Results : Drakes");
    click(w, 2, 1);
    EXPECT_EQ(r.Caption, "Team Results : Hawks");
    EXPECT_EQ(r.lstGames.items(), (Strings{"Drakes --- T --- 2-2", "at Drakes --- L --- 3-0"}));
    click(w, 6, 1);
    EXPECT_EQ(r.Caption, "Team Results : Newts");
    EXPECT_TRUE(r.lstGames.items().empty());

    // Without RESULTS every click, on a team or on an empty row, says so.
    choose(w, "NoGames.mdb");
    for (int row : {1, 5}) {
        host.expectMsgBox("No Records!");
        click(w, 2, row);
        EXPECT_EQ(host.boxes().back().title, "Error Message");
        EXPECT_EQ(host.boxes().back().buttons, ui::vbOKOnly + ui::vbInformation);
    }
    EXPECT_EQ(r.Caption, "Team Results : Newts");
    // A table named in other letters is not the results table.
    league_test::Sql(file("NoGames.mdb"), "CREATE TABLE Results (NameID INTEGER PRIMARY KEY, ID TEXT, OPP TEXT, "
                                          "WONLOSS TEXT, SCORE TEXT)");
    choose(w, "NoGames.mdb");
    host.expectMsgBox("No Records!");
    click(w, 1, 1);
    // An empty table of the right name: no records found.
    league_test::Sql(file("NoGames.mdb"), "DROP TABLE Results");
    league_test::Sql(file("NoGames.mdb"), "CREATE TABLE RESULTS (NameID INTEGER PRIMARY KEY, ID TEXT, OPP TEXT, "
                                          "WONLOSS TEXT, SCORE TEXT)");
    choose(w, "NoGames.mdb");
    host.expectMsgBox("No Records Found");
    click(w, 1, 1);
    EXPECT_EQ(host.boxes().back().title, "Error");
    EXPECT_EQ(r.Caption, "Team Results : Newts");
}

TEST_F(Standings, TheResultsListedFromTheStandingsCloseWithThemByExitOrTheCloseBox) {
    for (const bool byExit : {true, false}) {
        SCOPED_TRACE(byExit ? "File > Exit" : "Close box");
        FrmStandings& w = open();
        choose(w, "League.mdb");
        click(w, 1, 1);
        ASSERT_TRUE(app().frmResults().Visible());
        if (byExit) w.mnuExit.userClick();
        else EXPECT_TRUE(w.userClose());
        EXPECT_FALSE(app().isLoaded<FrmStandings>());
        EXPECT_FALSE(app().isLoaded<FrmResults>());
        EXPECT_TRUE(app().frmMain().Visible());
    }
    // A list another window filled last is that window's: the standings leave it alone.
    FrmStandings& w = open();
    choose(w, "League.mdb");
    click(w, 1, 1);
    data::Database db = data::Database::Open(file("League.mdb"));
    ListTeamResults(app(), db, "2", "Hawks");
    w.mnuExit.userClick();
    ASSERT_TRUE(app().isLoaded<FrmResults>());
    EXPECT_TRUE(app().frmResults().Visible());
    EXPECT_EQ(app().frmResults().Caption, "Team Results : Hawks");
}

TEST_F(Standings, TheReportIsTheBlocksShownWithNamesAsTextAndTravelsWithTheSave) {
    files::MakeFolder(file("HTML"));
    FrmStandings& w = open();
    // Before a file: six tables of headings alone, the default name without a tag.
    w.mnuSaveHTML.userClick();
    EXPECT_EQ(app().frmSaveLogs().txtSave.Text.get(), "STANDINGS-");
    const std::string empty = w.txtCom.Text;
    EXPECT_NE(empty.find("<B><FONT SIZE=5><CENTER></CENTER></B> <BR>\r\n"), std::string::npos);
    size_t tables = 0;
    for (size_t at = empty.find("<TABLE"); at != std::string::npos; at = empty.find("<TABLE", at + 1)) ++tables;
    EXPECT_EQ(tables, 6u);
    EXPECT_EQ(empty.find("<TD>"), std::string::npos);
    EXPECT_TRUE(empty.ends_with("</TR>\r\n<TR>\r\n<tr BGCOLOR=#CCCCCC><tr BGCOLOR=#CCCCCC>"));

    league_test::Sql(file("League.mdb"), "UPDATE TEAMSTATS SET TEAMNAME = 'Hawks & <Co>' WHERE ID = 2");
    choose(w, "League.mdb");
    w.mnuSaveHTML.userClick();
    const std::string page = w.txtCom.Text;
    report_test::ExpectGolden("standings.html", page);
    EXPECT_EQ(app().state().ReportKind, 6);
    EXPECT_EQ(app().frmSaveLogs().txtSave.Text.get(), "STANDINGS-League.md");
    w.mnuSaveHTML.userClick();
    EXPECT_EQ(w.txtCom.Text.get(), page);

    // Saved after the standings have closed: the report as it was prepared.
    w.mnuExit.userClick();
    EXPECT_FALSE(app().isLoaded<FrmStandings>());
    EXPECT_TRUE(app().frmMain().Visible());
    host.expectMsgBox("Standings saved to " + file("HTML") + "/");
    app().frmSaveLogs().cmdSave.userClick();
    EXPECT_FALSE(app().isLoaded<FrmStandings>());
    std::ifstream in(file("HTML/STANDINGS-League.md.html"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), page + "\r\n");
}

TEST_F(Standings, TheFileTagIsTheFirstNineCharactersOfTheName) {
    for (const char* name : {"Pro.mdb", "Pro12.mdb", "Hockey League 2.mdb"}) MakeFile(file(name), League(), false);
    FrmStandings& w = open();
    const std::pair<const char*, const char*> tags[] = {
        {"Pro.mdb", "STANDINGS-Pro.mdb"}, {"Pro12.mdb", "STANDINGS-Pro12.mdb"}, {"Hockey League 2.mdb", "STANDINGS-Hockey Le"}};
    for (const auto& [name, tag] : tags) {
        choose(w, name);
        w.mnuSaveHTML.userClick();
        EXPECT_EQ(app().frmSaveLogs().txtSave.Text.get(), tag);
    }
}

TEST_F(Standings, PrintStandingsPrintsInLandscapeWithoutTheFileListThenTurnsThePrinterToPortrait) {
    FrmStandings& w = open();
    choose(w, "League.mdb");
    w.mnuPrint.userClick();
    ASSERT_EQ(host.jobs().size(), 1u);
    const ui::PrintJob& job = host.jobs().front();
    EXPECT_EQ(job.orientation, ui::vbPRORLandscape);
    EXPECT_EQ(app().printer().PrintOrientation, 1);
    EXPECT_EQ(app().printer().Orientation, ui::vbPRORPortrait);
    Strings texts;
    for (const ui::PrintItem& i : job.pages.at(0).items)
        if (i.type == ui::PrintItem::Text) texts.push_back(i.text);
    auto printed = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    for (const ui::PrintItem& i : job.pages.at(0).items) EXPECT_LE(std::max(i.x, i.x2), job.width) << i.text;
    EXPECT_TRUE(printed("STANDINGS : League.mdb"));
    EXPECT_TRUE(printed("Drakes"));
    EXPECT_TRUE(printed("Click on Team to view Results"));
    EXPECT_FALSE(printed("Select Data File"));
    EXPECT_TRUE(w.Label26.Visible);
    EXPECT_TRUE(w.filData.Visible);
}

// Each team found again by its name and points: two rows of one name and points both
// showed the first one's figures, and an empty name ended every search, so the teams after
// it vanished. The blocks now show the rows themselves.
TEST_F(Standings, TwinRowsShowTheirOwnFiguresAndANamelessTeamHidesNoneAfterIt) {
    Team twin = Row(3, "Arrows", "2", 2, 1, 1);  // the same name and points as team 1
    twin.stats["GF"] = "99";
    MakeFile(file("Twins.mdb"),
             {Row(1, "Arrows", "1", 2, 1, 1), Row(2, "", "1", 1, 0, 0), twin, Row(4, "Bears", "1", 0, 1, 0),
              Row(5, "Comets", "2", 3, 0, 0)},
             true, {{"1", "Bears", "W", "2-1"}, {"3", "Comets", "L", "4-0"}});
    FrmStandings& w = open();
    choose(w, "Twins.mdb");
    EXPECT_EQ(Line(w, 1, 1), "Arrows|4|2|1|1|11|41|1-0-0|1-1-1");
    EXPECT_EQ(Line(w, 1, 2), "|1|1|0|0|12|42|1-0-0|0-0-0");
    EXPECT_EQ(Line(w, 1, 3), "Bears|1|0|1|0|14|44|0-0-0|0-1-0");
    EXPECT_EQ(Teams(w, 2), (Strings{"Comets", "Arrows"}));
    EXPECT_EQ(Line(w, 2, 2), "Arrows|4|2|1|1|99|43|1-0-0|1-1-1");
    // Each Arrows lists its own games; the nameless team's row cannot be clicked.
    click(w, 2, 2);
    EXPECT_EQ(app().frmResults().lstGames.items(), Strings{"Comets --- L --- 4-0"});
    click(w, 1, 1);
    EXPECT_EQ(app().frmResults().lstGames.items(), Strings{"Bears --- W --- 2-1"});
    click(w, 1, 2);
    EXPECT_EQ(app().frmResults().lstGames.items(), Strings{"Bears --- W --- 2-1"});
    // The report leaves the nameless row out, as it leaves out every row without a name.
    w.mnuSaveHTML.userClick();
    EXPECT_EQ(w.txtCom.Text.get().find("<TD></TD>"), std::string::npos);
}

// A file the standings cannot read is named with what is wrong; the window stays usable
// and the next file shows.
TEST_F(Standings, AFileThatCannotBeReadIsReportedAndTheWindowStaysUsable) {
    MakeFile(file("Text.mdb"), {}, false);
    files::WriteLines(file("Text.mdb"), {"not a league"});
    MakeFile(file("NoStats.mdb"), {}, false);
    league_test::Sql(file("NoStats.mdb"), "DROP TABLE TEAMSTATS");
    MakeFile(file("Letters.mdb"), {Row(1, "Arrows", "1", 2, 1, 1), Row(2, "Bears", "1", 1, 0, 0)}, false);
    league_test::Sql(file("Letters.mdb"), "UPDATE TEAMSTATS SET WINS = 'A' WHERE ID = 2");
    MakeFile(file("Nulls.mdb"), {Row(1, "Arrows", "1", 2, 1, 1)}, false);
    league_test::Sql(file("Nulls.mdb"), "UPDATE TEAMSTATS SET GA = NULL");
    MakeFile(file("Division.mdb"), {Row(1, "Arrows", "x", 2, 1, 1)}, false);
    std::vector<Team> many;
    for (int k = 1; k <= 40; ++k) many.push_back(Row(k, "Team " + std::to_string(k), std::to_string(1 + k % 6), k % 5, 1, 0));
    MakeFile(file("Many.mdb"), many, false);

    FrmStandings& w = open();
    w.filData.Refresh();
    choose(w, "League.mdb");
    const std::pair<const char*, const char*> bad[] = {
        {"Text.mdb", "The data file \"Text.mdb\" could not be opened"},
        {"NoStats.mdb", "\"NoStats.mdb\" is not a league data file: it has no table \"TEAMSTATS\"."},
        {"Letters.mdb", "\"Letters.mdb\" is not a league data file: its TEAMSTATS row 2 (Bears) has \"A\" in WINS, "
                        "where a whole number belongs."},
        {"Nulls.mdb", "\"Nulls.mdb\" is not a league data file: its TEAMSTATS row 1 (Arrows) has no value in GA."},
        {"Division.mdb", "its TEAMSTATS row 1 (Arrows) has \"x\" in DIV"},
    };
    for (const auto& [name, message] : bad) {
        host.expectMsgBox(message);
        choose(w, name);
        EXPECT_EQ(host.boxes().back().title, "Error") << name;
        EXPECT_EQ(w.txtDataFile.Text.get(), "") << name;
        for (int d = 1; d <= 6; ++d) EXPECT_EQ(w.block(d, 0)(1).Caption, "") << name;
        click(w, 1, 1);
        EXPECT_FALSE(app().isLoaded<FrmResults>());
    }
    host.expectMsgBox("\"Many.mdb\" holds 40 teams in TEAMSTATS; the standings show the first 36.");
    choose(w, "Many.mdb");
    EXPECT_EQ(w.sheet(0)(36).Text.get(), "Team 36");
    for (int d = 1; d <= 6; ++d)
        for (const std::string& t : Teams(w, d)) EXPECT_LE(std::stoi(t.substr(5)), 36) << t;
    choose(w, "League.mdb");
    EXPECT_EQ(Teams(w, 2), Strings{"Hawks"});
}

// Every team the blocks cannot show is named in one box: the rows past the 36 the window
// takes, and in each division the teams ranked after its six.
TEST_F(Standings, TeamsTheBlocksCannotShowAreNamedInOneBox) {
    std::vector<Team> teams;
    const char* const spread[] = {"1", "3", "4", "6"};
    for (int k = 1; k <= 38; ++k) {
        // Division 2 holds Team 1..8 and division 5 Team 9..15, more points for a higher
        // number; the other teams spread over four divisions, six at most in each.
        const std::string div = k <= 8 ? "2" : k <= 15 ? "5" : spread[k % 4];
        teams.push_back(Row(k, "Team " + std::to_string(k), div, k <= 8 ? k : k <= 15 ? k - 8 : 1, 0, 0));
    }
    MakeFile(file("Full.mdb"), teams, false);
    FrmStandings& w = open();
    w.filData.Refresh();
    const std::string box =
        "\"Full.mdb\" holds 38 teams in TEAMSTATS; the standings show the first 36.\r\n"
        "Division #2 of \"Full.mdb\" holds 8 teams; its block shows the best 6, not Team 2, Team 1.\r\n"
        "Division #5 of \"Full.mdb\" holds 7 teams; its block shows the best 6, not Team 9.";
    host.expectMsgBox(box);
    const size_t boxes = host.boxes().size();
    choose(w, "Full.mdb");
    ASSERT_EQ(host.boxes().size(), boxes + 1);
    EXPECT_EQ(host.boxes().back().prompt, box);
    EXPECT_EQ(Teams(w, 2), (Strings{"Team 8", "Team 7", "Team 6", "Team 5", "Team 4", "Team 3"}));
    EXPECT_EQ(Teams(w, 5), (Strings{"Team 15", "Team 14", "Team 13", "Team 12", "Team 11", "Team 10"}));
    EXPECT_EQ(Teams(w, 1).size(), 6u);
}

}  // namespace
