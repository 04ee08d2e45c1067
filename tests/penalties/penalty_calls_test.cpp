// The minor, major and misconduct calls of one stoppage on a deck of known cards: the
// penalty summary's lines, the game log, the penalty minutes, the box times, the pop-up,
// the prompts and the cards dealt; the names of the penalties and the refused calls.
#include <gtest/gtest.h>

#include "game/flow/board_colors.h"
#include "game/goals/frm_pen.h"
#include "game/penalties/frm_injury.h"
#include "penalties_fixture.h"

namespace {

using penalties_test::PenaltiesTest;

// Adds two readers used by the calls: the front card's number and whether a team's INJ cells are
// all lit.
class PenaltyCallTest : public PenaltiesTest {
protected:
    // The FAC form's card number moves on each deal, so comparing it before and after a call tells
    // whether that call dealt.
    std::string front() { return app().frmFAC().txtNum.Text; }
    // True only when cells 1 to 6 all have the click-next background and button-text foreground;
    // cell 0 is not looked at.
    bool allLit(ui::Array<ui::Label>& cells) {
        for (int p = 1; p <= 6; ++p)
            if (cells(p).BackColor != ClickNextColor || cells(p).ForeColor != ButtonTextColor) return false;
        return true;
    }
};

TEST_F(PenaltyCallTest, OneStoppageCheckMinorMajorMisconductAndASecondMajor) {
    // Deal 1 (the check) shows card 3 with card 1's back; the chart deals card 4, the
    // minor card 5, the first major card 6 (card 5's back), the second major card 7.
    FrmGame& g = startPenaltyGame({{1, {{"Minor", "Hooking INJ?"}}},
                                   {3, {{"Penalty", "12 Possible penalty"}, {"PassTo1", "C"}}},
                                   {4, {{"Penalty", "27 Possible penalty"}}},
                                   {5, {{"Major", "Roughing (1)"}}},
                                   {6, {{"Major", "Spearing INJ?"}}}});
    GameState& st = app().state();
    // With injuries on, a call whose card text has INJ? raises the injury prompt and opens the
    // chart.
    st.InjuriesOn = 1;
    // The check's number, the stoppage's seconds (11), the second major's name (Kneeing).
    app().random().script({0.25, 0.5, 0.5});

    // The check on away player 2 (T. Lindqvist) is deal 1, which puts card 3 in front and card 1
    // on the back.
    g.lblPenAway(2).userClick();
    ASSERT_EQ(g.lblCom(2).Caption, "12 Possible penalty");

    host.expectMsgBox("Possible Injury");
    // The minor reads card 1's back text "Hooking INJ?". The chart opens first and deals card 4,
    // then the minor deals card 5, so the front reads 5.
    g.lblMinAway(2).userClick();
    EXPECT_EQ(host.boxes().back().title, "Check for Injury");
    FrmInjury& chart = app().frmInjury();
    EXPECT_TRUE(chart.Visible());
    EXPECT_EQ(chart.lblNumber.Caption, "27") << "the chart dealt card 4";
    EXPECT_EQ(front(), "5") << "the minor dealt after the chart";
    EXPECT_TRUE(allLit(g.lblInjHome)) << "the other team's INJ ratings";
    EXPECT_EQ(app().frmPen().Caption, "Harbor City Penalty");
    EXPECT_EQ(app().frmPen().lblPen.Caption, "Minor - T. Lindqvist (Hooking INJ?)");
    EXPECT_EQ(g.lblAction(1).Caption, "MINOR PENALTY");
    EXPECT_EQ(g.lblCom(1).Caption, "PENALTY");
    EXPECT_EQ(g.lblCom(2).Caption, "12 Possible penalty") << "the check's lines stay";
    EXPECT_EQ(g.lblMajRateA(2).BackColor, ClickNextColor) << "no call clears the highlights";

    host.expectMsgBox("Possible Misconduct ");
    // This major reads card 5's "Roughing (1)". The "(1)" brings the misconduct prompt, enables
    // Okafor's MIS label and lights his ratings, while the penalty name loses the "(1)".
    g.lblMajAway(3).userClick();
    EXPECT_EQ(host.boxes().back().title, "Check for Misconduct");
    EXPECT_EQ(front(), "6");
    EXPECT_EQ(app().frmPen().lblPen.Caption,
              "Major - M. Okafor (Roughing)" + std::string(18, ' ') + "Possible Misconduct (1)");
    EXPECT_TRUE(g.lblMisAway(3).Enabled);
    EXPECT_EQ(g.lblMisRateA(3).BackColor, ClickNextColor);
    EXPECT_EQ(g.lblPenRateA(3).BackColor, ClickNextColor);

    // The misconduct keeps the front card at 6, clears the three comment lines, disables the label
    // again and fills the first away misconduct cell.
    g.lblMisAway(3).userClick();
    EXPECT_EQ(front(), "6") << "a misconduct deals no card";
    EXPECT_EQ(app().frmPen().lblPen.Caption, "Misconduct - M. Okafor");
    EXPECT_EQ(app().frmPen().picPen.Picture, app().frmPen().imgMisconduct.Picture);
    EXPECT_EQ(g.lblCom(1).Caption + g.lblCom(2).Caption + g.lblCom(3).Caption, "");
    EXPECT_EQ(g.lblAction(1).Caption, "MISCONDUCT PENALTY");
    EXPECT_FALSE(g.lblMisAway(3).Enabled);
    EXPECT_EQ(g.lblMisAway(3).BackColor, ClickNextColor);
    EXPECT_EQ(st.AwayMisconduct1, "M. Okafor");

    // A second major of the stoppage is named by chance, whatever its card says.
    host.expectMsgBox("Possible Injury");
    // The deal shows card 7 with card 6's "Spearing INJ?" on the back. Its INJ? still raises the
    // injury prompt, but the name comes from the scripted draw 0.5 and is kept in MajorName.
    g.lblMajHome(4).userClick();
    EXPECT_EQ(front(), "7");
    EXPECT_EQ(chart.lblNumber.Caption, "27") << "an open chart deals nothing";
    EXPECT_TRUE(allLit(g.lblInjAway));
    EXPECT_EQ(app().frmPen().Caption, "Northfield Penalty");
    EXPECT_EQ(app().frmPen().lblPen.Caption, "Major - E. Quinn (Kneeing)");
    EXPECT_EQ(st.MajorName, "Kneeing");

    // Every summary line carries the stoppage's 0:11 and the name without its ending; the
    // misconduct is its own 10-minute line.
    EXPECT_TRUE(penalties().ends_with("Harbor City       0:11      T. Lindqvist      2 MIN (Hooking)\r\n"
                           "Harbor City       0:11      M. Okafor      5 MIN (Roughing)\r\n"
                           "Harbor City       0:11      M. Okafor      10 MIN (Misconduct)\r\n"
                                      "Northfield       0:11      E. Quinn      5 MIN (Kneeing)\r\n"))
        << penalties();
    EXPECT_TRUE(penaltiesHtml().ends_with("Harbor City-0:11-T. Lindqvist-2 MIN (Hooking)<BR>\r\n"
                                          "Harbor City-0:11-M. Okafor-5 MIN (Roughing)<BR>\r\n"
                                          "Harbor City-0:11-M. Okafor-10 MIN (Misconduct)<BR>\r\n"
                                          "Northfield-0:11-E. Quinn-5 MIN (Kneeing)<BR>\r\n"));
    // The log uses the period clock, still at 20:00. It keeps the minor's card text whole, INJ?
    // included, while the major's entry shows only the name.
    EXPECT_TRUE(log().ends_with("P-1 20:00 Harbor City: PENALTY CHECK T. Lindqvist\r\n"
                                "P-1 20:00 Harbor City: MINOR PENALTY T. Lindqvist (Hooking INJ?)\r\n"
                                "P-1 20:00 Harbor City: MAJOR PENALTY M. Okafor (Roughing)\r\n"
                                "P-1 20:00 Harbor City: MISCONDUCT PENALTY M. Okafor\r\n"
                                "P-1 20:00 Northfield: MAJOR PENALTY E. Quinn (Kneeing)\r\n"))
        << log();
    // Away has 2 + 5 + 10 = 17 minutes; home has the one 5-minute major.
    EXPECT_EQ(g.lblPIMA(1).Caption, "17");
    EXPECT_EQ(g.lblPIMH(1).Caption, "5");
    // Okafor's stats row shows two penalties and 5 + 10 = 15 minutes.
    EXPECT_EQ(app().frmStats().lblPenAway(3).Caption, "2");
    EXPECT_EQ(app().frmStats().lblPimAway(3).Caption, "15");
    // Okafor's major and misconduct share one slot: 5:00 + 10:00 = 15:00.
    EXPECT_EQ(slots(Side::Away), "T. Lindqvist 2:00, M. Okafor 15:00, - | -, -, -");
    EXPECT_EQ(slots(Side::Home), "E. Quinn 5:00, -, - | -, -, -");
    EXPECT_EQ(st.PenaltyPending, 1);
    EXPECT_EQ(app().frmFAC().txtClock.Text, "20:00");
    expectSoundBoxes();

    // The faceoff ends the stoppage: the next major is the card's again.
    st.EventTimeTaken = 0;
    st.MajorName = "";
    app().random().script({0.0});
    host.alwaysAnswer("Possible", ui::vbOK);
    g.lblMajHome(5).userClick();
    EXPECT_TRUE(penalties().ends_with("Northfield       0:01      L. Fischer      5 MIN (c7.Major)\r\n"));
}

TEST_F(PenaltyCallTest, ADoubleMinorIsFourMinutesAndOnePenaltyForAGoalieToo) {
    FrmGame& g = startPenaltyGame();
    // Two blanks between DOUBLE and MINOR make the call a double minor.
    g.lblCom(2).Caption = "31 Possible DOUBLE  MINOR";
    app().frmFAC().txtMinor.Text = "Holding";
    g.lblMinHome(6).userClick();
    // It is one penalty of 4 minutes, with the double noted after the name; the log still says
    // MINOR.
    EXPECT_TRUE(penalties().ends_with("      B. Ostrowski      4 MIN (Holding) (Double Minor)\r\n"));
    EXPECT_TRUE(penaltiesHtml().ends_with("-B. Ostrowski-4 MIN (Holding) (Double Minor)<BR>\r\n"));
    EXPECT_EQ(app().frmPen().lblPen.Caption, "Double Minor - B. Ostrowski (Holding)");
    EXPECT_TRUE(log().ends_with(": MINOR PENALTY B. Ostrowski (Holding)\r\n"));
    // Home position 6 is the goalie, so the goalie stats row counts the penalty.
    EXPECT_EQ(app().frmStats().lblPenGHome(1).Caption, "1");
    EXPECT_EQ(app().frmStats().lblPimGHome(1).Caption, "4");
    EXPECT_EQ(g.lblPIMH(1).Caption, "4");
    EXPECT_EQ(slots(Side::Home), "B. Ostrowski 4:00, -, - | -, -, -");

    // One blank between the words is a plain minor.
    g.lblCom(2).Caption = "31 Possible DOUBLE MINOR";
    app().frmFAC().txtMinor.Text = "Holding";
    g.lblMinAway(1).userClick();
    EXPECT_EQ(slots(Side::Away), "D. Varga 2:00, -, - | -, -, -");
    EXPECT_EQ(app().frmPen().lblPen.Caption, "Minor - D. Varga (Holding)");
}

TEST_F(PenaltyCallTest, PenaltyNamesLoseTheirEndingNotTheirLetters) {
    const struct {
        const char* card;
        const char* name;
    } cases[] = {
        {"Interference INJ?", "Interference"}, {"Hooking INJ?", "Hooking"}, {"Tripping INJ?", "Tripping"},
        {"Fighting (1)", "Fighting"},          {"Spearing (1)", "Spearing"}, {"Roughing", "Roughing"},
        {"Boarding)", "Boarding"},             {"", ""},
    };
    // Per these cases, " INJ?", " (1)" and a closing parenthesis come off; a name with none of
    // them, or an empty one, stays as it is.
    for (const auto& c : cases) EXPECT_EQ(penalties::PenaltyName(c.card), c.name) << c.card;

    FrmGame& g = startPenaltyGame();
    app().frmFAC().txtMinor.Text = "Interference INJ?";
    // With injuries off, INJ? opens nothing; the pop-up shows the full text and the summary shows
    // the trimmed name.
    g.lblMinAway(4).userClick();
    EXPECT_TRUE(penalties().ends_with("J. Brandt      2 MIN (Interference)\r\n"));
    EXPECT_EQ(app().frmPen().lblPen.Caption, "Minor - J. Brandt (Interference INJ?)");
    EXPECT_FALSE(app().isLoaded<FrmInjury>()) << "injuries are off";
}

TEST_F(PenaltyCallTest, AFightMakesEveryMajorOfTheStoppageAFight) {
    // The majors read cards 1, 3 and 4 (each deal's back).
    FrmGame& g = startPenaltyGame(
        {{1, {{"Major", "Fighting (1)"}}}, {3, {{"Major", "Charging"}}}, {4, {{"Major", "Roughing (1)"}}}});
    host.alwaysAnswer("Possible Misconduct ", ui::vbOK);
    // The first major reads card 1's "Fighting (1)". The next two read "Charging" and "Roughing
    // (1)", yet both are written as fights.
    g.lblMajAway(1).userClick();
    g.lblMajHome(1).userClick();
    // Home 6 is the goalie, and his major enables none of the home MIS labels.
    g.lblMajHome(6).userClick();
    EXPECT_EQ(game_test::Count(penalties(), "5 MIN (Fighting)"), 3u);
    EXPECT_EQ(slots(Side::Home), "A. Moreau 5:00, B. Ostrowski 5:00, - | -, -, -");
    EXPECT_TRUE(g.lblMisAway(1).Enabled);
    for (int p = 0; p <= 5; ++p) EXPECT_FALSE(g.lblMisHome(p).Enabled) << "the goalie's major opens no MIS label";
    // A major and then a minor on one player: the times add up in his slot.
    app().frmFAC().txtMinor.Text = "Holding";
    // The minor adds 2:00 to Varga's 5:00 in his slot, and the misconduct then adds another 10:00,
    // giving 17:00.
    g.lblMinAway(1).userClick();
    EXPECT_EQ(slots(Side::Away), "D. Varga 7:00, -, - | -, -, -");
    g.lblMisAway(1).userClick();
    EXPECT_EQ(slots(Side::Away), "D. Varga 17:00, -, - | -, -, -");
}

TEST_F(PenaltyCallTest, AMisconductAddsTenMinutesToHisOwnTeamsSlotWhateverItsTime) {
    FrmGame& g = startPenaltyGame();
    GameState& st = app().state();
    // EventTime is the time the summary line shows.
    st.EventTime = "4:07";
    put(board(Side::Away, 2), "K. Sato", "2:00");  // a namesake on the other team
    put(board(Side::Home, 1), "K. Sato", "1:40");
    g.lblMisHome(2).Enabled = true;
    // Only the home slot named K. Sato gets the 10 minutes: 1:40 becomes 11:40, and the away
    // namesake stays at 2:00.
    g.lblMisHome(2).userClick();
    EXPECT_EQ(slots(Side::Home), "K. Sato 11:40, -, - | -, -, -");
    EXPECT_EQ(slots(Side::Away), "-, K. Sato 2:00, - | -, -, -");
    EXPECT_EQ(st.HomeMisconduct1, "K. Sato");
    EXPECT_TRUE(penalties().ends_with("Northfield       4:07      K. Sato      10 MIN (Misconduct)\r\n"));
    EXPECT_EQ(app().frmStats().lblPimHome(2).Caption, "10");
    // A second misconduct: a second cell, ten minutes more again.
    g.lblMisHome(2).Enabled = true;
    // The first misconduct cell is taken, so the second holds the name. The slot goes to 21:40 and
    // his stats count two penalties.
    g.lblMisHome(2).userClick();
    EXPECT_EQ(st.HomeMisconduct2, "K. Sato");
    EXPECT_EQ(slots(Side::Home), "K. Sato 21:40, -, - | -, -, -");
    EXPECT_EQ(app().frmStats().lblPenHome(2).Caption, "2");
}

// A player who waits because his team's three slots are taken serves his misconduct all
// the same: the ten minutes go with him when he moves up to the board.
TEST_F(PenaltyCallTest, AMisconductOfAWaitingPlayerGoesWithHimToTheBoard) {
    FrmGame& g = startPenaltyGame();
    for (int k = 1; k <= 3; ++k) put(board(Side::Home, k), "Boxed " + std::to_string(k), "2:00");
    put(waiting(Side::Home, 1), "K. Sato", "5:00");
    g.lblMisHome(2).Enabled = true;
    // The board is full, so the misconduct goes onto his waiting slot: 5:00 + 10:00 = 15:00.
    g.lblMisHome(2).userClick();
    EXPECT_EQ(slots(Side::Home), "Boxed 1 2:00, Boxed 2 2:00, Boxed 3 2:00 | K. Sato 15:00, -, -");
    // With all three board slots named, the refill moves nothing.
    penalties::BoxRefill(app(), Side::Home);
    // Clearing only the name frees slot 2. The refill puts Sato there with his 15:00, over the
    // 2:00 left behind, and empties his waiting slot.
    board(Side::Home, 2).name.Caption = "";
    penalties::BoxRefill(app(), Side::Home);
    EXPECT_EQ(slots(Side::Home), "Boxed 1 2:00, K. Sato 15:00, Boxed 3 2:00 | -, -, -");
}

TEST_F(PenaltyCallTest, ACallOnAVacantPositionIsRefused) {
    FrmGame& g = startPenaltyGame();
    // A blank name makes away position 3 vacant.
    g.lblNameAway(3).Caption = "";
    const std::string logBefore = log();
    const std::string front = this->front();
    // Neither a minor nor a major goes through on the vacant position, and the call on position 0
    // is refused as well.
    g.lblMinAway(3).userClick();
    g.lblMajAway(3).userClick();
    g.lblMinAway(0).userClick();
    // Refused calls log nothing, deal nothing, write no summary line, fill no slot and leave no
    // penalty pending.
    EXPECT_EQ(log(), logBefore);
    EXPECT_EQ(this->front(), front);
    EXPECT_EQ(penalties().find("MIN ("), std::string::npos);
    EXPECT_EQ(slots(Side::Away), "-, -, - | -, -, -");
    EXPECT_EQ(app().state().PenaltyPending, 0);
}

}  // namespace
