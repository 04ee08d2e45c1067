// The statistics viewer's commands: clearing one team and the whole file (every row
// compared before and after), the results list, the print, the HTML report and the two
// hidden items.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "golden.h"
#include "league/league_file.h"
#include "platform/files/files.h"
#include "postgame/frm_save_logs.h"
#include "postgame/league_file.h"
#include "season_file.h"
#include "seasonstats/frm_results.h"
#include "services/printer_orientation.h"
#include "stats_view_fixture.h"
#include "teamtools/frm_save_db.h"

namespace {

using namespace season_test;
using postgame_test::Snapshot;
using Strings = std::vector<std::string>;

const std::set<std::string> kTeamFigures = {"WINS",   "LOSSES", "TIES",     "HOMEWINS", "HOMELOSSES", "HOMETIES",
                                            "AWAYWINS", "AWAYLOSSES", "AWAYTIES", "GF", "GA", "FO WON", "FO LOST",
                                            "FO%",    "PPG",    "SHG",      "PPCHANCE", "PP%",        "PKG",
                                            "PKCHANCE", "PK%"};
const std::set<std::string> kSkaterFigures = {"GAMES", "G",   "PPG", "SHG", "AST", "SOG", "GIVE", "TA/INT",
                                              "HIT",   "BS/WS", "WDS", "PEN", "PIM", "+/-", "PTS", "GAMESINJ"};
const std::set<std::string> kGoalieFigures = {"GAMES", "MIN", "GA", "SOG", "SVS", "SV%", "GAA", "PEN",
                                              "PIM",   "AST", "EN", "WINS", "LOSSES", "TIES", "GAMESINJ"};

// A team whose every figure is set, so a clear shows in each column: skaters (the third's
// name twice, the second an injured one), a placeholder row with figures, two goalies.
Team Full(const std::string& id, const std::string& name, const std::string& prefix) {
    Team t{.id = id, .name = name, .div = "2"};
    int n = 1;
    // Full numbers the figures in the std::set's sorted order, so "+/-" comes first among the
    // skater figures and each figure in a row gets a distinct nonzero value that a clear must turn
    // into "0".
    for (const std::string& c : kTeamFigures) t.stats[c] = std::to_string(n++);
    // Each call to line advances base once per skater figure. line(1) fills 1..16, line(20) fills
    // 20..35 and so on, so no two rows share a value and an untouched row can never look like a
    // cleared one.
    auto line = [&](int base) {
        Cells f;
        for (const std::string& c : kSkaterFigures) f[c] = std::to_string(base++);
        return f;
    };
    // The order matters to the tests: rows 0 and 1 are the first two players, row 2 is the "0"
    // placeholder, and rows 3 and 4 are two "Al Three" rows built from line(60) and line(80).
    t.skaters = {{prefix + " One", line(1)}, {prefix + " Two", line(20)}, {"0", line(40)}, {prefix + " Three", line(60)},
                 {prefix + " Three", line(80)}};
    auto goalie = [&](int base) {
        Cells f;
        for (const std::string& c : kGoalieFigures) f[c] = std::to_string(base++);
        // GAA is overwritten with a decimal after the loop, so the clear test can show that a
        // non-integer figure also becomes "0".
        f["GAA"] = "2.50";
        return f;
    };
    // MakeFile gets Harbor City before Northfield, and the clear test takes the first two goalie
    // rows as Harbor City's.
    t.goalies = {{prefix + " Keeper", goalie(1)}, {prefix + " Backup", goalie(30)}};
    return t;
}

// ID is the team that owns the row. Each game appears once from each side, so clearing team 1 must
// remove exactly the first and fourth rows.
const std::vector<Result> kResults = {{"1", "at Northfield", "W", "4-2"}, {"2", "Harbor City", "L", "4-2"},
                                      {"2", "at Harbor City", "T", "2-2"}, {"1", "Northfield", "T", "2-2"}};

// Flattens RESULTS in table order to "ID|OPP|WONLOSS|SCORE"; the first row of kResults reads "1|at
// Northfield|W|4-2".
Strings Results(const Snapshot& s) {
    Strings r;
    for (const postgame_test::Row& row : s.at("RESULTS"))
        r.push_back(row.at("ID") + "|" + row.at("OPP") + "|" + row.at("WONLOSS") + "|" + row.at("SCORE"));
    return r;
}

// The rows of a table, each its team's and its player's, as lines.
Strings Rows(const Snapshot& s, const std::string& table) {
    // Joins each row's cells as "column=value;", so two tables compare equal only when every row,
    // in the same order, holds the same cells.
    Strings out;
    for (const postgame_test::Row& r : s.at(table)) {
        std::string line;
        for (const auto& [c, v] : r) line += c + "=" + v + ";";
        out.push_back(line);
    }
    return out;
}

// What a clear leaves of a row: "0" in its figures, the rest as it was.
postgame_test::Row Cleared(postgame_test::Row row, const std::set<std::string>& figures) {
    // Only columns already in the row are touched. Name, ID and DIV keep their values, and a GAA
    // of "2.50" becomes "0".
    for (auto& [c, v] : row)
        if (figures.count(c)) v = "0";
    return row;
}

class StatsViewCommands : public StatsViewTest {
protected:
    void SetUp() override {
        // Each test starts from a League.mdb holding both teams and the four results. Passing
        // false instead, as Fresh.mdb does below, leaves out the RESULTS table.
        MakeFile(file("League.mdb"), {Full("1", "Harbor City", "Al"), Full("2", "Northfield", "Ned")}, true, kResults);
    }
    // A clear confirmed and completed.
    void clear(ui::MenuItem& item, const std::string& question) {
        // The Yes answer and the completion message are queued before the click. Callers pass only
        // the opening words of the question.
        host.expectMsgBox(question, ui::vbYes);
        host.expectMsgBox("Stats Reset Complete");
        item.userClick();
    }
    FrmStatsView& shown(const std::string& team = "Harbor City") {
        FrmStatsView& v = open();
        chooseFile(v, "League.mdb");
        chooseTeam(v, team);
        return v;
    }
};

TEST_F(StatsViewCommands, ClearingATeamZeroesItsRowsAndShownPlayersDeletesItsResultsAndLeavesTheOpponent) {
    const Snapshot before = postgame_test::Take(file("League.mdb"));
    FrmStatsView& v = shown();
    // Before the clear, the second slot's name label has a back colour different from the 0xFFFFFF
    // it gets back after the clear.
    EXPECT_EQ(v.lblName(2).BackColor, 0xFFu);
    // The placeholder row "0" is not shown, so both "Al Three" rows fill slots 3 and 4.
    ASSERT_EQ(v.lblName(3).Caption, "Al Three");
    ASSERT_EQ(v.lblName(4).Caption, "Al Three");
    host.expectMsgBox("Are you sure you want to clear the statistics for Harbor City?", ui::vbYes);
    host.expectMsgBox("Stats Reset Complete");
    v.mnuClear.userClick();
    const auto& boxes = host.boxes();
    ASSERT_GE(boxes.size(), 2u);
    // The last two boxes must be the confirmation, titled "RKA" with Yes/No buttons, and then the
    // completion, titled with the team's name.
    EXPECT_EQ(boxes[boxes.size() - 2].title, "RKA");
    EXPECT_EQ(boxes[boxes.size() - 2].buttons, ui::vbYesNo);
    EXPECT_EQ(boxes.back().title, "Harbor City");
    EXPECT_EQ(boxes.back().buttons, ui::vbInformation);

    const Snapshot after = postgame_test::Take(file("League.mdb"));
    using postgame_test::Find;
    EXPECT_EQ(Find(after, "TEAMSTATS", "1"), Cleared(Find(before, "TEAMSTATS", "1"), kTeamFigures));
    const auto& skatersBefore = before.at("SKATERSTATS");
    const auto& skatersAfter = after.at("SKATERSTATS");
    ASSERT_EQ(skatersAfter.size(), skatersBefore.size());
    // Harbor City's rows 1, 2 and 4 are its players shown; row 3 a placeholder, row 5 the
    // second "Al Three", which only the first row of that name answers for.
    for (size_t k = 0; k < skatersAfter.size(); ++k) {
        // Indices are zero-based: 0, 1 and 3 are the rows named "Al One", "Al Two" and the first
        // "Al Three".
        const bool cleared = k == 0 || k == 1 || k == 3;
        EXPECT_EQ(skatersAfter[k], cleared ? Cleared(skatersBefore[k], kSkaterFigures) : skatersBefore[k]) << k;
    }
    const auto& goaliesBefore = before.at("GOALIESTATS");
    const auto& goaliesAfter = after.at("GOALIESTATS");
    for (size_t k = 0; k < goaliesAfter.size(); ++k)
        EXPECT_EQ(goaliesAfter[k], k < 2 ? Cleared(goaliesBefore[k], kGoalieFigures) : goaliesBefore[k]) << k;
    EXPECT_EQ(Find(after, "GOALIESTATS", "1", "Al Keeper").at("GAA"), "0");
    EXPECT_EQ(Find(after, "TEAMSTATS", "2"), Find(before, "TEAMSTATS", "2"));
    // Only Northfield's two results survive, still in table order.
    EXPECT_EQ(Results(after), (Strings{"2|Harbor City|L|4-2", "2|at Harbor City|T|2-2"}));

    // The window shows what was written, without reading the file again.
    EXPECT_EQ(Record(v), "0|0|0|0|0|0|0|0|0|0|0|0|0|||");
    // Each of the four shown slots keeps its name and shows zero in all fifteen figures.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(Skater(v, r), v.lblName(r).Caption + "|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0") << r;
    EXPECT_EQ(v.lblName(2).BackColor, 0xFFFFFFu);
    EXPECT_EQ(v.lblPlusMinus(1).ForeColor, ui::sys::ButtonText);
    EXPECT_EQ(v.txtPlusMinus(1).Text.get(), "0");
    // An empty slot shows nothing but its points.
    EXPECT_EQ(Skater(v, 5), "|||||||||||||||0");
    EXPECT_EQ(Totals(v), "0|0|0|0|0|0|0|0|0|0|0|0");
    // Two goalie fields show blank rather than "0" after a clear.
    EXPECT_EQ(Goalie(v, 1), "Al Keeper|0|0|0|0|||0|0|0|0|0|0|0");
    EXPECT_EQ(v.txtMinG(1).Text.get(), "0");
    EXPECT_EQ(Goalie(v, 3), "|||||||||||||");
    EXPECT_EQ(v.txtID.Text.get(), "1");
    EXPECT_EQ(Commands(v), "mnuSaveHTML mnuPrint mnuResults mnuClear mnuClearAll mnuCopyDB mnuSave");

    // Its results are gone, the opponent's stay.
    v.mnuResults.userClick();
    EXPECT_EQ(app().frmResults().Caption, "Team Results : Harbor City");
    EXPECT_TRUE(app().frmResults().lstGames.items().empty());
    // Choosing the team again reads the file, so slot 4 now shows the second "Al Three", which the
    // clear left untouched.
    chooseTeam(v, "Harbor City");
    EXPECT_EQ(Skater(v, 1), "Al One|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(Skater(v, 3), "Al Three|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    // These values come from line(80) in sorted order: GAMES 84, G 83, PPG 90, SHG 92, AST 81, SOG
    // 93, GIVE 86, TA/INT 94, HIT 87, BS/WS 82, WDS 95, PEN 88, PIM 89, "+/-" 80 shown with its
    // sign, and PTS 91.
    EXPECT_EQ(Skater(v, 4), "Al Three|84|83|90|92|81|93|86|94|87|82|95|88|89|+80|91");
}

TEST_F(StatsViewCommands, ClearingTheFileZeroesEveryRowPlaceholdersTooAndEmptiesResults) {
    const Snapshot before = postgame_test::Take(file("League.mdb"));
    FrmStatsView& v = shown("Northfield");
    // This confirmation names the file rather than the team, and the completion box below is
    // titled with the file name.
    host.expectMsgBox("Are you sure you want to clear the entire statistic from the League.mdb database?", ui::vbYes);
    host.expectMsgBox("Stats Reset Complete");
    v.mnuClearAll.userClick();
    EXPECT_EQ(host.boxes().back().title, "League.mdb");
    const Snapshot after = postgame_test::Take(file("League.mdb"));
    // Every row is compared, including Harbor City's, the placeholder and the duplicate name,
    // against its own cleared copy.
    for (const auto& [table, figures] : {std::pair{"TEAMSTATS", kTeamFigures}, std::pair{"SKATERSTATS", kSkaterFigures},
                                         std::pair{"GOALIESTATS", kGoalieFigures}}) {
        ASSERT_EQ(after.at(table).size(), before.at(table).size()) << table;
        for (size_t k = 0; k < after.at(table).size(); ++k)
            EXPECT_EQ(after.at(table)[k], Cleared(before.at(table)[k], figures)) << table << " " << k;
    }
    EXPECT_TRUE(Results(after).empty());
    data::Database db = data::Database::Open(file("League.mdb"));
    // The results are deleted but the RESULTS table itself is kept.
    EXPECT_TRUE(db.TableExists("RESULTS"));
    db.Close();

    EXPECT_EQ(v.lblTeam.Caption, "Northfield");
    EXPECT_EQ(Record(v), "0|0|0|0|0|0|0|0|0|0|0|0|0|||");
    // After clearing the file, each of the 24 skater slots shows no name and no plus/minus, and
    // zeros elsewhere.
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(Skater(v, r), "|0|0|0|0|0|0|0|0|0|0|0|0|0||0") << r;
    EXPECT_EQ(v.lblName(2).BackColor, 0xFFFFFFu);
    EXPECT_EQ(Totals(v), "0|0|0|0|0|0|0|0|0|0|0|0");
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(Goalie(v, g), "|||||||||||||") << g;

    // Both clears again: nothing left to delete, and both complete.
    clear(v.mnuClearAll, "Are you sure you want to clear the entire");
    clear(v.mnuClear, "Are you sure you want to clear the statistics for Northfield?");
    EXPECT_EQ(postgame_test::Changed(after, postgame_test::Take(file("League.mdb"))), Strings{});
    // With no results left, the list never loads; an Error box says so instead.
    host.expectMsgBox("No Records Found");
    v.mnuResults.userClick();
    EXPECT_EQ(host.boxes().back().title, "Error");
    EXPECT_FALSE(app().isLoaded<FrmResults>());
}

TEST_F(StatsViewCommands, ClearsCompleteOnAFileWithoutResultsAndNoChangesNothing) {
    MakeFile(file("Fresh.mdb"), {Full("1", "Harbor City", "Al")}, false);
    const Snapshot before = postgame_test::Take(file("Fresh.mdb"));
    FrmStatsView& v = open();
    chooseFile(v, "Fresh.mdb");
    chooseTeam(v, "Harbor City");
    const std::string shownBefore = Record(v) + Skater(v, 1) + Goalie(v, 1) + Totals(v);
    // Answering No to either question must leave both the window and the file as they were.
    host.expectMsgBox("Are you sure you want to clear the statistics for Harbor City?", ui::vbNo);
    v.mnuClear.userClick();
    host.expectMsgBox("Are you sure you want to clear the entire statistic from the Fresh.mdb database?", ui::vbNo);
    v.mnuClearAll.userClick();
    EXPECT_EQ(Record(v) + Skater(v, 1) + Goalie(v, 1) + Totals(v), shownBefore);
    EXPECT_EQ(Rows(postgame_test::Take(file("Fresh.mdb")), "TEAMSTATS"), Rows(before, "TEAMSTATS"));

    // Yes clears on a file without RESULTS still complete, and they do not create that table.
    clear(v.mnuClear, "Are you sure");
    clear(v.mnuClearAll, "Are you sure");
    data::Database db = data::Database::Open(file("Fresh.mdb"));
    EXPECT_FALSE(db.TableExists("RESULTS"));
}

// Each clear is one transaction: a row that cannot be stored leaves every table as it was,
// and the window's cells too.
TEST_F(StatsViewCommands, AClearThatFailsHalfWayChangesNothingAndSaysSo) {
    // The trigger aborts any update to GOALIESTATS, so each clear fails once it reaches the goalie
    // rows. The checks below then show that team and skater writes were rolled back with it.
    league_test::Sql(file("League.mdb"),
                     "CREATE TRIGGER no_goalies BEFORE UPDATE ON GOALIESTATS BEGIN SELECT RAISE(ABORT, 'kept'); END");
    const Snapshot before = postgame_test::Take(file("League.mdb"));
    FrmStatsView& v = shown();
    const std::string shownBefore = Record(v) + Skater(v, 1) + Goalie(v, 1) + Totals(v);
    for (ui::MenuItem* clear : {&v.mnuClear, &v.mnuClearAll}) {
        host.expectMsgBox("Are you sure", ui::vbYes);
        // The second box is the error. Its prompt names the file, and the reason follows the
        // colon.
        host.expectMsgBox("Nothing was changed in that file.");
        clear->userClick();
        EXPECT_EQ(host.boxes().back().title, "Error");
        EXPECT_NE(host.boxes().back().prompt.find("could not be cleared in \"League.mdb\": "), std::string::npos);
        const Snapshot after = postgame_test::Take(file("League.mdb"));
        for (const char* table : {"TEAMSTATS", "SKATERSTATS", "GOALIESTATS", "RESULTS"})
            EXPECT_EQ(Rows(after, table), Rows(before, table)) << table;
        // The window's cells are checked after each of the two failed clears, so a failure does
        // not zero the display either.
        EXPECT_EQ(Record(v) + Skater(v, 1) + Goalie(v, 1) + Totals(v), shownBefore);
    }
}

TEST_F(StatsViewCommands, ResultsListsTheTeamsGamesInTableOrderOnceEachTime) {
    // Three extra rows are added: one for team 1 with a NULL score, and two whose IDs are NULL or
    // empty and belong to no team.
    league_test::Sql(file("League.mdb"), "INSERT INTO RESULTS (ID, OPP, WONLOSS, SCORE) VALUES (1, 'Lakeview', 'L', NULL),"
                                         " (NULL, 'Nobody', 'W', '1-0'), ('', 'Empty', 'W', '1-0')");
    FrmStatsView& v = shown();
    // Opening the list twice must give the same three lines; the list is refilled, not added to.
    for (int twice = 0; twice < 2; ++twice) {
        v.mnuResults.userClick();
        FrmResults& r = app().frmResults();
        EXPECT_TRUE(r.Visible());
        EXPECT_EQ(r.Caption, "Team Results : Harbor City");
        // Each line is "OPP --- WONLOSS --- SCORE", and a NULL score leaves the end empty.
        EXPECT_EQ(r.lstGames.items(), (Strings{"at Northfield --- W --- 4-2", "Northfield --- T --- 2-2", "Lakeview --- L --- "}));
    }
    EXPECT_TRUE(v.Visible());
    chooseTeam(v, "Northfield");
    v.mnuResults.userClick();
    EXPECT_EQ(app().frmResults().Caption, "Team Results : Northfield");
    EXPECT_EQ(app().frmResults().lstGames.items(), (Strings{"Harbor City --- L --- 4-2", "at Harbor City --- T --- 2-2"}));
    // The list closes with the viewer rather than outliving it behind the main menu.
    v.mnuExit.userClick();
    EXPECT_FALSE(app().isLoaded<FrmStatsView>());
    EXPECT_FALSE(app().isLoaded<FrmResults>());
    EXPECT_TRUE(app().frmMain().Visible());
}

// The print: portrait, the statistics alone, the choice shown again afterwards.
TEST_F(StatsViewCommands, PrintStatsPrintsTheWindowInPortraitWithoutTheFileAndTeamLists) {
    FrmStatsView& v = shown();
    // Setting the printer to landscape first means the job's portrait orientation can only come
    // from the print command itself.
    app().dispatch([&] { SetPrinterLandscape(v); });
    v.mnuPrint.userClick();
    ASSERT_EQ(host.jobs().size(), 1u);
    const ui::PrintJob& job = host.jobs().front();
    EXPECT_EQ(job.orientation, ui::vbPRORPortrait);
    // The printer's own setting is checked too, not just the job's.
    EXPECT_EQ(app().printer().PrintOrientation, 1);
    ASSERT_EQ(job.pages.size(), 1u);
    Strings texts;
    std::vector<std::pair<double, double>> boxes;
    for (const ui::PrintItem& i : job.pages[0].items) {
        if (i.type == ui::PrintItem::Text) texts.push_back(i.text);
        if (i.type == ui::PrintItem::Box) boxes.push_back({i.x, i.y});
    }
    auto printed = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    // The page holds the whole window: nothing runs past its right edge.
    for (const ui::PrintItem& i : job.pages[0].items) EXPECT_LE(std::max(i.x, i.x2), job.width) << i.text;
    EXPECT_TRUE(printed("Harbor City"));
    EXPECT_TRUE(printed("Al One"));
    EXPECT_TRUE(printed("TOTALS :"));
    EXPECT_TRUE(printed("INJURED PLAYER"));
    // The captions and boxes of the file and team lists must not appear on the page, and those
    // controls must be visible again once the print is done.
    EXPECT_FALSE(printed("Select Data File"));
    EXPECT_FALSE(printed("Choose Team"));
    for (const ui::Control* list : {static_cast<const ui::Control*>(&v.filData), static_cast<const ui::Control*>(&v.lstTeams)})
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), std::pair{list->Left, list->Top}), 0) << list->Name;
    for (const ui::Control* c : {static_cast<const ui::Control*>(&v.Label26), static_cast<const ui::Control*>(&v.filData),
                                 static_cast<const ui::Control*>(&v.Label27), static_cast<const ui::Control*>(&v.lstTeams)})
        EXPECT_TRUE(c->Visible) << c->Name;
    // Printing cannot be chosen once another file is, until a team is.
    chooseFile(v, "League.mdb");
    EXPECT_FALSE(v.mnuPrint.Enabled);
}

