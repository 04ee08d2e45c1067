// The game screen's load step: the 18 module variables of a new game, the design state it
// leaves, and every other module variable carried over from the game before.
#include <gtest/gtest.h>

#include "game/flow/board_colors.h"
#include "game_fixture.h"

namespace {

using game_test::GameTest;

// Every module variable with a value of its own, as a finished game may leave them.
GameState Played() {
    // Every field gets a value of its own; each field the load resets is given a value other than
    // the one the load writes. A load that misses a reset, or resets a field it should keep, then
    // fails the whole-state comparison.
    GameState s;
    s.SoundOn = 1;
    s.InjuriesOn = 1;
    s.AwayPPUnit = 2, s.HomePPUnit = 1, s.AwayPKUnit = 1, s.HomePKUnit = 2;
    s.AwayPPCounted = 1, s.HomePPCounted = 1, s.AwaySHCounted = 1, s.HomeSHCounted = 1;
    // The value 0 differs from the 2 a load writes, which also lets the test tell a second load
    // from no load at all.
    s.SummaryLineState = 0;
    s.AwayForLine = 4, s.AwayDefPair = 3, s.HomeForLine = 5, s.HomeDefPair = 6;
    s.LineOnIce = 1;
    s.EventText = "GOAL", s.EventTime = "12:20";
    s.EventTimeTaken = 1;
    s.EventRingIndex = 9;
    s.PenaltyPending = 1;
    s.ReportPrinted = 1;
    s.FaceoffPending = 1;
    s.PenaltyShot = 1, s.BreakawayShot = 1;
    s.ShotColumn = 4;
    s.LateClock = 1;
    s.MajorName = "Fighting", s.MinorName = "Hooking", s.MisconductName = "K. Sato";
    s.AwayMisconduct1 = "a1", s.AwayMisconduct2 = "a2", s.AwayMisconduct3 = "a3";
    s.HomeMisconduct1 = "h1", s.HomeMisconduct2 = "h2", s.HomeMisconduct3 = "h3";
    s.WinningGoalie = "W", s.LosingGoalie = "L", s.AwayTieGoalie = "AT", s.HomeTieGoalie = "HT";
    s.AwayPrevGoalie = "AP", s.HomePrevGoalie = "HP", s.AwayPulledGoalie = "APG", s.HomePulledGoalie = "HPG";
    // The shootout shooters and the attempt count get distinct numbers, so a swap or a reset among
    // them would show in the comparison.
    s.AwayShooterSO1 = 31, s.AwayShooterSO2 = 32, s.AwayShooterSO3 = 33;
    s.HomeShooterSO1 = 41, s.HomeShooterSO2 = 42, s.HomeShooterSO3 = 43;
    s.ShootoutAttempt = 5;
    s.ReportKind = 3, s.StatsSaved = 1;
    return s;
}

class LoadStepTest : public GameTest {};

TEST_F(LoadStepTest, ALoadResetsExactlyItsEighteenVariablesAndLeavesTheRestAsTheLastGameLeftThem) {
    // The second round loads again after Unload, showing that a reloaded screen resets the same
    // fields again.
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE(game);
        app().state() = Played();
        GameState expected = Played();
        // There are eighteen reset fields: SummaryLineState becomes 2, LineOnIce 0, the four line
        // and pair numbers 1, and EventTimeTaken, ReportPrinted, the four units, the four
        // counters, EventRingIndex and PenaltyPending all become 0.
        expected.SummaryLineState = 2;
        expected.LineOnIce = 0;
        expected.AwayForLine = expected.AwayDefPair = expected.HomeForLine = expected.HomeDefPair = 1;
        expected.EventTimeTaken = 0;
        expected.ReportPrinted = 0;
        expected.AwayPPUnit = expected.HomePPUnit = expected.AwayPKUnit = expected.HomePKUnit = 0;
        expected.AwayPPCounted = expected.HomePPCounted = expected.AwaySHCounted = expected.HomeSHCounted = 0;
        expected.EventRingIndex = 0;
        expected.PenaltyPending = 0;
        // The first frmGame() call after Unload, or at the start, is the load.
        app().frmGame();
        EXPECT_TRUE(app().state() == expected);
        // SoundOn, a misconduct cell and a pulled goalie are checked by name as samples of the
        // carried fields that the whole-state comparison also covers.
        EXPECT_EQ(app().state().SoundOn, 1);
        EXPECT_EQ(app().state().AwayMisconduct2, "a2");
        EXPECT_EQ(app().state().HomePulledGoalie, "HPG");
        // Touching the loaded screen again is no new load.
        app().state().SummaryLineState = 0;
        // The screen is already loaded, so this call runs no load step and SummaryLineState keeps
        // the 0 just written.
        app().frmGame();
        EXPECT_EQ(app().state().SummaryLineState, 0);
        game_test::GameTest::game().Unload();
    }
}

