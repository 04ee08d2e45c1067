// The start of a game: from the main menu on the sample league through both lineup sheets
// to "Drop the Puck!", the game screen it leaves, the opening headers, the options and the
// home anthem; then the first faceoffs of the game on a card file of the test's own.
#include <gtest/gtest.h>

#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/game_log.h"
#include "game/flow/game_start.h"
#include "game/penalties/frm_pen_box.h"
#include "game_fixture.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/frm_load_teams_a.h"
#include "league/frm_load_teams_h.h"
#include "league/selection_driver.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "lineups/sheet_driver.h"
#include "shell/frm_main.h"
#include "shell/frm_settings.h"
#include "services/web_links.h"

namespace {

using game_test::GameTest;
using league_test::ChooseFile;
using league_test::ChooseTeam;
using lineups_test::TypeValidLines;

const std::string kLink = std::string("<CENTER><A HREF=") + weblinks::kWebSite + ">Velquard</A></CENTER><BR>";

class GameStartTest : public GameTest {
protected:
    GameStartTest() {
        copyFromProgramFolder("Sample League.mdb");
        copyFromProgramFolder("sounds");
        writeCards(game_test::CardFile(8));
    }

    enum class Options { None, SoundAndInjuries, Neither };

    // From "New Game" on the main menu to the home sheet with its lines typed in: the first
    // two teams of the sample league, the options chosen in the game options window, or
    // none chosen ("Choose Lineups" straight from the home team selection).
    FrmLineupH& toHomeSheet(Options options) {
        FrmMain& menu = app().frmMain();
        menu.Show();
        menu.mnuNewGame.userClick();
        FrmLoadTeamsA& a = app().frmLoadTeamsA();
        ChooseFile(a, "Sample League.mdb");
        teams = a.lstTeams.items();
        ChooseTeam(a, teams.at(0));
        a.cmdHome.userClick();
        FrmLoadTeamsH& h = app().frmLoadTeamsH();
        ChooseFile(h, "Sample League.mdb");
        ChooseTeam(h, teams.at(1));
        if (options == Options::None) {
            // Out of sight below the window's edge; pressed as another window would.
            app().dispatch([&] { h.cmdLineups.press(); });
        } else {
            h.cmdOptions.userClick();
            FrmSettings& s = app().frmSettings();
            (options == Options::SoundAndInjuries ? s.optSound : s.optNoSound).userClick();
            (options == Options::SoundAndInjuries ? s.optInj : s.optNoInj).userClick();
            s.cmdLineups.userClick();
        }
        FrmLineupA& away = app().frmLineupA();
        TypeValidLines(away);
        away.cmdClose.userClick();
        FrmLineupH& home = app().frmLineupH();
        TypeValidLines(home);
        return home;
    }

    std::string anthem(const std::string& file) const { return folder() + "/sounds/" + file; }

    std::vector<std::string> teams;
};

TEST_F(GameStartTest, DropThePuckPutsBothTeamsOnTheBoardWritesTheHeadersAndPlaysTheHomeAnthem) {
    FrmLineupH& home = toHomeSheet(Options::SoundAndInjuries);
    ASSERT_TRUE(home.Visible());
    const std::string code = app().frmHome().lblSong.Caption;
    ASSERT_TRUE(code == "USA" || code == "Can" || code == "gba") << code;
    FrmGame& g = game();
    ASSERT_FALSE(g.Visible());
    home.cmdClose.userClick();

    // Both sheets hidden and kept as the teams' lines; the game screen shown.
    EXPECT_TRUE(g.Visible());
    EXPECT_FALSE(home.Visible());
    EXPECT_FALSE(app().frmLineupA().Visible());
    EXPECT_TRUE(app().isLoaded<FrmLineupA>());
    EXPECT_TRUE(app().isLoaded<FrmLineupH>());

    // The starters of each sheet at their positions: line 1 and pair 1 as typed, goalie 1.
    for (Side s : {Side::Away, Side::Home}) {
        SCOPED_TRACE(s == Side::Away ? "away" : "home");
        LineupSheet& sheet = app().lineup(s);
        FrmGame::SideCells t = g.side(s);
        const int rows[] = {0, 1, 13, 5, 16, 9};
        for (int p = 1; p <= 5; ++p) EXPECT_EQ(t.lblName(p).Caption, sheet.lblSkater(rows[p]).Caption) << p;
        EXPECT_EQ(t.lblName(6).Caption, sheet.lblGoalie(1).Caption);
        EXPECT_EQ(t.lblName(0).Caption, "");
        // The cards at even strength, as the team loads left them.
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(t.lblEven(p).Caption, "EVEN");
            EXPECT_FALSE(t.lblIce(p).Enabled);
        }
    }
    const std::string away = teams[0], homeName = teams[1];
    EXPECT_EQ(g.lblTeamA(1).Caption, away);
    EXPECT_EQ(g.lblTeamH(1).Caption, homeName);
    EXPECT_EQ(g.fraFCA.Caption, away + " Forecheckers");
    EXPECT_EQ(g.fraFCH.Caption, homeName + " Forecheckers");
    EXPECT_EQ(g.fraPhyA.Caption, away + " Physical Play");
    EXPECT_EQ(g.fraPhyH.Caption, homeName + " Physical Play");