TEST_F(StatsViewCommands, TheHiddenItemsOpenTheCopyWindowAndStoreTheLogoKeepingTheFileOpen) {
    FrmStatsView& v = shown("Northfield");
    // Both items are hidden, so the test calls Click through dispatch instead of a user click.
    EXPECT_FALSE(v.mnuSave.Visible);
    EXPECT_FALSE(v.mnuCopyDB.Visible);
    // The first dialog is cancelled and must store nothing. The second returns a path, of which
    // only the file name is kept.
    host.expectFileDialog(std::nullopt);
    app().dispatch([&] { v.mnuSave.Click(); });
    host.expectFileDialog("/pictures/logos/owl.gif");
    app().dispatch([&] { v.mnuSave.Click(); });
    ASSERT_EQ(host.fileDialogs().size(), 2u);
    EXPECT_EQ(host.fileDialogs()[0].filter, "(*.bmp;*.jpg;*.gif)| *.bmp;*.jpg;*.gif|(*.All files)|*.*");
    EXPECT_EQ(v.txtPic.Text.get(), "owl.gif");
    {
        data::Database db = data::Database::Open(file("League.mdb"));
        data::Recordset rs = db.OpenTable("TEAM INFO");
        Strings images;
        for (; !rs.EOF_(); rs.MoveNext()) images.push_back(rs.Text("ID") + "=" + rs.Text("IMAGE"));
        // Only Northfield's row, ID 2, gets the image; Harbor City's IMAGE stays empty.
        EXPECT_EQ(images, (Strings{"1=", "2=owl.gif"}));
    }
    // The file stays the viewer's: the next team and its results still read it.
    chooseTeam(v, "Harbor City");
    EXPECT_EQ(v.lblName(1).Caption, "Al One");
    v.mnuResults.userClick();
    // The results for the next team are still read from the same file: Harbor City has two games.
    EXPECT_EQ(app().frmResults().lstGames.ListCount(), 2);

    app().dispatch([&] { v.mnuCopyDB.Click(); });
    // The copy window opens while the viewer stays visible.
    EXPECT_TRUE(app().frmSaveDB().Visible());
    EXPECT_TRUE(v.Visible());
}

