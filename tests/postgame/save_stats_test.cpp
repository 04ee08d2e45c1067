// Saving a finished game into the league: the two save windows driven by clicks on copies
// of small league files, every row compared before and after; the mended faults of the
// chain; a save that fails, or is killed, half way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "end_game_fixture.h"
#include "game/flow/frm_score_sum.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league_file.h"
#include "postgame/frm_stars.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "platform/files/files.h"
#include "postgame/frm_game_over.h"
#include "postgame/frm_save_stats.h"
#include "postgame/season_tables.h"

namespace {

using namespace postgame_test;
using Strings = std::vector<std::string>;

class SaveStatsTest : public EndGameTest {
protected:
    std::string file(const std::string& name) { return folder() + "/" + name; }

    // A game with figures in the rows the tests look at; the score as given.
    void play(int awayGoals, int homeGoals) {
        seedGame(awayGoals, homeGoals);
        FrmStats::SideCells a = box(Side::Away), h = box(Side::Home);
        const char* line[] = {"2", "1", "0", "1", "5", "1", "2", "3", "1", "2", "1", "2"};
        ui::Array<ui::Label>* cells[] = {&a.lblG,   &a.lblPPG, &a.lblSHG, &a.lblAst, &a.lblSog, &a.lblGive,
                                         &a.lblTaInt, &a.lblHit, &a.lblBsWs, &a.lblWds, &a.lblPen, &a.lblPim};
        for (int k = 0; k < 12; ++k) (*cells[k])(1).Caption = line[k];
        a.txtPlusMinus(1).Text = "-2";
        a.lblFOWon.Caption = "31";
        a.lblFOLost.Caption = "27";
        h.lblFOWon.Caption = "27";
        h.lblFOLost.Caption = "31";
        a.lblPP.Caption = "3";
        a.lblSH.Caption = "2";
        h.lblPP.Caption = "2";
        h.lblSH.Caption = "3";
        a.lblPPG(0).Caption = "1";
        a.lblSHG(0).Caption = "1";
        h.lblPPG(0).Caption = "1";
        a.lblGa(1).Caption = std::to_string(homeGoals);
        a.lblSogG(1).Caption = "30";
        a.lblSvs(1).Caption = std::to_string(30 - homeGoals);
        a.lblPimG(1).Caption = "2";
        a.lblAstG(1).Caption = "1";
        h.lblGa(1).Caption = std::to_string(awayGoals);
        h.lblSogG(1).Caption = "30";
        h.lblSvs(1).Caption = std::to_string(30 - awayGoals);
        h.lblEN(1).Caption = "1";
        GameState& s = app().state();
        if (awayGoals != homeGoals) {
            s.WinningGoalie = Goalie(awayGoals > homeGoals ? Side::Away : Side::Home, 1);
            s.LosingGoalie = Goalie(awayGoals > homeGoals ? Side::Home : Side::Away, 1);
        }
    }
    // To the save windows: the game ended, the stars closed, the report printed.
    void toSave() {
        app().state().ReportPrinted = 1;
        app().dispatch([&] { app().frmStars().cmdClose.press(); });
        app().dispatch([&] { app().frmGameOver().mnuSaveStats.Click(); });
    }
    void chooseFile(SaveStatsWindow& w, const std::string& name) {
        const std::vector<std::string>& items = w.filData.items();
        auto it = std::find(items.begin(), items.end(), name);
        ASSERT_NE(it, items.end()) << name;
        app().dispatch([&] { w.filData.userSelect(static_cast<int>(it - items.begin())); });
    }
    void chooseTeam(SaveStatsWindow& w) {
        ASSERT_EQ(w.lstTeams.ListCount(), 1);
        app().dispatch([&] { w.lstTeams.userSelect(0); });
    }
    void save(SaveStatsWindow& w) { app().dispatch([&] { w.cmdSave.press(); }); }
    void saveInto(SaveStatsWindow& w, const std::string& name) {
        chooseFile(w, name);
        chooseTeam(w);
        save(w);
    }
    void saveBoth(const std::string& away, const std::string& home) {
        saveInto(app().frmSaveStatsV(), away);
        ASSERT_TRUE(app().frmSaveStatsH().Visible());
        saveInto(app().frmSaveStatsH(), home);
    }
    Strings results(const Snapshot& s) {
        Strings r;
        for (const Row& row : s.at("RESULTS"))
            r.push_back(row.at("ID") + "|" + row.at("OPP") + "|" + row.at("WONLOSS") + "|" + row.at("SCORE"));
        return r;
    }
    // Every named player of both teams (all had ice time), the two team rows, two results.
    Strings everyRowOfTheGame() {
        Strings rows = {"TEAMSTATS " + kAwayId, "TEAMSTATS " + kHomeId};
        for (Side s : {Side::Away, Side::Home})
            for (int r = 1; r <= kNamedSkaters; ++r)
                rows.push_back("SKATERSTATS " + (s == Side::Away ? kAwayId : kHomeId) + " " + Skater(s, r));
        for (Side s : {Side::Away, Side::Home}) rows.push_back("GOALIESTATS " + (s == Side::Away ? kAwayId : kHomeId) + " " + Goalie(s, 1));
        return rows;
    }
};

// The team key of a row named by Changed.
std::string IdOf(const std::string& changed) {
    std::istringstream in(changed);
    std::string table, id;
    in >> table >> id;
    if (id == "+") in >> id;
    return id;
}

std::string Cols(const Row& r, const Strings& columns) {
    std::string out;
    for (const std::string& c : columns) out += (out.empty() ? "" : " ") + c + "=" + (r.count(c) ? r.at(c) : "?");
    return out;
}

TEST_F(SaveStatsTest, ARegulationWinSavedForBothTeamsIntoOneFile) {
    MakeLeague(file("League.mdb"));
    const Snapshot before = Take(file("League.mdb"));
    play(4, 2);
    endGame();
    toSave();
    EXPECT_EQ(app().frmSaveStatsV().Caption, "Save Stats - " + kAway);
    EXPECT_FALSE(app().frmSaveStatsV().cmdSave.Enabled);
    chooseFile(app().frmSaveStatsV(), "League.mdb");
    EXPECT_EQ(app().frmSaveStatsV().lstTeams.items(), Strings{kAway});
    chooseTeam(app().frmSaveStatsV());
    EXPECT_EQ(app().frmSaveStatsV().lblTeam.Caption, kAway);
    save(app().frmSaveStatsV());
    EXPECT_FALSE(app().isLoaded<FrmSaveStatsV>());
    EXPECT_EQ(app().frmSaveStatsH().Caption, "Save Stats - " + kHome);
    EXPECT_EQ(app().state().StatsSaved, 0);
    saveInto(app().frmSaveStatsH(), "League.mdb");
    EXPECT_FALSE(app().isLoaded<FrmSaveStatsH>());

    const Snapshot after = Take(file("League.mdb"));
    Strings changed = Changed(before, after);
    Strings expected = everyRowOfTheGame();
    expected.push_back("RESULTS + " + kAwayId);
    expected.push_back("RESULTS + " + kHomeId);
    std::sort(changed.begin(), changed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changed, expected);

    const Strings team = {"WINS", "LOSSES", "TIES", "AWAYWINS", "HOMEWINS", "HOMELOSSES", "GF", "GA", "FO WON",
                          "FO LOST", "FO%", "PPG", "SHG", "PPCHANCE", "PP%", "PKG", "PKCHANCE", "PK%"};
    EXPECT_EQ(Cols(Find(after, "TEAMSTATS", kAwayId), team),
              "WINS=1 LOSSES=0 TIES=0 AWAYWINS=1 HOMEWINS=0 HOMELOSSES=0 GF=4 GA=2 FO WON=31 FO LOST=27 FO%=0.53 "
              "PPG=1 SHG=1 PPCHANCE=3 PP%=0.33 PKG=1 PKCHANCE=2 PK%=0.5");
    EXPECT_EQ(Cols(Find(after, "TEAMSTATS", kHomeId), team),
              "WINS=0 LOSSES=1 TIES=0 AWAYWINS=0 HOMEWINS=0 HOMELOSSES=1 GF=2 GA=4 FO WON=27 FO LOST=31 FO%=0.47 "
              "PPG=1 SHG=0 PPCHANCE=2 PP%=0.5 PKG=1 PKCHANCE=3 PK%=0.67");
    EXPECT_EQ(Cols(Find(after, "SKATERSTATS", kAwayId, Skater(Side::Away, 1)),
                   {"GAMES", "G", "PPG", "SHG", "AST", "SOG", "GIVE", "TA/INT", "HIT", "BS/WS", "WDS", "PEN", "PIM",
                    "+/-", "PTS", "GAMESINJ"}),
              "GAMES=1 G=2 PPG=1 SHG=0 AST=1 SOG=5 GIVE=1 TA/INT=2 HIT=3 BS/WS=1 WDS=2 PEN=1 PIM=2 +/-=-2 PTS=3 GAMESINJ=0");
    const Strings goalie = {"GAMES", "GA", "SOG", "SVS", "SV%", "GAA", "PEN", "PIM", "AST", "EN", "MIN", "WINS", "LOSSES", "TIES"};
    EXPECT_EQ(Cols(Find(after, "GOALIESTATS", kAwayId, Goalie(Side::Away, 1)), goalie),
              "GAMES=1 GA=2 SOG=30 SVS=28 SV%=0.93 GAA=2.00 PEN=0 PIM=2 AST=1 EN=0 MIN=60 WINS=1 LOSSES=0 TIES=0");
    EXPECT_EQ(Cols(Find(after, "GOALIESTATS", kHomeId, Goalie(Side::Home, 1)), goalie),
              "GAMES=1 GA=4 SOG=30 SVS=26 SV%=0.87 GAA=4.00 PEN=0 PIM=0 AST=0 EN=1 MIN=60 WINS=0 LOSSES=1 TIES=0");
    EXPECT_EQ(results(after), (Strings{"1|at Northfield|W|4-2", "2|Harbor City|L|4-2"}));

    // Back at the end of the game: saved once, and leaving no longer warns.
    FrmGameOver& over = app().frmGameOver();
    EXPECT_TRUE(over.Visible());
    EXPECT_FALSE(over.mnuSaveStats.Enabled);
    EXPECT_EQ(app().state().StatsSaved, 1);
    EXPECT_EQ(app().frmStats().lblStars(1).Caption.empty(), false);
    host.expectMsgBox("Are you sure you want to exit?", ui::vbNo);
    app().dispatch([&] { over.mnuExit.Click(); });
}

TEST_F(SaveStatsTest, ATieGivesBothTeamsATieAndOnlyTheTieGoaliesOne) {
    MakeLeague(file("League.mdb"), {.withResults = true});
    play(2, 2);
    app().state().AwayTieGoalie = Goalie(Side::Away, 2);  // came in at 2-2
    app().state().HomeTieGoalie = Goalie(Side::Home, 1);
    endGame();
    toSave();
    saveBoth("League.mdb", "League.mdb");
    const Snapshot after = Take(file("League.mdb"));
    EXPECT_EQ(Cols(Find(after, "TEAMSTATS", kAwayId), {"WINS", "LOSSES", "TIES", "AWAYTIES", "HOMETIES"}),
              "WINS=0 LOSSES=0 TIES=1 AWAYTIES=1 HOMETIES=0");
    EXPECT_EQ(Cols(Find(after, "TEAMSTATS", kHomeId), {"WINS", "LOSSES", "TIES", "AWAYTIES", "HOMETIES"}),
              "WINS=0 LOSSES=0 TIES=1 AWAYTIES=0 HOMETIES=1");
    EXPECT_EQ(Cols(Find(after, "GOALIESTATS", kAwayId, Goalie(Side::Away, 1)), {"GAMES", "TIES", "WINS", "LOSSES"}),
              "GAMES=1 TIES=0 WINS=0 LOSSES=0");
    EXPECT_EQ(Cols(Find(after, "GOALIESTATS", kAwayId, Goalie(Side::Away, 2)), {"GAMES", "TIES", "MIN", "GAA", "SV%"}),
              "GAMES=0 TIES=1 MIN=0 GAA=0.00 SV%=0");
    EXPECT_EQ(Cols(Find(after, "GOALIESTATS", kHomeId, Goalie(Side::Home, 1)), {"TIES"}), "TIES=1");
    EXPECT_EQ(results(after), (Strings{"1|at Northfield|T|2-2", "2|Harbor City|T|2-2"}));
}

TEST_F(SaveStatsTest, AShootoutIsAWinAndALossWithTheShootoutGoalCounted) {
    MakeLeague(file("League.mdb"));
    play(3, 3);
    app().state().AwayTieGoalie = Goalie(Side::Away, 1);
    app().state().HomeTieGoalie = Goalie(Side::Home, 1);
    finishShootout(Side::Home);
    toSave();
    saveBoth("League.mdb", "League.mdb");
    const Snapshot after = Take(file("League.mdb"));
    EXPECT_EQ(Cols(Find(after, "TEAMSTATS", kHomeId), {"WINS", "HOMEWINS", "TIES", "GF", "GA"}), "WINS=1 HOMEWINS=1 TIES=0 GF=4 GA=3");
    EXPECT_EQ(Cols(Find(after, "TEAMSTATS", kAwayId), {"LOSSES", "AWAYLOSSES", "TIES", "GF", "GA"}),
              "LOSSES=1 AWAYLOSSES=1 TIES=0 GF=3 GA=4");
    EXPECT_EQ(Cols(Find(after, "GOALIESTATS", kHomeId, Goalie(Side::Home, 1)), {"WINS", "LOSSES", "TIES"}), "WINS=1 LOSSES=0 TIES=0");
    // No goalie gets the loss: the last goal left the score level.
    EXPECT_EQ(Cols(Find(after, "GOALIESTATS", kAwayId, Goalie(Side::Away, 1)), {"WINS", "LOSSES", "TIES"}), "WINS=0 LOSSES=0 TIES=0");
    EXPECT_EQ(results(after), (Strings{"1|at Northfield|L|4-3", "2|Harbor City|W|4-3"}));
}

TEST_F(SaveStatsTest, TwoTeamsIntoTwoFilesEachWithoutResults) {
    MakeLeague(file("A.mdb"));
    MakeLeague(file("B.mdb"));
    const Snapshot a0 = Take(file("A.mdb")), b0 = Take(file("B.mdb"));
    play(4, 2);
    endGame();
    toSave();
    saveBoth("A.mdb", "B.mdb");
    const Snapshot a1 = Take(file("A.mdb")), b1 = Take(file("B.mdb"));
    EXPECT_EQ(results(a1), Strings{"1|at Northfield|W|4-2"});
    EXPECT_EQ(results(b1), Strings{"2|Harbor City|L|4-2"});
    for (const std::string& row : Changed(a0, a1)) EXPECT_EQ(IdOf(row), kAwayId) << row;
    for (const std::string& row : Changed(b0, b1)) EXPECT_EQ(IdOf(row), kHomeId) << row;
    EXPECT_EQ(Find(a1, "TEAMSTATS", kHomeId), Find(a0, "TEAMSTATS", kHomeId));
    EXPECT_EQ(Find(b1, "TEAMSTATS", kAwayId), Find(b0, "TEAMSTATS", kAwayId));
}

TEST_F(SaveStatsTest, AResultsTableNamedInOtherLettersIsUsedNotCreatedAgain) {
    MakeLeague(file("League.mdb"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file("League.mdb").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Results (NameID INTEGER PRIMARY KEY, ID TEXT, OPP TEXT, WONLOSS TEXT, SCORE TEXT)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    {
        data::Database check = data::Database::Open(file("League.mdb"));
        EXPECT_TRUE(season::TableExists(check, "RESULTS"));
    }
    play(4, 2);
    endGame();
    toSave();
    saveBoth("League.mdb", "League.mdb");
    EXPECT_EQ(results(Take(file("League.mdb"))).size(), 2u);
}

TEST_F(SaveStatsTest, InjuriesAreCarriedByNameAfterAResetReorderedTheBoxScore) {
    MakeLeague(file("League.mdb"));
    const std::string p1 = Skater(Side::Away, 1), p2 = Skater(Side::Away, 2), p3 = Skater(Side::Away, 3);
    SetCell(file("League.mdb"), "SKATERSTATS", kAwayId, p1, "GAMESINJ", "3");
    SetCell(file("League.mdb"), "SKATERSTATS", kAwayId, p3, "GAMESINJ", "2");
    SetCell(file("League.mdb"), "GOALIESTATS", kAwayId, Goalie(Side::Away, 2), "GAMESINJ", "1");
    play(4, 2);
    // The lineup sheet in shift order, the box score (after a reset) in roster order.
    FrmLineupA& sheet = app().frmLineupA();
    sheet.lblSkater(1).Caption = p3;
    sheet.lblInjury(1).Caption = "3";
    sheet.lblSkater(2).Caption = p2;
    sheet.lblInjury(2).Caption = "4";
    sheet.lblSkater(3).Caption = p1;
    sheet.lblInjury(3).Caption = "0";
    box(Side::Away).txtMin(2).Text = "0";  // did not play
    endGame();
    toSave();
    saveBoth("League.mdb", "League.mdb");
    const Snapshot after = Take(file("League.mdb"));
    EXPECT_EQ(Cols(Find(after, "SKATERSTATS", kAwayId, p1), {"GAMES", "GAMESINJ"}), "GAMES=1 GAMESINJ=2");
    EXPECT_EQ(Cols(Find(after, "SKATERSTATS", kAwayId, p2), {"GAMES", "GAMESINJ"}), "GAMES=0 GAMESINJ=4");
    EXPECT_EQ(Cols(Find(after, "SKATERSTATS", kAwayId, p3), {"GAMES", "GAMESINJ"}), "GAMES=1 GAMESINJ=4");
    EXPECT_EQ(Cols(Find(after, "SKATERSTATS", kAwayId, Skater(Side::Away, 4)), {"GAMESINJ"}), "GAMESINJ=0");
    EXPECT_EQ(Cols(Find(after, "GOALIESTATS", kAwayId, Goalie(Side::Away, 2)), {"GAMES", "GAMESINJ"}), "GAMES=0 GAMESINJ=0");
}

// The fractions round the counts' exact quotient: 23 of 40 is 0.575, a half, so 0.58.
TEST(SeasonFraction, RoundsTheExactQuotientToTwoDecimalsHalfToEven) {
    struct Case {
        double num, den, out;
    } cases[] = {{23, 40, 0.58}, {1, 8, 0.12}, {3, 8, 0.38}, {25, 27, 0.93}, {9, 200, 0.04}, {11, 200, 0.06},
                 {0, 7, 0},      {7, 7, 1},    {2, 3, 0.67}};
    for (const auto& c : cases) EXPECT_EQ(season::Fraction(c.num, c.den), c.out) << c.num << "/" << c.den;

    // Every fraction of a season up to 400 against exact rational rounding: k hundredths
    // is within half a hundredth of num / den, and a tie takes the even k.
    int wrong = 0;
    for (int den = 1; den <= 400; ++den)
        for (int num = 0; num <= den; ++num) {
            const double f = season::Fraction(num, den);
            const long k = std::lround(f * 100);
            const long off = 100L * num - k * den;  // (num / den - k / 100) * 100 * den
            const bool nearest = 2 * std::labs(off) < den || (2 * std::labs(off) == den && k % 2 == 0);
            if (!nearest || f != k / 100.0) {
                if (++wrong <= 5) ADD_FAILURE() << num << "/" << den << " gave " << f;
            }
        }
    EXPECT_EQ(wrong, 0);
}

// The season fractions: halves to the even digit, two decimals; a base of 0 keeps the value.
TEST_F(SaveStatsTest, FractionsRoundToTwoDecimalsAndAZeroBaseKeepsTheOldValue) {
    MakeLeague(file("League.mdb"));
    const std::string f = file("League.mdb");
    SetCell(f, "TEAMSTATS", kAwayId, "", "FO WON", "0");
    SetCell(f, "TEAMSTATS", kHomeId, "", "FO%", "0.41");
    SetCell(f, "TEAMSTATS", kHomeId, "", "PP%", "0.2");
    play(4, 2);
    FrmStats::SideCells a = box(Side::Away), h = box(Side::Home);
    a.lblFOWon.Caption = "1";
    a.lblFOLost.Caption = "7";
    h.lblFOWon.Caption = "0";
    h.lblFOLost.Caption = "0";
    h.lblPP.Caption = "0";
    a.lblSogG(1).Caption = "27";
    a.lblSvs(1).Caption = "25";
    a.lblGa(1).Caption = "3";
    a.txtMinG(1).Text = "3510";
    endGame();
    toSave();
    saveBoth("League.mdb", "League.mdb");
    const Snapshot after = Take(f);
    EXPECT_EQ(Cols(Find(after, "TEAMSTATS", kAwayId), {"FO%"}), "FO%=0.12");
    EXPECT_EQ(Cols(Find(after, "TEAMSTATS", kHomeId), {"FO%", "PP%"}), "FO%=0.41 PP%=0.2");
    EXPECT_EQ(Cols(Find(after, "GOALIESTATS", kAwayId, Goalie(Side::Away, 1)), {"SV%", "MIN", "GAA"}),
              "SV%=0.93 MIN=58.5 GAA=3.08");
}

TEST_F(SaveStatsTest, AnotherFileClickStartsTheChoiceAfresh) {
    MakeLeague(file("League.mdb"));
    MakeLeague(file("Empty.mdb"), {.emptyTeamStats = true});
    const Snapshot empty0 = Take(file("Empty.mdb"));
    play(4, 2);
    endGame();
    toSave();
    SaveStatsWindow& w = app().frmSaveStatsV();
    chooseFile(w, "League.mdb");
    chooseTeam(w);
    EXPECT_TRUE(w.cmdSave.Enabled);
    host.expectMsgBox("No Records Found");
    chooseFile(w, "Empty.mdb");
    EXPECT_EQ(host.boxes().back().title, "Error");
    EXPECT_EQ(w.lstTeams.ListCount(), 0);
    EXPECT_EQ(w.lblTeam.Caption, "");
    EXPECT_FALSE(w.cmdSave.Enabled);
    save(w);  // a press the disabled button cannot get does nothing
    EXPECT_EQ(Take(file("Empty.mdb")), empty0);
    EXPECT_TRUE(w.Visible());
}

TEST_F(SaveStatsTest, AFileWithoutTheTeamListsNothingAndCancelLeadsBack) {
    MakeLeague(file("League.mdb"));
    const std::string f = file("League.mdb");
    play(4, 2);
    app().frmAway().lblID.Caption = "9";
    endGame();
    toSave();
    SaveStatsWindow& w = app().frmSaveStatsV();
    chooseFile(w, "League.mdb");
    EXPECT_EQ(w.lstTeams.ListCount(), 0);
    app().dispatch([&] { w.cmdCancel.press(); });
    FrmGameOver& over = app().frmGameOver();
    EXPECT_TRUE(over.Visible());
    EXPECT_TRUE(over.mnuSaveStats.Enabled);
    EXPECT_EQ(app().state().StatsSaved, 0);

    // The away team saved, the home window cancelled: the next try goes on with the home team.
    app().frmAway().lblID.Caption = kAwayId;
    app().dispatch([&] { over.mnuSaveStats.Click(); });
    saveInto(app().frmSaveStatsV(), "League.mdb");
    app().dispatch([&] { app().frmSaveStatsH().cmdCancel.press(); });
    EXPECT_TRUE(over.mnuSaveStats.Enabled);
    EXPECT_EQ(app().state().StatsSaved, 0);
    app().dispatch([&] { over.mnuSaveStats.Click(); });
    EXPECT_FALSE(app().isLoaded<FrmSaveStatsV>());
    ASSERT_TRUE(app().frmSaveStatsH().Visible());
    saveInto(app().frmSaveStatsH(), "League.mdb");
    EXPECT_EQ(results(Take(f)), (Strings{"1|at Northfield|W|4-2", "2|Harbor City|L|4-2"}));
    EXPECT_EQ(app().state().StatsSaved, 1);
}

TEST_F(SaveStatsTest, ALongOpponentNameIsKeptWhole) {
    MakeLeague(file("League.mdb"));
    play(4, 2);
    const std::string longName = "Northfield Municipal Ice Wolves";
    app().frmHome().lblTeamName(1).Caption = longName;
    endGame();
    toSave();
    saveInto(app().frmSaveStatsV(), "League.mdb");
    EXPECT_EQ(results(Take(file("League.mdb"))), Strings{"1|at " + longName + "|W|4-2"});
}

TEST_F(SaveStatsTest, TheFileTheListShowsIsOpenedWhateverTheCurrentFolder) {
    MakeLeague(file("League.mdb"));
    testing_support::TempFolder elsewhere;
    MakeLeague(elsewhere.file("League.mdb"));
    const Snapshot other = Take(elsewhere.file("League.mdb"));
    play(4, 2);
    endGame();
    toSave();
    const std::string saved = files::CurrentFolder();
    files::SetCurrentFolder(elsewhere.path());
    saveInto(app().frmSaveStatsV(), "League.mdb");
    files::SetCurrentFolder(saved);
    EXPECT_EQ(Take(elsewhere.file("League.mdb")), other);
    EXPECT_EQ(results(Take(file("League.mdb"))).size(), 1u);
}

TEST_F(SaveStatsTest, AFailureHalfWayLeavesTheFileAsItWasAndSaysSo) {
    MakeLeague(file("League.mdb"));
    const Snapshot before = Take(file("League.mdb"));
    play(4, 2);
    endGame();
    toSave();
    SaveStatsWindow& w = app().frmSaveStatsV();
    int rows = 0;
    w.afterRow = [&](const std::string& table) {
        if (++rows == 6) throw data::Error(data::errc::kDiskFull, "The disk is full.", "League.mdb");
        (void)table;
    };
    chooseFile(w, "League.mdb");
    chooseTeam(w);
    host.expectMsgBox("could not be saved into \"League.mdb\": The disk is full.\r\nNothing was changed in that file.");
    save(w);
    EXPECT_EQ(Take(file("League.mdb")), before);
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.cmdSave.Enabled);

    // Tried again, it saves.
    w.afterRow = nullptr;
    save(w);
    EXPECT_TRUE(app().frmSaveStatsH().Visible());
    EXPECT_EQ(results(Take(file("League.mdb"))).size(), 1u);
}

// The save of the game in a child process of its own, killed (SIGKILL) after the row
// killAt of the save is stored, or left to finish when killAt is 0; its wait status.
int SaveInChild(const std::string& path, const season::TeamGame& game, int killAt) {
    const pid_t child = fork();
    if (child == 0) {
        data::Database db = data::Database::Open(path);
        int rows = 0;
        season::AddGame(db, game, [&](const std::string&) {
            if (++rows == killAt) raise(SIGKILL);
        });
        _exit(0);
    }
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return status;
}

TEST_F(SaveStatsTest, ASaveKilledHalfWayLeavesTheFileAllOrNothing) {
    MakeLeague(file("League.mdb"));
    const Snapshot before = Take(file("League.mdb"));
    play(4, 2);
    endGame();
    toSave();
    const season::TeamGame game = app().frmSaveStatsV().teamGame();
    // The team row, a skater row, the RESULTS row: the last before the commit.
    for (int killAt : {1, 10, 24}) {
        const int status = SaveInChild(file("League.mdb"), game, killAt);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << killAt;
        EXPECT_EQ(Take(file("League.mdb")), before) << killAt;
    }
    // A save that runs to its end is there whole.
    const int status = SaveInChild(file("League.mdb"), game, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const Snapshot after = Take(file("League.mdb"));
    EXPECT_EQ(results(after), Strings{"1|at Northfield|W|4-2"});
    EXPECT_EQ(Cols(Find(after, "TEAMSTATS", kAwayId), {"WINS", "GF"}), "WINS=1 GF=4");
}

// The sample league as the program ships it: the game of its first two teams, with their
// own players in the box score, lands in its season tables, RESULTS made on the way.
TEST_F(SaveStatsTest, AGameSavesIntoTheSampleLeague) {
    copyFromProgramFolder("Sample League.mdb");
    const std::string f = file("Sample League.mdb");
    const Snapshot before = Take(f);
    play(4, 2);
    std::map<std::string, std::string> teamName;
    for (const Row& r : before.at("TEAMSTATS")) teamName[r.at("ID")] = r.at("TEAMNAME");
    ASSERT_TRUE(teamName.count(kAwayId) && teamName.count(kHomeId));
    for (Side s : {Side::Away, Side::Home}) {
        const std::string id = s == Side::Away ? kAwayId : kHomeId;
        app().roster(s).lblTeamName(1).Caption = teamName[id];
        int r = 0, g = 0;
        for (const Row& row : before.at("SKATERSTATS"))
            if (row.at("ID") == id && row.at("PLAYER") != "0" && r < kNamedSkaters) box(s).lblName(++r).Caption = row.at("PLAYER");
        for (const Row& row : before.at("GOALIESTATS"))
            if (row.at("ID") == id && row.at("PLAYER") != "0" && g < 2) box(s).lblNameG(++g).Caption = row.at("PLAYER");
        ASSERT_EQ(r, kNamedSkaters);
        ASSERT_EQ(g, 2);
    }
    app().state().WinningGoalie = box(Side::Away).lblNameG(1).Caption;
    app().state().LosingGoalie = box(Side::Home).lblNameG(1).Caption;
    endGame();
    toSave();
    saveBoth("Sample League.mdb", "Sample League.mdb");
    const Snapshot after = Take(f);
    EXPECT_EQ(results(after), (Strings{"1|at " + teamName[kHomeId] + "|W|4-2", "2|" + teamName[kAwayId] + "|L|4-2"}));
    const Row team0 = Find(before, "TEAMSTATS", kAwayId), team1 = Find(after, "TEAMSTATS", kAwayId);
    EXPECT_EQ(std::stod(team1.at("WINS")), std::stod(team0.at("WINS")) + 1);
    EXPECT_EQ(std::stod(team1.at("GF")), std::stod(team0.at("GF")) + 4);
    const std::string first = box(Side::Away).lblName(1).Caption;
    EXPECT_EQ(std::stod(Find(after, "SKATERSTATS", kAwayId, first).at("G")),
              std::stod(Find(before, "SKATERSTATS", kAwayId, first).at("G")) + 2);
    const std::string winner = box(Side::Away).lblNameG(1).Caption;
    EXPECT_EQ(std::stod(Find(after, "GOALIESTATS", kAwayId, winner).at("WINS")),
              std::stod(Find(before, "GOALIESTATS", kAwayId, winner).at("WINS")) + 1);
    // Only the two teams' rows changed.
    for (const std::string& row : Changed(before, after))
        EXPECT_TRUE(IdOf(row) == kAwayId || IdOf(row) == kHomeId) << row;
}

// The team's row gone from the file after it was listed: the save refuses, writing nothing
// (no RESULTS row either), and says so.
TEST_F(SaveStatsTest, ASaveIsRefusedWhenTheTeamsRowIsMissing) {
    MakeLeague(file("League.mdb"));
    play(4, 2);
    endGame();
    toSave();
    SaveStatsWindow& w = app().frmSaveStatsV();
    chooseFile(w, "League.mdb");
    chooseTeam(w);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file("League.mdb").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM TEAMSTATS WHERE ID = 1", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const Snapshot before = Take(file("League.mdb"));
    host.expectMsgBox("holds no TEAMSTATS row for this team (ID 1).\r\nNothing was saved");
    save(w);
    EXPECT_EQ(Take(file("League.mdb")), before);
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(app().isLoaded<FrmSaveStatsH>());
}

}  // namespace
