// The penalty shot: "AST / MAJ" after a giveaway whose card asks "Penalty Shot?", the
// threshold line, the shot and the penalty-shot goal that takes no assists.
#include <gtest/gtest.h>

#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "game/goals/goals.h"
#include "goals_fixture.h"

namespace goals_test {
namespace {

class PenaltyShotTest : public GoalsTest {
protected:
    // What the giveaway leaves when its card asks for a penalty shot.
    void giveawayBy(const std::string& player) {
        FrmGame& g = game();
        g.lblCom(1).Caption = "c9.Break";
        g.lblCom(2).Caption = "Press AST/MAJ";
        g.lblCom(3).Caption = "Penalty Shot?";
        g.lblAction(1).Caption = "GIVEAWAY";
        g.lblAction(2).Caption = player;
    }
    void astMaj() { game().cmdAstMaj.userClick(); }
};

TEST_F(PenaltyShotTest, FromTheGiveawaysPromptToThePenaltyShotGoalAndTheFaceoffAfterIt) {
    // The first deal after the shuffle shows card 1's back, the second card 3's.
    deck({"C (7)", "a2", "RW (12)", "a4", "a5", "a6", "a7", "a8"});
    FrmGame& g = game();
    giveawayBy("K. Sato");
    const std::string logBefore = log();
    astMaj();
    EXPECT_EQ(st().PenaltyShot, 1);
    EXPECT_EQ(g.lblCom(1).Caption, "If PEN >= 7 Penalty Shot");
    EXPECT_EQ(g.lblCom(2).Caption, "If PS then SH5 otherwise FO");
    EXPECT_EQ(g.lblCom(3).Caption, "Penalty Shot?");
    EXPECT_EQ(g.lblPenRateH(2).BackColor, ClickNextColor);
    EXPECT_EQ(g.lblPenRateA(2).BackColor, RestColor);
    EXPECT_EQ(log(), logBefore);

    // Pressed again while the prompt stands: a new card, a new threshold, two digits.
    astMaj();
    EXPECT_EQ(g.lblCom(1).Caption, "If PEN >= 12 Penalty Shot");

    // The away centre takes it from column 5: his breakaway widens the goal range, and the
    // home goalie's column 5 is lit for the result. It goes in.
    g.side(Side::Away).lblSH5(3).userClick();
    ASSERT_EQ(g.lblAction(2).Caption, "M. Okafor");
    EXPECT_EQ(g.lblGoalRateH(5).BackColor, ClickNextColor);
    EXPECT_EQ(g.lblGoalRateA(5).BackColor, RestColor);
    // The other goalie's card answers nothing.
    const std::string before = plain();
    clickGoalOn(Side::Away);
    EXPECT_EQ(plain(), before);
    EXPECT_EQ(g.lblGHome(1).Caption, "0");
    app().random().script({0.5 / 20});
    const size_t from = plain().size();
    clickGoalOn(Side::Home);
    EXPECT_EQ(plain().substr(from), "\r\nHarbor City       0:01      M. Okafor (Penalty Shot)\r\n");
    EXPECT_EQ(g.lblCom(1).Caption + "|" + g.lblCom(2).Caption + "|" + g.lblCom(3).Caption, "FACE OFF||");
    EXPECT_EQ(g.lblAction(1).Caption, "GOAL");
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(g.lblAstRateAway(p).Enabled) << p;
    EXPECT_EQ(g.lblAstRateA(1).BackColor, GreyRestColor);
    EXPECT_EQ(st().SummaryLineState, 0);
    // The goalie's label stays enabled, but a penalty-shot goal takes no assist.
    ASSERT_TRUE(g.lblAstRateAway(6).Enabled);
    const std::string open = plain();
    clickAssist(Side::Away, 6);
    EXPECT_EQ(plain(), open);

    faceoff();
    EXPECT_EQ(st().PenaltyShot, 0);
    EXPECT_EQ(plain().substr(from), "\r\nHarbor City       0:01      M. Okafor (Penalty Shot)\r\n (Unassisted)\r\n"
                                    "Harbor City : 1, Northfield : 0\r\n");
    EXPECT_TRUE(html().ends_with("<BR>\r\nHarbor City-0:01-M. Okafor (Penalty Shot)<BR>\r\n (Unassisted)<BR>\r\n"
                                 "Harbor City : 1, Northfield : 0<BR>\r\n"));
}

TEST_F(PenaltyShotTest, WithoutTheExactPromptTheButtonIsAPlainAssistsReadOut) {
    deck({"C (7)", "RW (12)", "a3", "a4", "a5", "a6", "a7", "a8"});
    FrmGame& g = game();
    giveawayBy("K. Sato");
    g.lblCom(3).Caption = "Penalty Shot? ";
    st().PenaltyShot = 1;
    astMaj();
    EXPECT_EQ(st().PenaltyShot, 0);
    EXPECT_EQ(g.lblCom(1).Caption, "c9.Break");
    EXPECT_EQ(g.lblCom(2).Caption, "C (7)");
    EXPECT_EQ(g.lblPenRateH(2).BackColor, RestColor);
}

TEST_F(PenaltyShotTest, ThePlayerNamedOnBothBoardsIsMarkedOnBothAndAReadOutWithoutANumberShowsNoThreshold) {
    deck({"LW", "a2", "a3", "a4", "a5", "a6", "a7", "a8"});
    FrmGame& g = game();
    g.lblNameAway(4).Caption = "K. Sato";
    giveawayBy("K. Sato");
    astMaj();
    EXPECT_EQ(st().PenaltyShot, 1);
    EXPECT_EQ(g.lblPenRateH(2).BackColor, ClickNextColor);
    EXPECT_EQ(g.lblPenRateA(4).BackColor, ClickNextColor);
    EXPECT_EQ(g.lblCom(1).Caption, "c9.Break");
    EXPECT_EQ(g.lblCom(2).Caption, "LW");
}

TEST(PenaltyShotThreshold, TheNumberInTheClosingParenthesesAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"C (7)", "7"}, {"RW (12)", "12"}, {"LD(9)", "9"}, {"7)", "7"}, {"LW ( 11 )", "11"},
        {"C (7) ", ""}, {"LW", ""}, {"no number)", ""}, {"", ""},
    };
    for (const auto& [text, threshold] : cases) EXPECT_EQ(goals::PenaltyShotThreshold(text), threshold) << text;
}

}  // namespace
}  // namespace goals_test