    EXPECT_EQ(app().frmScoreSum().txtCom.Text, away + " vs. " + homeName + "\r\n\r\n1st Period\r\n");
    EXPECT_EQ(app().frmScoreSum().txtCom2.Text, kLink + "<B><CENTER>Rinkora-Scoring Summary</CENTER></B><BR>" +
                                                    "<B><CENTER>" + away + " vs. " + homeName + "</CENTER></B> <BR>\r\n" +
                                                    "<BR>\r\n<B>1st Period</B><BR>\r\n");
    EXPECT_EQ(app().frmPenSum().txtCom.Text, away + " vs. " + homeName + "\r\n\r\n1st Period\r\n");
    EXPECT_EQ(app().frmPenSum().txtCom2.Text, kLink + "<B><CENTER>Rinkora-Penalty Summary</CENTER></B><BR>" +
                                                  "<B><CENTER>" + away + " vs. " + homeName + "</CENTER></B> <BR>\r\n" +
                                                  "<BR>\r\n<B>1st Period</B><BR>\r\n");
    EXPECT_EQ(app().frmEventSum().txtCom.Text, away + " at " + homeName + "\r\n\r\nFirst Period\r\n\r\n");
    for (int k = 0; k <= 1; ++k) {
        EXPECT_EQ(app().frmScoreSum().lblTeamA(k).Caption, away);
        EXPECT_EQ(app().frmScoreSum().lblTeamH(k).Caption, homeName);
    }
    // The summaries and the log wait hidden; the deck waits for the first faceoff.
    for (ui::Form* w : std::initializer_list<ui::Form*>{&app().frmScoreSum(), &app().frmPenSum(), &app().frmEventSum()})
        EXPECT_FALSE(w->Visible()) << w->Caption;
    EXPECT_FALSE(app().isLoaded<FrmFAC>());

    EXPECT_EQ(app().state().SoundOn, 1);
    EXPECT_EQ(app().state().InjuriesOn, 1);
    EXPECT_EQ(host.sounds(), std::vector<std::string>{anthem(code + ".wav")});
}

TEST_F(GameStartTest, AScorelessFirstPeriodFromDropThePuckReadsExactlySoInTheLogAndTheSummary) {
    // The last game left sound and injuries on; this one chose no options, so both menu
    // items are unchecked and the game plays silently and without injuries.
    app().state().SoundOn = 1;
    app().state().InjuriesOn = 1;
    // The game start's line draws take two numbers for each team before the deck shuffles.
    std::vector<double> draws(4, 0.0);
    for (double d : game_test::Draws(game_test::InOrder(8), 8)) draws.push_back(d);
    app().random().script(draws);
    FrmLineupH& home = toHomeSheet(Options::None);
    home.cmdClose.userClick();
    FrmGame& g = game();
    ASSERT_TRUE(g.Visible());
    EXPECT_EQ(app().state().SoundOn, 0);
    EXPECT_EQ(app().state().InjuriesOn, 0);
    EXPECT_TRUE(host.sounds().empty());

    g.cmdFO.userClick();
    EXPECT_EQ(g.lblCom(1).Caption, "FACE OFF");
    EXPECT_EQ(g.lblCom(2).Caption, "c1.Faceoff");
    EXPECT_EQ(g.lblTime(0).Caption, "20:00");
    // Two clock plays as the possession plays will make them: the flip, the clock copy,
    // the log line.
    FrmFAC& deck = app().frmFAC();
    for (const char* play : {"PASS: Kowalski to Ferris", "ICE: Ferris"}) {
        deck.cmdFlip.press();
        g.lblTime(0).Caption = deck.txtClock.Text;
        app().state().EventText = play;
        g.modeSummary();
    }
    g.cmdFO.userClick();
    EXPECT_TRUE(host.sounds().empty());

    // NEXT PERIOD's writes.
    WriteScorelessPeriod(app(), "1");
    WritePeriodHeaders(app(), "2");
    WriteLogPeriod(app(), "2");

    const std::string away = teams[0], homeName = teams[1];
    EXPECT_EQ(app().frmEventSum().txtCom.Text, away + " at " + homeName +
                                                   "\r\n"
                                                   "\r\n"
                                                   "First Period\r\n"
                                                   "\r\n"
                                                   "P-1 20:00 FACE OFF: c1.Faceoff\r\n"
                                                   "P-1 19:40 PASS: Kowalski to Ferris\r\n"
                                                   "P-1 19:20 ICE: Ferris\r\n"
                                                   "P-1 19:20 FACE OFF: c5.Faceoff\r\n"
                                                   "\r\n"
                                                   "Second Period\r\n"
                                                   "\r\n");
    EXPECT_EQ(app().frmScoreSum().txtCom.Text, away + " vs. " + homeName +
                                                   "\r\n"
                                                   "\r\n"
                                                   "1st Period\r\n"
                                                   "\r\n"
                                                   "None\r\n"
                                                   "\r\n"
                                                   "2nd Period\r\n");
    EXPECT_EQ(app().frmPenSum().txtCom.Text, away + " vs. " + homeName + "\r\n\r\n1st Period\r\n\r\n2nd Period\r\n");
    for (int box = 1; box <= 4; ++box) EXPECT_EQ(app().frmEventSum().txtSum(box).ForeColor == ui::vbRed, box == 4) << box;
}

