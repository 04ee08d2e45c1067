// The clock plays as the user plays them: a faceoff and a run of mixed plays on a deck of
// known cards, then the faceoff credit, the special-teams percentages, the end of a period
// and the shootout at the end of the overtime's first five minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "game/flow/board_colors.h"
#include "game/flow/strength.h"
#include "game/possession/possession.h"
#include "lineups/auto_line_sheet.h"
#include "possession_fixture.h"

namespace {

using possession_test::Card;
using possession_test::PossessionTest;

// Names separated by blanks, sorted as lit() gives them.
std::string Sorted(const std::string& names) {
    std::istringstream in(names);
    std::vector<std::string> v;
    for (std::string n; in >> n;) v.push_back(n);
    std::sort(v.begin(), v.end());
    std::string s;
    for (const std::string& n : v) s += (s.empty() ? "" : " ") + n;
    return s;
}

// The ten cells of a receiver: shot columns, ranges and ICE rating.
std::string Receiver(const std::string& team, const std::string& suffix, int p) {
    const std::string e = "(" + std::to_string(p) + ")";
    std::string s;
    for (int k = 5; k >= 0; --k) s += "lblShot" + std::to_string(k) + team + e + " ";
    for (const char* r : {"lblGive", "lblPass", "lblAst", "lblIce"}) s += r + suffix + e + " ";
    return s;
}

std::vector<cards::Card> MixedDeck() {
    std::vector<cards::Card> d;
    for (int n = 1; n <= 12; ++n) d.push_back(Card(n));
    d[0].Faceoff = "Winner to C (tie: Home)";
    d[2].PassTo2 = "17";
    d[3] = [] {
        cards::Card c = Card(4);
        c.PassTo1 = "LW", c.Action = "Takeaway if LD (TAKE 4+)", c.Strategy1 = "DEF FC=0 or 1: defender acts";
        c.PassTo2 = "42";
        return c;
    }();
    d[4].PassTo1 = "C", d[4].Action = "Loose Puck if RW (HIT 4+)", d[4].Strategy1 = "FC OFF=3: no defensive play";
    d[5].LoosePuck = "Off C vs Def C", d[5].PassTo2 = "8";
    d[6].PassTo1 = "RD", d[6].Action = "Interception if C+RW (DEF 5+)", d[6].Strategy1 = "DEF PHY=HIGH: defender acts";
    d[6].Break = "Break if RW (BRK 3+)", d[6].BreakDef = "No break if FC<=1";
    d[7].PassTo2 = "3";
    d[8].PassTo1 = "LD", d[8].Action = "Penalty if C", d[8].Strategy1 = "";
    d[9].PassTo1 = "C", d[9].Action = "Clean pass", d[9].Strategy1 = "DEF FC=3: defender acts";
    return d;
}

TEST_F(PossessionTest, AFaceoffAndAMixedRunOfPlaysLogReadAndLightWhatTheCardsSay) {
    FrmGame& g = startWith(MixedDeck());
    g.optHighH.Value = true;
    g.optFC1A.Value = true;
    g.optFC2H.Value = true;
    g.cmdFO.press();
    EXPECT_EQ(lastLog(), "P-1 20:00 FACE OFF: Winner to C (tie: Home)");

    // The faceoff's winner passes: the clock runs, the card names the receiver.
    click(g.lblPassAway, 3);
    EXPECT_EQ(lastLog(), "P-1 19:40 Harbor City: PASS M. Okafor");
    EXPECT_EQ(g.lblTime(0).Caption, "19:40");
    EXPECT_EQ(lines(), "PASS TO: LW          #17 | Takeaway if LD (TAKE 4+) | DEF FC=0 or 1: defender acts");
    EXPECT_EQ(g.lblAction(1).Caption + "/" + g.lblAction(2).Caption, "PASS/M. Okafor");
    EXPECT_EQ(lit(), Sorted(Receiver("Away", "A", 1) + "lblTakeRateH(2)"));
    EXPECT_EQ(puck(), "away");
    EXPECT_EQ(g.lblCom(3).BackColor, RestColor);  // home forecheckers on 2
    EXPECT_EQ(box().lblFOWonA.Caption + box().lblFOLostH.Caption + box().lblFOWinPerA.Caption +
                  box().lblFOWinPerH.Caption,
              "11100%0%");

    // The home LD takes the puck away.
    click(g.lblTakeHome, 2);
    EXPECT_EQ(lastLog(), "P-1 19:20 Northfield: TAKEAWAY K. Sato");
    EXPECT_EQ(lines(), "PASS TO: C          #42 | Loose Puck if RW (HIT 4+) | FC OFF=3: no defensive play");
    EXPECT_EQ(lit(), Sorted(Receiver("Home", "H", 3) + "lblHitRateA(5)"));
    EXPECT_EQ(puck(), "home");
    EXPECT_EQ(box().lblTaIntHome(2).Caption, "1");
    EXPECT_EQ(box().lblTaIntHome(0).Caption, "1");

    // The away RW hits: logged at once, no clock; the loose puck lights both centres.
    click(g.lblHitAway, 5);
    EXPECT_EQ(lastLog(), "P-1 19:20 Harbor City: HIT S. Ruiz");
    EXPECT_EQ(g.lblTime(0).Caption, "19:20");
    EXPECT_EQ(lines(), "LOOSE PUCK | Off C vs Def C | FC OFF=3: no defensive play");
    EXPECT_EQ(lit(), "lblLPAway(3) lblLPHome(3)");
    EXPECT_EQ(puck(), "home");
    EXPECT_EQ(box().lblHitAway(5).Caption, "1");

    // The away centre wins it.
    g.cmdLPTie.Enabled = false;
    click(g.lblLPA, 3);
    EXPECT_EQ(lastLog(), "P-1 19:00 Harbor City: M. Okafor Controls LOOSE PUCK");
    EXPECT_EQ(lines(), "PASS TO: RD          #8 | Interception if C+RW (DEF 5+) | DEF PHY=HIGH: defender acts");
    EXPECT_EQ(g.lblAction(1).Caption, "CONTROLLED BY");
    EXPECT_EQ(lit(), Sorted(Receiver("Away", "A", 4) + "lblDefRateH(3) lblDefRateH(5)"));
    EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);  // home physical play High
    EXPECT_TRUE(g.cmdLPTie.Enabled);

