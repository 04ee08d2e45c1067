// The injury chart: the band of each PEN #, the card it deals when it loads and at
// "Generate New PEN #", the fixed texts of its bands, and the roads that open it.
#include <gtest/gtest.h>

#include "game/flow/board_colors.h"
#include "game/penalties/frm_injury.h"
#include "penalties_fixture.h"

namespace {

using penalties_test::PenaltiesTest;

// The fixture adds one reader of the chart's highlight on top of the penalty game setup.
class InjuryChartTest : public PenaltiesTest {
protected:
    // The bands whose three labels are red, and whether every other label is at rest.
    std::string marked() {
        // Builds a space-separated list of the marked bands, such as "4", and is empty when there
        // are none. Each band's PEN # label and its two text labels must be either all red or all
        // at rest; any other colour fails the test for that band.
        FrmInjury& c = app().frmInjury();
        std::string r;
        for (int k = 1; k <= FrmInjury::kBands; ++k) {
            const ui::Color colours[3] = {c.lblPenNum(k).ForeColor, c.band(k)(1).ForeColor, c.band(k)(2).ForeColor};
            int red = 0;
            for (ui::Color col : colours) {
                red += col == AlertColor;
                EXPECT_TRUE(col == AlertColor || col == ButtonTextColor) << k;
            }
            // Three reds mark the band. One or two reds fail the check below, so a chart that
            // paints only part of a band is caught.
            if (red == 3) r += (r.empty() ? "" : " ") + std::to_string(k);
            else EXPECT_EQ(red, 0) << "band " << k << " half marked";
        }
        return r;
    }
};

TEST_F(InjuryChartTest, EveryPenaltyNumberFallsInOneBand) {
    const struct {
        double number;
        int band;
    } cases[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 1},   {3, 2},   {4, 2},   {5, 3},   {8, 4},
                 {9, 5},  {12, 6}, {21, 11}, {35, 18}, {36, 18}, {37, 19}, {38, 19}, {40, 19}};
    // Per these cases, band k holds 2k-1 and 2k, anything below 1 falls in band 1, and 40 stays in
    // band 19.
    for (const auto& c : cases) EXPECT_EQ(FrmInjury::BandOf(c.number), c.band) << c.number;
}

TEST_F(InjuryChartTest, TheBandsCarryTheirFixedTexts) {
    startPenaltyGame();
    FrmInjury& c = app().frmInjury();
    EXPECT_EQ(c.Caption, "Injury Chart");
    const char* right[] = {"No Injury", "No Injury", "No Injury", "Shift", "Game", "No Injury", "Shift",
                           "Game",      "No Injury", "Shift",     "Game",  "No Injury", "Shift", "Game",
                           "No Injury", "Shift",     "Game",      "No Injury", "Shift"};
    for (int k = 1; k <= FrmInjury::kBands; ++k) {
        // Band k's label spans 2k-1 to 2k, so band 1 reads "1-2" and band 19 reads "37-38".
        EXPECT_EQ(c.lblPenNum(k).Caption, std::to_string(2 * k - 1) + "-" + std::to_string(2 * k));
        EXPECT_EQ(c.band(k)(1).Caption, "this game +" + std::to_string(k));
        EXPECT_EQ(c.band(k)(2).Caption, right[k - 1]);
    }
    EXPECT_EQ(c.lblInj16(2).Caption, "Shift");
    EXPECT_EQ(c.cmdNewNum.Caption, "Generate New PEN #");
    EXPECT_EQ(c.lblNumber.BackColor, AlertColor);
}

TEST_F(InjuryChartTest, TheChartDealsWhenItLoadsAndOnlyThen) {
    // The menu's first showing deals card 3; "Generate New PEN #" cards 4 to 6.
    FrmGame& g = startPenaltyGame({{3, {{"Penalty", "7 Possible penalty"}}},
                                   {4, {{"Penalty", "Goalie Penalty?"}}},
                                   {5, {{"Penalty", "36 Possible penalty"}}},
                                   {6, {{"Penalty", "40 Possible penalty"}}},
                                   {7, {{"Penalty", "3"}}}});
    const std::string logBefore = log();
    g.mnuInj.Click();
    FrmInjury& c = app().frmInjury();
    EXPECT_TRUE(c.Visible());
    // The number shows the first two characters of card 3's Penalty text, with its trailing blank
    // kept, and 7 lies in band 4 (7-8).
    EXPECT_EQ(c.lblNumber.Caption, "7 ");
    EXPECT_EQ(marked(), "4");
    EXPECT_EQ(app().frmFAC().txtClock.Text, "20:00");

    g.mnuInj.Click();
    EXPECT_EQ(c.lblNumber.Caption, "7 ") << "an open chart only comes to the front";
    // The second click dealt nothing, so card 3 is still in front.
    EXPECT_EQ(app().frmFAC().txtNum.Text, "3");

    const struct {
        const char* number;
        const char* band;
    } next[] = {{"Go", "1"}, {"36", "18"}, {"40", "19"}};
    for (const auto& n : next) {
        // Each press deals the next card. "Goalie Penalty?" gives "Go", which marks band 1.
        c.cmdNewNum.press();
        EXPECT_EQ(c.lblNumber.Caption, n.number);
        EXPECT_EQ(marked(), n.band) << n.number;
    }
    // Closed, it deals again at the next showing.
    c.Unload();
    g.mnuInj.Click();
    // Reopened after Unload, the chart deals card 7, whose "3" lies in band 2 (3-4).
    EXPECT_EQ(app().frmInjury().lblNumber.Caption, "3");
    EXPECT_EQ(marked(), "2");
    EXPECT_EQ(log(), logBefore) << "the chart logs nothing";
}

TEST_F(InjuryChartTest, APossibleInjuryOnTheLoosePuckOpensTheChart) {
    FrmGame& g = startPenaltyGame();
    app().state().InjuriesOn = 1;
    // The faceoff line carries INJ? and injuries are on, so the loose-puck play raises the injury
    // prompt, lights the first home INJ cell and opens the chart.
    g.lblCom(2).Caption = "FO: INJ? Home LW";
    host.expectMsgBox("Possible Injury");
    g.modeLoosePuck();
    EXPECT_EQ(host.boxes().back().title, "Check for Injury");
    EXPECT_EQ(g.lblInjHome(1).BackColor, ClickNextColor);
    EXPECT_TRUE(app().frmInjury().Visible());
}

}  // namespace