TEST_F(GameStartTest, AHomeSheetThatFailsBothChecksSaysSoTwiceAndStartsNothing) {
    FrmLineupH& home = toHomeSheet(Options::SoundAndInjuries);
    lineups_test::Erase(lineups_test::Box(home, lineup::LWEven, 1));
    lineups_test::Erase(home.txtG(1));
    const std::string frame = game().fraFCA.Caption;
    const GameState options = app().state();
    host.expectMsgBox("Lines are inputted incorrectly, please fix!");
    host.expectMsgBox("Please select a goalie!");
    home.cmdClose.userClick();
    EXPECT_EQ(host.pendingScripts(), 0u);
    EXPECT_TRUE(home.Visible());
    EXPECT_FALSE(game().Visible());
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(game().lblNameHome(p).Caption, "") << p;
    EXPECT_EQ(game().lblTeamA(1).Caption, "");
    EXPECT_EQ(game().fraFCA.Caption, frame);
    EXPECT_FALSE(app().isLoaded<FrmScoreSum>());
    EXPECT_FALSE(app().isLoaded<FrmEventSum>());
    EXPECT_TRUE(app().state() == options);
    EXPECT_TRUE(host.sounds().empty());
}

// Nobody penalised in the game before waits into this one, nor counts as serving a
// misconduct there.
TEST_F(GameStartTest, AGameStartsWithNoPenaltyOfTheGameBefore) {
    GameState& s = app().state();
    s.AwayMisconduct1 = "J. Brandt", s.HomeMisconduct3 = "K. Sato";
    app().frmPenBox().lblPenBoxH(2).Caption = "E. Quinn";
    app().frmPenBox().lblPenTimeH(2).Caption = "4:00";
    app().dispatch([&] { DropThePuck(app()); });
    EXPECT_EQ(s.AwayMisconduct1 + s.AwayMisconduct2 + s.AwayMisconduct3, "");
    EXPECT_EQ(s.HomeMisconduct1 + s.HomeMisconduct2 + s.HomeMisconduct3, "");
    EXPECT_EQ(app().frmPenBox().lblPenBoxH(2).Caption + app().frmPenBox().lblPenTimeH(2).Caption, "");
}

// The anthem of the home team's code, matched exactly, and only with sound on.
TEST_F(GameStartTest, TheHomeAnthemPlaysForItsExactCodeWithSoundOn) {
    struct Case {
        const char* code;
        bool sound;
        const char* file;  // "" plays nothing
    };
    const Case cases[] = {
        {"USA", true, "USA.wav"}, {"Can", true, "Can.wav"}, {"gba", true, "gba.wav"}, {"can", true, ""},
        {"USA ", true, ""},       {"", true, ""},           {"Can", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.code + "\"");
        app().frmHome().lblSong.Caption = c.code;
        game().mnuSound.Checked = c.sound;
        const size_t before = host.sounds().size();
        app().dispatch([&] { DropThePuck(app()); });
        std::vector<std::string> played(host.sounds().begin() + static_cast<long>(before), host.sounds().end());
        if (*c.file) EXPECT_EQ(played, std::vector<std::string>{anthem(c.file)});
        else EXPECT_TRUE(played.empty());
        EXPECT_EQ(app().state().SoundOn, c.sound ? 1 : 0);
    }
    // An empty team name stands as it is in the frames' captions.
    EXPECT_EQ(game().fraFCA.Caption, " Forecheckers");
    EXPECT_EQ(game().fraPhyH.Caption, " Physical Play");
}

}  // namespace