    // The away RD gives it away; the back of the card shown says who may break.
    click(g.lblGiveAway, 4);
    EXPECT_EQ(lastLog(), "P-1 19:00 Harbor City: GIVEAWAY J. Brandt");
    EXPECT_EQ(lines(), "Break if RW (BRK 3+) | If break then BRK otherwise PASS | No break if FC<=1");
    EXPECT_EQ(lit(), "lblBrkHome(5) lblBrkRateH(5) lblPassHome(5)");
    EXPECT_EQ(puck(), "home");
    EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);  // the giving team's forecheckers on 1
    EXPECT_EQ(box().lblGiveAway(4).Caption, "1");

    // No break: the home RW passes.
    click(g.lblPassHome, 5);
    EXPECT_EQ(lastLog(), "P-1 18:40 Northfield: PASS L. Fischer");
    EXPECT_EQ(lines(), "PASS TO: LD          #3 | Penalty if C | ");
    EXPECT_EQ(lit(), Sorted(Receiver("Home", "H", 2) + "lblPenRateA(3)"));
    EXPECT_EQ(g.lblCom(3).BackColor, RestColor);
    EXPECT_EQ(box().lblFOWonA.Caption, "1");  // the faceoff was credited once

    // An icing: the away team clears it, the home team reads the new card as its pass;
    // line 3 is emptied and keeps its colour.
    g.lblCom(3).BackColor = AlertColor;
    click(g.lblIceAway, 1);
    EXPECT_EQ(lastLog(), "P-1 18:20 Harbor City: ICING D. Varga");
    EXPECT_EQ(lines(), "PASS TO: C          #c9.PassTo2 | Clean pass | ");
    EXPECT_EQ(g.lblAction(1).Caption, "ICING");
    EXPECT_EQ(lit(), Sorted(Receiver("Home", "H", 3)));
    EXPECT_EQ(puck(), "home");
    EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);

    // Every clock play ran the clock once, every play logged one line.
    EXPECT_EQ(game_test::Count(log(), "\r\nP-1 "), 8u);
    EXPECT_EQ(box().lblTaIntHome(0).Caption + box().lblHitAway(0).Caption + box().lblGiveAway(0).Caption, "111");
}

