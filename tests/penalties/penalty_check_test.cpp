// The penalty check on a deck of known cards: the penalty card's texts in the instruction
// lines, the player's own ratings and the offensive player lit, and a "Goalie Penalty?"
// card handed to the goalie with a drawn penalty number.
#include <gtest/gtest.h>

#include "game/flow/board_colors.h"
#include "penalties_fixture.h"

namespace {

using penalties_test::PenaltiesTest;

class PenaltyCheckTest : public PenaltiesTest {
protected:
    // The positions 1..5 of a team whose cells of one family are lit.
    std::string lit(ui::Array<ui::Label>& cells) {
        std::string r;
        for (int p = 0; p <= 5; ++p)
            if (cells(p).BackColor == ClickNextColor) r += std::to_string(p);
        return r;
    }
};

TEST_F(PenaltyCheckTest, ASkaterCheckReadsThePenaltyCardAndLightsWhatToReadAgainstIt) {
    FrmGame& g = startPenaltyGame({{3, {{"Penalty", "12 Possible penalty"}, {"PassTo1", "C    #RD"}}}});
    const std::string slotsBefore = slots(Side::Away) + slots(Side::Home);
    app().state().SoundOn = 1;
    g.lblPenAway(2).userClick();
    EXPECT_TRUE(log().ends_with("P-1 20:00 Harbor City: PENALTY CHECK T. Lindqvist\r\n"));
    EXPECT_EQ(g.lblCom(1).Caption, "PENALTY");
    EXPECT_EQ(g.lblCom(2).Caption, "12 Possible penalty");
    EXPECT_EQ(g.lblCom(3).Caption, "OFF PLAYER   C    #RD");
    EXPECT_EQ(g.lblAction(1).Caption + "/" + g.lblAction(2).Caption, "PENALTY/T. Lindqvist");
    for (ui::Array<ui::Label>* own : {&g.lblPenRateA, &g.lblMajRateA, &g.lblMinRateA, &g.lblMisRateA})
        EXPECT_EQ(lit(*own), "2") << own->name();
    EXPECT_EQ(lit(g.lblPenRateH), "3");
    EXPECT_EQ(lit(g.lblMajRateH), "");
    EXPECT_NE(g.lblGoaliePenA(1).BackColor, ClickNextColor);
    // Nothing else: no sound, no clock, no box.
    EXPECT_TRUE(host.sounds().empty());
    EXPECT_EQ(app().frmFAC().txtClock.Text, "20:00");
    EXPECT_EQ(slots(Side::Away) + slots(Side::Home), slotsBefore);
    EXPECT_EQ(app().state().EventTimeTaken, 0);
}

TEST_F(PenaltyCheckTest, AGoaliePenaltyCardGoesToTheGoalieWithADrawnNumber) {
    FrmGame& g = startPenaltyGame({{3, {{"Penalty", "Goalie Penalty?"}, {"PassTo1", "RW"}}},
                                   {4, {{"Penalty", "Goalie Penalty? again"}, {"PassTo1", "LD"}}}});
    app().random().script({0.6, 0.999});
    g.lblPenHome(1).userClick();
    EXPECT_EQ(g.lblCom(2).Caption, "25 Goalie Penalty?");
    EXPECT_EQ(g.lblGoaliePenH(1).BackColor, ClickNextColor);
    for (ui::Array<ui::Label>* own : {&g.lblPenRateH, &g.lblMajRateH, &g.lblMinRateH, &g.lblMisRateH})
        EXPECT_EQ(lit(*own), "") << own->name();
    EXPECT_EQ(lit(g.lblPenRateA), "5");

    // The goalie's check: one more card, the offensive player's whole penalty card lit.
    g.lblGoaliePenH(1).userClick();
    EXPECT_TRUE(log().ends_with("P-1 20:00 Northfield: PENALTY CHECK B. Ostrowski\r\n"));
    EXPECT_EQ(g.lblCom(2).Caption, "40 Goalie Penalty? again");
    EXPECT_EQ(g.lblAction(2).Caption, "B. Ostrowski");
    EXPECT_EQ(g.lblGoaliePenH(1).BackColor, ClickNextColor);
    for (ui::Array<ui::Label>* other : {&g.lblPenRateA, &g.lblMajRateA, &g.lblMinRateA, &g.lblMisRateA})
        EXPECT_EQ(lit(*other), "2") << other->name();
    EXPECT_EQ(lit(g.lblPenRateH), "");
}

TEST_F(PenaltyCheckTest, ThePassTargetNamesTheOffensivePlayerByItsPositionCode) {
    const struct {
        const char* target;
        const char* lit;
    } cases[] = {{"LW", "1"}, {"LD #C", "2"}, {"C", "3"}, {"RD", "4"}, {"RW", "5"}, {"", ""}, {"Lw", ""}, {" C", ""}};
    std::map<int, penalties_test::CardTexts> cards;
    int card = 3;
    for (const auto& c : cases) cards[card++] = {{"Penalty", "5 Possible penalty"}, {"PassTo1", c.target}};
    FrmGame& g = startPenaltyGame(cards);
    for (const auto& c : cases) {
        // The extra skater has his own check; the offensive player is one of positions 1..5.
        g.lblPenAway(0).userClick();
        EXPECT_EQ(lit(g.lblPenRateH), c.lit) << c.target;
        EXPECT_EQ(g.lblPenRateA(0).BackColor, ClickNextColor) << c.target;
    }
}

}  // namespace