TEST_F(LoadStepTest, FromOneGameToTheNextThePerGamePartStartsAfreshAndTheOptionsAndTheRestCarry) {
    const GameState played = Played();
    // The game is loaded before the played state is written. That way the state seen at Unload is
    // what a game leaves, not what a load has just reset.
    game();
    app().state() = played;
    game().Unload();
    // This call loads the next game after the Unload.
    game();
    const GameState& s = app().state();
    // The whole per-game part equals a default GameValues, field by field.
    EXPECT_TRUE(s.game() == GameValues{});
    EXPECT_TRUE(s.options() == played.options());
    // The end of a game takes its goalies of record and, with the penalty boxes, its
    // misconduct cells; everything else carries into the next game.
    CarriedValues carried = played.carried();
    carried.WinningGoalie = carried.LosingGoalie = carried.AwayTieGoalie = carried.HomeTieGoalie = "";
    carried.AwayMisconduct1 = carried.AwayMisconduct2 = carried.AwayMisconduct3 = "";
    carried.HomeMisconduct1 = carried.HomeMisconduct2 = carried.HomeMisconduct3 = "";
    EXPECT_TRUE(s.carried() == carried);
}

// The three cells changed before the Unload show that the reload writes the design state back into
// the same form object.
TEST_F(LoadStepTest, ALoadSetsUpTheScreenOfANewGame) {
    FrmGame& g = game();
    g.lblGAway(1).Caption = "3";
    g.optFC0A.Value = true;
    g.lblCom(2).Caption = "Takeaway if LD";
    g.Unload();
    FrmGame& fresh = game();
    // The reload hands back the very same form object.
    EXPECT_EQ(&fresh, &g);
    EXPECT_TRUE(fresh.CloseCommandRemoved);
    EXPECT_FALSE(fresh.Visible());
    // Forechecker option 2 and medium physical play are chosen on both sides; the other away
    // options are cleared, including optFC0A, which was set before the Unload.
    for (ui::OptionButton* o : {&g.optFC2A, &g.optFC2H, &g.optMedA, &g.optMedH}) EXPECT_TRUE(o->Value) << o->Name;
    for (ui::OptionButton* o : {&g.optFC0A, &g.optFC1A, &g.optFC3A, &g.optLowA, &g.optHighA}) EXPECT_FALSE(o->Value) << o->Name;
    EXPECT_TRUE(g.lblForA(4).Visible);
    EXPECT_TRUE(g.lblForH(4).Visible);
    for (ui::Label* l : {&g.lblGAway(1), &g.lblGHome(1), &g.lblSOGA(1), &g.lblSOGH(1), &g.lblPIMA(1), &g.lblPIMH(1)})
        EXPECT_EQ(l->Caption, "0") << l->displayName();
    EXPECT_EQ(g.lblPeriod(0).Caption, "1");
    EXPECT_EQ(g.lblTime(0).Caption, "20:00");
    for (ui::Label* l : {&g.lblForA(1), &g.lblDefA(1), &g.lblForH(1), &g.lblDefH(1)}) EXPECT_EQ(l->BackColor, CurrentLineColor);
    for (ui::Label* l : {&g.lblForA(2), &g.lblDefA(3), &g.lblPPForH(1), &g.lblPKDefA(2)}) EXPECT_EQ(l->BackColor, SelectorRestColor);
    EXPECT_EQ(g.lblCom(1).Caption, "FACE OFF");
    EXPECT_EQ(g.lblCom(2).Caption, "");
    EXPECT_EQ(g.lblCom(3).Caption, "");
    // Index 0 is unused so that k, from 1 to 5, reads its panel's left edge directly. The away
    // panels sit at top 10 and the home panels at top 5610, both in twips.
    const double panelLeft[] = {0, 10, 2340, 4670, 6990, 9310};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(g.ImgAwaySH(k).Visible);
        EXPECT_FALSE(g.ImgHomeSH(k).Visible);
        EXPECT_EQ(g.ImgAwaySH(k).Left, panelLeft[k]);
        EXPECT_EQ(g.ImgHomeSH(k).Left, panelLeft[k]);
        EXPECT_EQ(g.ImgAwaySH(k).Top, 10);
        EXPECT_EQ(g.ImgHomeSH(k).Top, 5610);
    }
    EXPECT_FALSE(g.imgLines.Visible);
    // The lines image and the extra-skater frames are hidden but placed at fixed twips, ready for
    // when a play shows them.
    EXPECT_EQ(g.imgLines.Left, 8370);
    EXPECT_EQ(g.imgLines.Top, 3840);
    EXPECT_FALSE(g.fraExtraSkaterA.Visible);
    EXPECT_FALSE(g.fraExtraSkaterH.Visible);
    EXPECT_EQ(g.fraExtraSkaterA.Left, 11630);
    EXPECT_EQ(g.fraExtraSkaterA.Top, 0);
    EXPECT_EQ(g.fraExtraSkaterH.Top, 5580);
}

}  // namespace