TEST_F(PossessionTest, FaceoffPercentagesRoundHalvesToTheEvenNumber) {
    FrmGame& g = startWith({});
    struct Case {
        int wonA, lostA;
        Side winner;
        const char* away;
        const char* home;
    };
    // 1 in 8 is 12.5, 3 in 8 is 37.5, 7 in 8 is 87.5; the first ever faceoff is 100 / 0.
    const Case cases[] = {
        {0, 0, Side::Away, "100%", "0%"},
        {0, 7, Side::Away, "12%", "88%"},
        {2, 5, Side::Away, "38%", "62%"},
        {7, 0, Side::Home, "88%", "12%"},
        {1, 0, Side::Home, "50%", "50%"},
    };
    for (const Case& c : cases) {
        box().lblFOWonA.Caption = std::to_string(c.wonA);
        box().lblFOLostA.Caption = std::to_string(c.lostA);
        box().lblFOWonH.Caption = std::to_string(c.lostA);
        box().lblFOLostH.Caption = std::to_string(c.wonA);
        app().state().FaceoffPending = 1;
        click(g.side(c.winner).lblPass, 3);
        EXPECT_EQ(box().lblFOWinPerA.Caption, c.away) << c.wonA << "-" << c.lostA;
        EXPECT_EQ(box().lblFOWinPerH.Caption, c.home) << c.wonA << "-" << c.lostA;
        EXPECT_EQ(app().state().FaceoffPending, 0);
        // A second pass credits nothing.
        const std::string won = box().lblFOWonA.Caption;
        click(g.side(c.winner).lblPass, 3);
        EXPECT_EQ(box().lblFOWonA.Caption, won);
    }
}

TEST_F(PossessionTest, EachFaceoffIsCreditedOnceToTheTeamThatHadThePuckFromIt) {
    FrmGame& g = startWith({});
    struct Case {
        const char* first;
        ui::Array<ui::Label>& labels;
        const char* won;  // away won, lost; home won, lost; "" while still waiting
    };
    const Case cases[] = {
        {"away pass", g.lblPassAway, "1001"},
        {"home icing", g.lblIceHome, "0110"},   // only the winner can ice it from the draw
        {"home takeaway", g.lblTakeHome, "1001"},  // taken from the winner
        {"away giveaway", g.lblGiveAway, "1001"},
        {"away loose puck", g.lblLPA, ""},    // says nothing of the draw
        {"home hit", g.lblHitHome, ""},
    };
    for (const Case& c : cases) {
        for (ui::Label* cell : {&box().lblFOWonA, &box().lblFOLostA, &box().lblFOWonH, &box().lblFOLostH})
            cell->Caption = "0";
        g.cmdALAway.Enabled = g.cmdALHome.Enabled = false;
        app().state().FaceoffPending = 1;
        click(c.labels, 3);
        const std::string counts = box().lblFOWonA.Caption + box().lblFOLostA.Caption + box().lblFOWonH.Caption +
                                   box().lblFOLostH.Caption;
        const bool credited = *c.won != '\0';
        EXPECT_EQ(counts, credited ? c.won : "0000") << c.first;
        EXPECT_EQ(app().state().FaceoffPending, credited ? 0 : 1) << c.first;
        EXPECT_EQ(g.cmdALAway.Enabled && g.cmdALHome.Enabled, credited) << c.first;
    }
    // A faceoff still waiting goes to the next team that shows it won it.
    click(g.lblPassHome, 1);
    EXPECT_EQ(box().lblFOWonH.Caption + box().lblFOLostA.Caption, "11");
}

TEST_F(PossessionTest, ATakeawayRefreshesAllFourSpecialTeamsFiguresAndCountsBothStrengths) {
    FrmGame& g = startWith({});
    FrmStats& b = box();
    // Away: 3 goals on 2 chances, 8 times short-handed; home: 1 goal on 8 chances, 2 times
    // short-handed with 3 goals against.
    b.lblPPA.Caption = "2", b.lblPPGAway(0).Caption = "3", b.lblSHA.Caption = "8";
    b.lblPPH.Caption = "8", b.lblPPGHome(0).Caption = "1", b.lblSHH.Caption = "2";
    app().state().AwayPPUnit = 1;
    app().state().AwayPKUnit = 2;
    click(g.lblTakeAway, 2);
    EXPECT_EQ(b.lblPPPerA.Caption, "100%");  // 150 is shown as 100
    EXPECT_EQ(b.lblSHPerA.Caption, "88%");   // 7 of 8 is 87.5
    EXPECT_EQ(b.lblPPPerH.Caption, "12%");   // 12.5
    EXPECT_EQ(b.lblSHPerH.Caption, "0%");    // -50 is shown as 0
    EXPECT_EQ(b.lblTaIntAway(2).Caption, "1");
    EXPECT_EQ(b.lblPPTaIntAway(1).Caption, "1");
    EXPECT_EQ(b.lblSHTaIntAway(1).Caption, "1");
    EXPECT_EQ(b.lblTaIntAway(0).Caption, "1");

    // A team with no chances keeps its figure: empty in a fresh box score.
    b.lblPPA.Caption = "0", b.lblPPPerA.Caption = "";
    click(g.lblLPH, 1);
    EXPECT_EQ(b.lblPPPerA.Caption, "");
}

