// The statistics viewer on small league files: a team's season as the window shows it
// (rows without gaps, injuries, plus-minus, totals, the percentages worked out), the
// commands as the choices allow them, a file that cannot serve, and a team without season
// statistics of its own.
#include <gtest/gtest.h>

#include "league/league_file.h"
#include "platform/data/schema.h"
#include "platform/files/files.h"
#include "platform/runtime/basic.h"
#include "postgame/league_file.h"
#include "season_file.h"
#include "seasonstats/frm_results.h"
#include "support/temp_folder.h"
#include "stats_view_fixture.h"

namespace {

using namespace season_test;
using Strings = std::vector<std::string>;

constexpr ui::Color kWhite = 0xFFFFFF, kRed = 0xFF, kGreen = 0xC000;

class StatsView : public StatsViewTest {
protected:
    void SetUp() override { MakeFile(file("League.mdb"), {HarborCity(), Northfield()}, true); }
};

TEST_F(StatsView, ATeamsSeasonShowsItsRecordItsPlayersWithoutGapsAndTheTotalsWithTheGoalies) {
    FrmStatsView& v = open();
    EXPECT_EQ(Commands(v), "mnuSaveHTML mnuCopyDB");
    EXPECT_EQ(Record(v), "0|0|0|0|0|0|0|0|0|0|0|||||");
    EXPECT_EQ(Skater(v, 1), "|0|0|0|0|0|0|0|0|0|0|0|0|0||0");
    chooseFile(v, "League.mdb");
    EXPECT_EQ(v.txtDataFile.Text.get(), "League.mdb");
    EXPECT_EQ(v.lstTeams.items(), (Strings{"Harbor City", "Northfield"}));
    EXPECT_EQ(Commands(v), "mnuSaveHTML mnuClearAll mnuCopyDB");
    chooseTeam(v, "Harbor City");
    EXPECT_EQ(Commands(v), "mnuSaveHTML mnuPrint mnuResults mnuClear mnuClearAll mnuCopyDB mnuSave");
    EXPECT_EQ(v.lblTeam.Caption, "Harbor City");
    EXPECT_EQ(v.txtID.Text.get(), "1");

    // GF and GA are the players' sums, not the team row's; 1 faceoff won of 8 is 12.5%,
    // which goes to the even 12.
    EXPECT_EQ(Record(v), "5|3|1|3|1|1|2|2|0|6|5|1|7|12%|29%|12.5%");
    EXPECT_EQ(Skater(v, 1), "Al Archer|9|4|1|0|3|20|2|5|7|1|3|2|4|+3|7");
    EXPECT_EQ(Skater(v, 2), "Bo Archer|8|2|0|1|1|11|0|0|2|0|0|1|2|-2|3");
    EXPECT_EQ(Skater(v, 3), "Cy Archer|9|0|0|0|4|0|0|0|0|0|0|0|0|0|4");
    EXPECT_EQ(Skater(v, 4), "Di Archer|1|0|0|0|0|0|0|0|0|0|0|0|0|+0.5|0");
    for (int r = 5; r <= 24; ++r) EXPECT_EQ(Skater(v, r), "|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0") << r;
    EXPECT_EQ(v.lblName(1).BackColor, kWhite);
    EXPECT_EQ(v.lblName(2).BackColor, kRed);
    EXPECT_EQ(v.lblPlusMinus(1).ForeColor, kGreen);
    EXPECT_EQ(v.lblPlusMinus(2).ForeColor, kRed);
    EXPECT_EQ(v.lblPlusMinus(3).ForeColor, ui::sys::ButtonText);
    EXPECT_EQ(v.lblPlusMinus(4).ForeColor, kGreen);  // 0.5 is above 0
    EXPECT_EQ(v.txtPlusMinus(2).Text.get(), "-2");
    // The placeholder's figures count nowhere; PEN and PIM add the goalies' 1 and 2 + 2.
    EXPECT_EQ(Totals(v), "6|1|1|8|31|2|5|9|1|3|4|10");
    EXPECT_EQ(v.lblGF.Caption, v.lblG(0).Caption);

    // 27 saves of 30 shots are 90%; 5 goals in 150 minutes 2.00 an hour. The stored
    // fractions and averages are not read.
    EXPECT_EQ(Goalie(v, 1), "Gil Ambler|5|5|30|27|90%|2.00|1|2|1|1|3|1|1");
    EXPECT_EQ(Goalie(v, 2), "Van Ambler|1|0|0|0|||0|2|0|0|0|0|0");
    EXPECT_EQ(Goalie(v, 3), "|0|0|0|0|||0|0|0|0|0|0|0");
    EXPECT_EQ(v.lblNameG(1).BackColor, kWhite);
    EXPECT_EQ(v.lblNameG(2).BackColor, kRed);

    // The other team: its own rows only, though its players share names with these.
    chooseTeam(v, "Northfield");
    EXPECT_EQ(v.txtID.Text.get(), "2");
    EXPECT_EQ(Skater(v, 1), "Al Archer|0|30|0|0|0|0|0|0|0|0|0|0|0|-9|0");
    EXPECT_EQ(v.lblName(2).Caption, "Ed Hollis");
    EXPECT_EQ(v.lblName(2).BackColor, kRed);
    // A row left empty keeps the colour it had, as the window always did.
    EXPECT_EQ(v.lblName(3).Caption, "");
    EXPECT_EQ(v.lblName(4).BackColor, kWhite);
    EXPECT_EQ(Goalie(v, 1), "Gil Ambler|0|3|0|0||3.00|0|0|0|0|0|0|0");
    // A row without a goalie shows no average, whatever minutes the team before left.
    EXPECT_EQ(Goalie(v, 2), "|0|0|0|0|||0|0|0|0|0|0|0");
    EXPECT_EQ(v.lblNameG(2).BackColor, kRed);
    EXPECT_EQ(Record(v), "1|0|0|0|0|0|0|0|0|31|3|0|0|0%|50%|75%");
}

// The percentages as the window works them out, case by case, from the team's row.
TEST_F(StatsView, PercentagesAreWholeNumbersWithHalvesToEvenAndTheFractionsShowAsPartsOfAHundred) {
    FrmStatsView& v = open();
    chooseFile(v, "League.mdb");
    struct Faceoffs {
        const char *won, *lost, *shown;
    };
    for (const Faceoffs& f : {Faceoffs{"0", "0", "0%"}, {"1", "7", "12%"}, {"3", "5", "38%"}, {"5", "3", "62%"},
                              {"31", "27", "53%"}, {"1", "1", "50%"}, {"7", "0", "100%"}}) {
        league_test::Sql(file("League.mdb"), std::string("UPDATE TEAMSTATS SET \"FO WON\" = ") + f.won +
                                                 ", \"FO LOST\" = " + f.lost + " WHERE ID = 1");
        chooseTeam(v, "Harbor City");
        EXPECT_EQ(v.lblFOPer.Caption, f.shown) << f.won << " of " << f.won << "+" << f.lost;
    }
    struct Fraction {
        const char *stored, *shown;
    };
    // 0.29, 0.57 and 0.07 are not exact in binary: times a hundred they are not whole.
    for (const Fraction& f : {Fraction{"0", "0%"}, {"0.25", "25%"}, {"0.29", "29%"}, {"0.57", "57%"}, {"0.07", "7%"},
                              {"0.125", "12.5%"}, {"0.67", "67%"}, {"1", "100%"}}) {
        league_test::Sql(file("League.mdb"), std::string("UPDATE TEAMSTATS SET \"PP%\" = ") + f.stored +
                                                 ", \"PK%\" = " + f.stored + " WHERE ID = 1");
        chooseTeam(v, "Harbor City");
        EXPECT_EQ(v.lblPPPer.Caption, f.shown) << f.stored;
        EXPECT_EQ(v.lblPKPer.Caption, f.shown) << f.stored;
    }
    struct Saves {
        const char *saves, *shots, *shown;
    };
    for (const Saves& s : {Saves{"27", "30", "90%"}, {"0", "0", ""}, {"7", "8", "88%"}, {"5", "8", "62%"},
                           {"29", "58", "50%"}, {"28", "31", "90%"}}) {
        league_test::Sql(file("League.mdb"), std::string("UPDATE GOALIESTATS SET SVS = ") + s.saves +
                                                 ", SOG = " + s.shots + " WHERE ID = 1 AND PLAYER = 'Gil Ambler'");
        chooseTeam(v, "Harbor City");
        EXPECT_EQ(v.lblSvPer(1).Caption, s.shown) << s.saves << " of " << s.shots;
    }
    struct Average {
        const char *goals, *minutes, *shown;
    };
    for (const Average& a : {Average{"5", "150", "2.00"}, {"3", "0", ""}, {"7", "185.5", "2.26"}, {"0", "60", "0.00"},
                             {"1", "7.5", "8.00"}}) {
        league_test::Sql(file("League.mdb"), std::string("UPDATE GOALIESTATS SET GA = ") + a.goals + ", MIN = " +
                                                 a.minutes + " WHERE ID = 1 AND PLAYER = 'Gil Ambler'");
        chooseTeam(v, "Harbor City");
        EXPECT_EQ(v.lblGAA(1).Caption, a.shown) << a.goals << " in " << a.minutes;
    }
}

TEST_F(StatsView, AnotherFileBlanksTheTeamButForItsTotalsAndItsPowerPlayAndItsCommandsWaitForATeam) {
    MakeFile(file("Other.mdb"), {{.id = "7", .name = "Lakeview"}}, false);
    FrmStatsView& v = open();
    chooseFile(v, "League.mdb");
    chooseTeam(v, "Harbor City");
    chooseFile(v, "Other.mdb");
    EXPECT_EQ(v.lstTeams.items(), Strings{"Lakeview"});
    EXPECT_EQ(Commands(v), "mnuSaveHTML mnuClearAll mnuCopyDB");
    EXPECT_EQ(v.lblTeam.Caption, "");
    EXPECT_EQ(v.txtID.Text.get(), "");
    // As the window always did: the TOTALS row, PP% and PK% wait for the next team.
    EXPECT_EQ(Record(v), "||||||||||||||29%|12.5%");
    EXPECT_EQ(Totals(v), "6|1|1|8|31|2|5|9|1|3|4|10");
    EXPECT_EQ(Skater(v, 1), "|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(v.lblPlusMinus(1).ForeColor, ui::sys::ButtonText);
    EXPECT_EQ(Goalie(v, 1), "|0|0|0|0|||0|0|0|0|0|0|0");
    // A file without RESULTS leaves "Results" as the file choice left it.
    chooseTeam(v, "Lakeview");
    EXPECT_EQ(Commands(v), "mnuSaveHTML mnuPrint mnuClear mnuClearAll mnuCopyDB mnuSave");
    EXPECT_EQ(Totals(v), "0|0|0|0|0|0|0|0|0|0|0|0");
}

TEST_F(StatsView, OnlyATableNamedExactlyResultsEnablesResults) {
    MakeFile(file("Lower.mdb"), {HarborCity()}, false);
    league_test::Sql(file("Lower.mdb"), "CREATE TABLE Results (NameID INTEGER PRIMARY KEY, ID TEXT, OPP TEXT, "
                                        "WONLOSS TEXT, SCORE TEXT)");
    FrmStatsView& v = open();
    chooseFile(v, "Lower.mdb");
    chooseTeam(v, "Harbor City");
    EXPECT_FALSE(v.mnuResults.Enabled);
    EXPECT_FALSE(v.TableExists("RESULTS"));
    EXPECT_TRUE(v.TableExists("Results"));
    EXPECT_TRUE(v.mnuResults.Enabled);
    // With the table, "Results" stays enabled for the file once a team enabled it.
    chooseFile(v, "League.mdb");
    EXPECT_FALSE(v.mnuResults.Enabled);
    chooseTeam(v, "Northfield");
    EXPECT_TRUE(v.mnuResults.Enabled);
}

// A file that cannot serve the viewer is named in a box; the window stays usable, with no
// file open and no team of either file listed.
TEST_F(StatsView, AFileThatCannotServeIsReportedAndTheWindowStaysUsable) {
    MakeFile(file("Broken.mdb"), {HarborCity()}, false);
    league_test::Sql(file("Broken.mdb"), "DROP TABLE GOALIESTATS");
    MakeFile(file("Empty.mdb"), {}, false);
    files::WriteLines(file("Text.mdb"), {"not a league"});
    FrmStatsView& v = open();
    v.filData.Refresh();
    chooseFile(v, "League.mdb");
    chooseTeam(v, "Harbor City");
    host.expectMsgBox("\"Broken.mdb\" is not a league data file: it has no table \"GOALIESTATS\".");
    chooseFile(v, "Broken.mdb");
    EXPECT_TRUE(v.lstTeams.items().empty());
    EXPECT_EQ(Commands(v), "mnuSaveHTML mnuCopyDB");
    EXPECT_EQ(v.lblName(1).Caption, "");
    host.expectMsgBox("The data file \"Text.mdb\" could not be opened");
    chooseFile(v, "Text.mdb");
    EXPECT_EQ(Commands(v), "mnuSaveHTML mnuCopyDB");
    host.expectMsgBox("No Records Found");
    chooseFile(v, "Empty.mdb");
    EXPECT_EQ(host.boxes().back().title, "Error");
    EXPECT_EQ(Commands(v), "mnuSaveHTML mnuClearAll mnuCopyDB");
    chooseFile(v, "League.mdb");
    chooseTeam(v, "Northfield");
    EXPECT_EQ(v.lblName(1).Caption, "Al Archer");
}

// The TOTALS row adds its figures as whole numbers of the 16-bit kind: a total past that
// kind stays blank, and one box names the file, the tables, the team and each column; the
// rest of the team shows. A total at either end of the kind is a total like any other.
TEST_F(StatsView, ATotalTooLargeForTheTotalsRowIsNamedWithItsFileAndColumn) {
    MakeFile(file("Big.mdb"),
             {{.id = "1",
               .name = "Sluggers",
               .skaters = {{"Sam Slug", {{"G", "20000"}, {"PIM", "40000"}}}, {"Sid Slug", {{"G", "20000"}, {"SOG", "-32769"}}}},
               .goalies = {{"Gus Slug", {{"GA", "32768"}, {"PIM", "2"}}}}},
              {.id = "2",
               .name = "Edges",
               .skaters = {{"Ed Edge", {{"PIM", "32765"}, {"HIT", "-32768"}}}},
               .goalies = {{"Gil Edge", {{"GA", "32767"}, {"PIM", "2"}}}}}});
    FrmStatsView& v = open();
    v.filData.Refresh();
    chooseFile(v, "Big.mdb");
    const std::string box =
        "\"Big.mdb\" holds figures the viewer cannot show: its SKATERSTATS rows of Sluggers add up to 40000 in G; its SKATERSTATS "
        "rows of Sluggers add up to -32769 in SOG; its GOALIESTATS rows of Sluggers add up to 32768 in GA; its "
        "SKATERSTATS and GOALIESTATS rows of Sluggers add up to 40002 in PIM, where a total lies between -32768 and 32767.";
    host.expectMsgBox(box);
    const size_t shown = host.boxes().size();
    chooseTeam(v, "Sluggers");
    ASSERT_EQ(host.boxes().size(), shown + 1);
    EXPECT_EQ(host.boxes().back().prompt, box);
    EXPECT_EQ(host.boxes().back().title, "Error");
    EXPECT_EQ(Totals(v), "|0|0|0||0|0|0|0|0|0|");
    EXPECT_EQ(v.lblGF.Caption, "");
    EXPECT_EQ(v.lblGa(0).Caption, "");
    EXPECT_EQ(Skater(v, 1), "Sam Slug|0|20000|0|0|0|0|0|0|0|0|0|0|40000|0|0");
    EXPECT_EQ(v.lblNameG(1).Caption, "Gus Slug");
    EXPECT_EQ(v.txtID.Text.get(), "1");

    chooseTeam(v, "Edges");  // any box fails the test
    EXPECT_EQ(Totals(v), "0|0|0|0|0|0|0|-32768|0|0|0|32767");
    EXPECT_EQ(v.lblGa(0).Caption, "32767");
}

// The faceoff and save shares are worked from whole numbers of any season's size: past the
// 16-bit kind they show their share (the window used to stop at a bare "Overflow", or to
// show 0% for a sum past it). A figure of 20 digits leaves its share blank and is named with
// its file, row and column, in the box that names a total too large; the rest shows.
TEST_F(StatsView, ASharePastTheSixteenBitKindShowsAndAFigureOfTwentyDigitsIsNamed) {
    FrmStatsView& v = open();
    chooseFile(v, "League.mdb");
    struct Share {
        const char *won, *lost, *shown;
    };
    for (const Share& f : {Share{"32768", "0", "100%"}, {"20000", "20000", "50%"}, {"40000", "10000", "80%"},
                           {"1", "32767", "0%"}, {"3000000000", "1000000000", "75%"},
                           // The kind's largest figures, which a double cannot hold exactly.
                           {"9223372036854775807", "0", "100%"}, {"9223372036854775296", "511", "100%"}}) {
        league_test::Sql(file("League.mdb"), std::string("UPDATE TEAMSTATS SET \"FO WON\" = ") + f.won +
                                                 ", \"FO LOST\" = " + f.lost + " WHERE ID = 1");
        league_test::Sql(file("League.mdb"), std::string("UPDATE GOALIESTATS SET SVS = ") + f.won + ", SOG = " +
                                                 f.won + " + " + f.lost + " WHERE ID = 1 AND PLAYER = 'Gil Ambler'");
        chooseTeam(v, "Harbor City");  // any box fails the test
        EXPECT_EQ(v.lblFOPer.Caption, f.shown) << f.won << " of " << f.won << "+" << f.lost;
        EXPECT_EQ(v.lblSvPer(1).Caption, f.shown) << f.won << " of " << f.won << "+" << f.lost;
    }

    MakeFile(file("Huge.mdb"),
             {{.id = "1",
               .name = "Sluggers",
               .stats = {{"FO WON", "12"}, {"FO LOST", "99999999999999999999"}},
               .skaters = {{"Sam Slug", {{"G", "40000"}}}},
               .goalies = {{"Gus Slug", {{"SOG", "99999999999999999999"}, {"SVS", "20"}}}}}});
    v.filData.Refresh();
    chooseFile(v, "Huge.mdb");
    host.expectMsgBox("");
    chooseTeam(v, "Sluggers");
    EXPECT_EQ(host.pendingScripts(), 0u);
    const std::string lost = v.lblFOLost.Caption, shots = v.lblSogG(1).Caption;
    EXPECT_EQ(rt::Val(lost), 1e20);
    EXPECT_EQ(host.boxes().back().prompt,
              "\"Huge.mdb\" holds figures the viewer cannot show: its TEAMSTATS row of Sluggers holds " + lost +
                  " in FO LOST; its GOALIESTATS row of Gus Slug holds " + shots +
                  " in SOG, where a figure lies between -9223372036854775808 and 9223372036854775807; its SKATERSTATS "
                  "rows of Sluggers add up to 40000 in G, where a total lies between -32768 and 32767.");
    EXPECT_EQ(host.boxes().back().title, "Error");
    EXPECT_EQ(v.lblFOPer.Caption, "");
    EXPECT_EQ(v.lblSvPer(1).Caption, "");
    EXPECT_EQ(v.lblFOWon.Caption, "12");
    EXPECT_EQ(v.lblName(1).Caption, "Sam Slug");
    EXPECT_EQ(v.lblNameG(1).Caption, "Gus Slug");
    EXPECT_EQ(v.lblPPPer.Caption, "0%");
    EXPECT_EQ(Commands(v), "mnuSaveHTML mnuPrint mnuClear mnuClearAll mnuCopyDB mnuSave");
}

// The file keeps its team figures as texts, as a file whose columns another tool declared
// TEXT does (a number column would keep the nearest double).
void KeepTeamFiguresAsText(const std::string& path) {
    std::string columns;
    for (const data::ColumnDef& c : data::FindLeagueTable("TEAMSTATS")->columns)
        columns += (columns.empty() ? "CAST(\"" : ", CAST(\"") + c.name + "\" AS TEXT) AS \"" + c.name + "\"";
    league_test::Sql(path, "ALTER TABLE TEAMSTATS RENAME TO OLD; CREATE TABLE TEAMSTATS AS SELECT " + columns +
                               " FROM OLD ORDER BY rowid; DROP TABLE OLD");
}

// Written as a decimal, with an exponent or with a blank after it, a figure is the number
// its digits name, exactly: at the 64-bit kind's ends a double would make
// "9223372036854775807.0" and "9.2233720368547755E18" (9223372036854775500) both 2^63, past
// the kind, and "-9223372036854775808.6" -2^63, within it. A figure past the kind is named;
// the share it feeds stays blank.
TEST_F(StatsView, AFigureWrittenAsADecimalOrWithAnExponentIsReadExactlyToTheKindsEnds) {
    KeepTeamFiguresAsText(file("League.mdb"));
    FrmStatsView& v = open();
    chooseFile(v, "League.mdb");
    struct Figures {
        const char *won, *lost;
        const char* shown;  // "" when the figure named is past the kind
        const char* named;  // the column of the figure named, "" for none
    };
    const Figures cases[] = {
        // Within the kind: its largest, its smallest, and what rounds to them, halves to even.
        {"9223372036854775807.0", "0", "100%", ""},
        {"9.2233720368547755E18", "0", "100%", ""},
        {"9.223372036854775807E18", "0", "100%", ""},
        {"0.9223372036854775807D19", "0", "100%", ""},
        {"9223372036854775807.4", "0", "100%", ""},
        {"9223372036854775806.5", "0", "100%", ""},
        {"9223372036854775807 ", "0", "100%", ""},
        {"0", "-9223372036854775808.0", "0%", ""},
        {"0", "-9.223372036854775808E18", "0%", ""},
        {"0", "-9223372036854775808.5", "0%", ""},
        {"12.5", "3.5", "75%", ""},  // 12 of 16
        // A "D" exponent is an exponent like "E", in either case, with its sign.
        {"1D2", "100", "50%", ""},
        {"25d-1", "2", "50%", ""},  // 2.5 goes to the even 2
        {"5D+1", "50", "50%", ""},
        // Just past either end.
        {"9223372036854775807.5", "0", "", "FO WON"},
        {"9223372036854775808.0", "0", "", "FO WON"},
        {"9.223372036854775808E18", "0", "", "FO WON"},
        {"0.9223372036854775808D19", "0", "", "FO WON"},
        {"0", "-9.223372036854775809d18", "", "FO LOST"},
        {"0", "-9223372036854775808.6", "", "FO LOST"},
        {"0", "-9223372036854775809.0", "", "FO LOST"},
        {"0", "-9.223372036854775809E18", "", "FO LOST"},
    };
    for (const Figures& f : cases) {
        SCOPED_TRACE(std::string(f.won) + " won, " + f.lost + " lost");
        league_test::Sql(file("League.mdb"), std::string("UPDATE TEAMSTATS SET \"FO WON\" = '") + f.won +
                                                 "', \"FO LOST\" = '" + f.lost + "' WHERE ID = '1'");
        const size_t shown = host.boxes().size();
        if (*f.named)
            host.expectMsgBox(std::string("\"League.mdb\" holds a figure the viewer cannot show: its TEAMSTATS row of "
                                          "Harbor City holds ") +
                              (std::string(f.named) == "FO WON" ? f.won : f.lost) + " in " + f.named +
                              ", where a figure lies between -9223372036854775808 and 9223372036854775807.");
        chooseTeam(v, "Harbor City");  // any other box fails the test
        EXPECT_EQ(host.boxes().size(), shown + (*f.named ? 1 : 0));
        EXPECT_EQ(v.lblFOWon.Caption, f.won);
        EXPECT_EQ(v.lblFOPer.Caption, f.shown);
    }
}

// A figure of millions of characters is read from all of them: digits that cancel an
// exponent of millions leave the number they name. The viewer used to read the first as 0
// and to name the second as a figure past the kind.
TEST_F(StatsView, AFigureOfMillionsOfCharactersIsTheNumberAllItsDigitsName) {
    KeepTeamFiguresAsText(file("League.mdb"));
    FrmStatsView& v = open();
    chooseFile(v, "League.mdb");
    const std::string fives[] = {"0." + std::string(1'000'005, '0') + "5e1000006",
                                 "5" + std::string(2'000'000, '0') + "e-2000000"};
    for (const std::string& won : fives) {
        league_test::Sql(file("League.mdb"),
                         "UPDATE TEAMSTATS SET \"FO WON\" = '" + won + "', \"FO LOST\" = '15' WHERE ID = '1'");
        chooseTeam(v, "Harbor City");  // any box fails the test
        EXPECT_EQ(v.lblFOWon.Caption.size(), won.size());
        EXPECT_EQ(v.lblFOPer.Caption, "25%") << won.substr(0, 2) << "... of " << won.size() << " characters";
    }
}

// A file with one figure the viewer cannot show is a league file all the same: the box
// names that figure alone, and the file stays open with the rest of the team shown.
TEST_F(StatsView, OneFigureTheViewerCannotShowIsNamedAndTheRestShows) {
    MakeFile(file("Big Text.mdb"), {{.id = "1",
                                     .name = "Pinecrest Jacks",
                                     .stats = {{"FO WON", "1E+20"}, {"FO LOST", "3"}, {"WINS", "4"}},
                                     .skaters = {{"Pia Pine", {{"G", "3"}}}},
                                     .goalies = {{"Gus Pine", {{"SOG", "10"}, {"SVS", "9"}}}}}});
    FrmStatsView& v = open();
    v.filData.Refresh();
    chooseFile(v, "Big Text.mdb");
    host.expectMsgBox("");
    chooseTeam(v, "Pinecrest Jacks");
    EXPECT_EQ(host.pendingScripts(), 0u);
    EXPECT_EQ(host.boxes().back().prompt,
              "\"Big Text.mdb\" holds a figure the viewer cannot show: its TEAMSTATS row of Pinecrest Jacks holds " +
                  v.lblFOWon.Caption + " in FO WON, where a figure lies between -9223372036854775808 and "
                  "9223372036854775807.");
    EXPECT_EQ(v.lblFOWon.Caption, "1E+20");
    EXPECT_EQ(v.lblFOPer.Caption, "");
    EXPECT_EQ(v.lblW.Caption, "4");
    EXPECT_EQ(v.lblName(1).Caption, "Pia Pine");
    EXPECT_EQ(v.lblG(0).Caption, "3");
    EXPECT_EQ(v.lblSvPer(1).Caption, "90%");
    EXPECT_EQ(v.txtDataFile.Text.get(), "Big Text.mdb");
    EXPECT_EQ(Commands(v), "mnuSaveHTML mnuPrint mnuClear mnuClearAll mnuCopyDB mnuSave");
}

// The list shows the program folder: the file opened is the one it shows, not a file of the
// same name in the current folder (the viewer used to open the bare name).
TEST_F(StatsView, TheFileOpenedIsTheOneTheListShowsWhateverTheCurrentFolder) {
    testing_support::TempFolder elsewhere;
    MakeFile(elsewhere.file("League.mdb"), {{.id = "9", .name = "Elsewhere"}}, true);
    const std::string current = files::CurrentFolder();
    files::SetCurrentFolder(elsewhere.path());
    FrmStatsView& v = open();
    chooseFile(v, "League.mdb");
    EXPECT_EQ(v.lstTeams.items(), (Strings{"Harbor City", "Northfield"}));
    chooseTeam(v, "Northfield");
    EXPECT_TRUE(v.mnuResults.Enabled);
    EXPECT_EQ(v.lblName(1).Caption, "Al Archer");
    files::SetCurrentFolder(current);
}

// A name in TEAM INFO without its TEAMSTATS row: the window used to keep the key of the
// team shown before and show that team's players under the new name, and to clear that
// team in the new one's name. Now the team has no key: nothing of another team shows, and
// nothing can be cleared.
TEST_F(StatsView, ATeamWithoutSeasonStatisticsShowsNoOtherTeamsPlayersAndCannotBeCleared) {
    MakeFile(file("Gap.mdb"), {HarborCity(), {.id = "3", .name = "Lakeview", .skaters = {{"Lou Lake"}}, .teamStats = false}},
             true, {{"1", "Lakeview", "W", "3-1"}});
    const postgame_test::Snapshot before = postgame_test::Take(file("Gap.mdb"));
    FrmStatsView& v = open();
    chooseFile(v, "Gap.mdb");
    chooseTeam(v, "Harbor City");
    host.expectMsgBox("\"Gap.mdb\" holds no season statistics (TEAMSTATS) for Lakeview.");
    chooseTeam(v, "Lakeview");
    EXPECT_EQ(v.lblTeam.Caption, "Lakeview");
    EXPECT_EQ(v.txtID.Text.get(), "");
    EXPECT_EQ(Record(v), "||||||||||||||29%|12.5%");
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(v.lblName(r).Caption, "") << r;
    EXPECT_EQ(v.lblNameG(1).Caption, "");

    host.expectMsgBox("\"Gap.mdb\" holds no season statistics (TEAMSTATS) for Lakeview: nothing was cleared.");
    v.mnuClear.userClick();
    // The file's one result is Harbor City's.
    v.mnuResults.userClick();
    EXPECT_EQ(app().frmResults().Caption, "Team Results : Lakeview");
    EXPECT_TRUE(app().frmResults().lstGames.items().empty());
    EXPECT_EQ(postgame_test::Changed(before, postgame_test::Take(file("Gap.mdb"))), Strings{});
}

}  // namespace