class TeamReport : public StatsViewTest {
protected:
    // A team whose names hold the characters HTML reads as markup.
    void SetUp() override {
        // The names carry "&" and "<...>", which the golden page fixes in their written form.
        Team t = HarborCity();
        t.name = "Comets & Co";
        t.skaters[2].name = "Jerry <Boom> Ray";
        t.goalies[1].name = "Walt <wall>";
        MakeFile(file("League.mdb"), {t}, true);
    }
};

TEST_F(TeamReport, TheReportIsThePageTheViewerShowsWithNamesAsTextAndItsTextTravelsWithTheSave) {
    // The HTML folder has to exist for the save at the end to write into it.
    files::MakeFolder(file("HTML"));
    FrmStatsView& v = open();
    // Before any team: no name, the default name alone, only the headings' rows.
    v.mnuSaveHTML.userClick();
    EXPECT_EQ(app().frmSaveLogs().txtSave.Text.get(), "STATISTICS-");
    EXPECT_NE(v.txtCom.Text.get().find("<B><FONT SIZE=5><CENTER></CENTER></B> <BR>\r\n"), std::string::npos);
    EXPECT_EQ(v.txtCom.Text.get().find("Archer"), std::string::npos);

    chooseFile(v, "League.mdb");
    chooseTeam(v, "Comets & Co");
    v.mnuSaveHTML.userClick();
    const std::string page = v.txtCom.Text;
    // The page for the chosen team must match the stored golden file exactly.
    report_test::ExpectGolden("team_stats.html", page);
    EXPECT_EQ(app().state().ReportKind, 7);
    EXPECT_EQ(app().frmSaveLogs().txtSave.Text.get(), "STATISTICS-Comets & Co");
    EXPECT_TRUE(app().frmSaveLogs().Visible());
    // A second click rebuilds the same page rather than adding to it.
    v.mnuSaveHTML.userClick();
    EXPECT_EQ(v.txtCom.Text.get(), page);

    // Saved after the viewer has closed: the page it prepared, not an empty file.
    v.mnuExit.userClick();
    EXPECT_FALSE(app().isLoaded<FrmStatsView>());
    host.expectMsgBox("Statistics saved to " + file("HTML") + "/");
    app().frmSaveLogs().cmdSave.userClick();
    EXPECT_FALSE(app().isLoaded<FrmStatsView>());
    EXPECT_TRUE(app().frmMain().Visible());
    std::ifstream in(file("HTML/STATISTICS-Comets & Co.html"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), page + "\r\n");
}

}  // namespace