TEST_F(PossessionTest, AClockPlayAtTheEndOfThePeriodPassesNoTimeAndCountsNoShift) {
    FrmGame& g = startWith({});
    lastFlip("1");
    AutoLineSheet& sheet = app().frmAutoLineA();
    const std::string drawn = sheet.lblRand(1).Caption;
    host.expectMsgBox("Click Next Period");
    click(g.lblPassAway, 3);
    EXPECT_EQ(g.lblTime(0).Caption, "0:00");
    EXPECT_NE(sheet.lblRand(1).Caption, drawn);  // the last flip's draw

    const std::string flips = sheet.lblRand(1).Caption;
    const std::string minutes = box().txtMinAway(3).Text;
    const std::string card = app().frmFAC().txtNum.Text;
    click(g.lblTakeHome, 4);
    EXPECT_EQ(host.boxes().size(), 1u);                 // the period's end is not announced again
    EXPECT_EQ(sheet.lblRand(1).Caption, flips);         // no line was drawn: no shift went by
    EXPECT_EQ(box().txtMinAway(3).Text, minutes);       // nor any ice time
    EXPECT_EQ(app().frmFAC().txtNum.Text, card);        // nor a card
    EXPECT_EQ(lastLog(), "P-1 0:00 Northfield: TAKEAWAY E. Quinn");
}

// Overtime reached with a level score, "Shootout" the overtime option.
class ShootoutTest : public PossessionTest {
protected:
    FrmGame& toOvertime() {
        FrmGame& g = startWith({});
        g.mnuSO.Click();
        lastFlip("3");
        score(1, 1);
        host.expectMsgBox("Click Next Period");
        click(g.lblPassAway, 3);
        g.cmdNextPeriod.press();
        for (int i = 0; i < 14; ++i) click(i % 2 ? g.lblPassHome : g.lblPassAway, 3);
        EXPECT_EQ(g.lblTime(0).Caption, "15:20");
        return g;
    }
};

TEST_F(ShootoutTest, ATakeawayThatReachesFifteenMinutesOfOvertimeStartsTheShootout) {
    FrmGame& g = toOvertime();
    host.expectMsgBox("Shootout!");
    click(g.lblTakeHome, 2);
    EXPECT_EQ(g.lblPeriod(0).Caption, "SO");
    EXPECT_FALSE(g.Visible());
    // The takeaway is counted after the shootout has begun.
    EXPECT_EQ(box().lblTaIntHome(2).Caption, "1");
    EXPECT_TRUE(log().ends_with("P-OT 15:00 Northfield: TAKEAWAY K. Sato\r\n\r\n\r\n"));
}

TEST_F(ShootoutTest, TheInterceptionIsAClockPlayOfTheSameShapeAndStartsItToo) {
    FrmGame& g = toOvertime();
    host.expectMsgBox("Shootout!");
    play::Play p;
    p.side = Side::Home;
    p.player = "K. Sato";
    play::Run(app(), play::kDefInterception, p);
    EXPECT_EQ(g.lblPeriod(0).Caption, "SO");
}

TEST_F(ShootoutTest, AnIcingOrALoosePuckStartsItAtFifteenMinutesToo) {
    for (bool icing : {true, false}) {
        FrmGame& g = toOvertime();
        host.expectMsgBox("Shootout!");
        click(icing ? g.lblIceAway : g.lblLPA, 1);
        EXPECT_EQ(g.lblPeriod(0).Caption, "SO") << icing;
        g.lblPeriod(0).Caption = "1";
        g.cmdNextPeriod.Enabled = false;
    }
}

TEST_F(ShootoutTest, ShootoutChosenAfterFifteenMinutesEndsTheOvertimeAtTheNextClockPlay) {
    FrmGame& g = toOvertime();
    g.mnuOT.Click();
    click(g.lblPassAway, 3);
    click(g.lblPassHome, 3);
    EXPECT_EQ(g.lblTime(0).Caption, "14:40");
    EXPECT_EQ(g.lblPeriod(0).Caption, "OT");
    g.mnuSO.Click();
    host.expectMsgBox("Shootout!");
    click(g.lblPassAway, 3);
    EXPECT_EQ(g.lblPeriod(0).Caption, "SO");
}

TEST_F(ShootoutTest, AFiveMinuteOvertimeWithShootoutCheckedTooEndsTheGameOnly) {
    FrmGame& g = toOvertime();
    g.mnuOT5.Checked = true;  // as the game screen starts, with every option checked
    host.expectMsgBox("Game Over");
    click(g.lblPassAway, 3);
    EXPECT_EQ(g.lblPeriod(0).Caption, "OT");
    for (const auto& b : host.boxes()) EXPECT_NE(b.prompt, "Shootout!");
}

}  // namespace
