// The box score: what a new one holds, the totals, and the game statistics view.
#include <gtest/gtest.h>

#include "game/flow/frm_stats.h"
#include "services/printer_orientation.h"
#include "support/program_fixture.h"

namespace {

using testing_support::ProgramTest;

class BoxScoreTest : public ProgramTest {
protected:
    // Each test gets the program's statistics form from the ProgramTest app.
    FrmStats& box() { return app().frmStats(); }
    // A team of `skaters` skaters and `goalies` goalies, named by side and row.
    void name(Side s, int skaters, int goalies) {
        // Writes names into rows 1..skaters and goalie rows 1..goalies. With away and 2 skaters
        // this gives "A.Skater1" and "A.Skater2"; the print test looks for the second.
        FrmStats::SideCells c = box().side(s);
        const std::string team = s == Side::Away ? "A" : "H";
        for (int i = 1; i <= skaters; ++i) c.lblName(i).Caption = team + ".Skater" + std::to_string(i);
        for (int g = 1; g <= goalies; ++g) c.lblNameG(g).Caption = team + ".Goalie" + std::to_string(g);
    }
};

TEST_F(BoxScoreTest, ANewBoxScoreCountsZeroAndShowsNoNamesOrPercentages) {
    FrmStats& b = box();
    EXPECT_EQ(b.Caption, "Statistics");
    EXPECT_FALSE(b.Visible());
    for (Side s : {Side::Away, Side::Home}) {
        FrmStats::SideCells c = b.side(s);
        // Row 0 is the TOTALS row and rows 1..24 are players; every count cell starts at "0".
        for (int i = 0; i <= 24; ++i)
            for (ui::Array<ui::Label>* count : {&c.lblG, &c.lblPPG, &c.lblSHG, &c.lblAst, &c.lblSog, &c.lblGive, &c.lblTaInt,
                                                &c.lblHit, &c.lblBsWs, &c.lblWds, &c.lblPen, &c.lblPim})
                EXPECT_EQ((*count)(i).Caption, "0") << count->name() << i;
        for (int i = 1; i <= 24; ++i) {
            EXPECT_EQ(c.lblName(i).Caption, "");
            EXPECT_EQ(c.lblMin(i).Caption, "0");
            EXPECT_EQ(c.lblPlusMinus(i).Caption, "");
            // The minutes, plus-minus and game text boxes hold hidden raw values behind the
            // labels.
            for (ui::Array<ui::TextBox>* hidden : {&c.txtMin, &c.txtPlusMinus, &c.txtGame}) {
                EXPECT_EQ((*hidden)(i).Text, "0");
                EXPECT_FALSE((*hidden)(i).Visible);
            }
        }
        for (int g = 1; g <= 3; ++g) {
            EXPECT_EQ(c.lblNameG(g).Caption, "");
            for (ui::Array<ui::Label>* count : {&c.lblMinG, &c.lblGa, &c.lblSogG, &c.lblSvs, &c.lblPenG, &c.lblPimG, &c.lblAstG, &c.lblEN})
                EXPECT_EQ((*count)(g).Caption, "0");
            EXPECT_EQ(c.lblSvPer(g).Caption, "");
            EXPECT_EQ(c.lblWL(g).Caption, "");
            EXPECT_EQ(c.txtMinG(g).Text, "0");
            EXPECT_EQ(c.txtGameG(g).Text, "0");
        }
        for (ui::Label* l : {&c.lblFOWinPer, &c.lblPPPer, &c.lblSHPer}) EXPECT_EQ(l->Caption, "");
        // The raw faceoff and special-teams counts behind the percentages start at zero and
        // hidden.
        for (ui::Label* l : {&c.lblFOWon, &c.lblFOLost, &c.lblPP, &c.lblSH}) {
            EXPECT_EQ(l->Caption, "0");
            EXPECT_FALSE(l->Visible);
        }
        for (ui::Array<ui::Label>* line : {&c.lblPPAst, &c.lblPPSog, &c.lblPPWds, &c.lblSHAst, &c.lblSHTaInt, &c.lblSHWds})
            EXPECT_EQ((*line)(1).Caption, "0");
        for (int k = 0; k <= 2; ++k) EXPECT_EQ(c.lblTeam(k).Caption, "");
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(c.lblScorePer(k).Caption, "0");
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(c.lblSogPer(k).Caption, "0");
        EXPECT_EQ(c.lblScoreMod(1).Caption, "");
        EXPECT_EQ(c.lblPlayer(27).Caption, "");
    }
    EXPECT_EQ(b.lblStars(0).Caption, "Stars of the Game");
    for (int k = 0; k <= 3; ++k) EXPECT_FALSE(b.lblStars(k).Visible);
    EXPECT_EQ(b.Label1(0).Caption, "TOTALS :");
    EXPECT_EQ(b.Label2(3).Caption, "FACEOFF % :");
    EXPECT_EQ(b.Label2(2).Caption, "PP/PK %");
    EXPECT_TRUE(b.cmdClose.Visible);
    EXPECT_FALSE(b.cmdUnload.Visible);
    EXPECT_TRUE(b.mnuPrint.Visible);
    EXPECT_TRUE(b.mnuSaveHTML.Visible);
    EXPECT_FALSE(b.mnuSave.Visible);
    EXPECT_FALSE(b.mnuExit.Visible);
}

TEST_F(BoxScoreTest, TotalsAddTheRowsGoaliesPenaltiesIncludedAndShowPlusMinus) {
    name(Side::Away, 4, 2);
    name(Side::Home, 2, 1);
    FrmStats::SideCells a = box().side(Side::Away);
    a.lblG(1).Caption = "1";
    a.lblG(2).Caption = "2";
    // An empty caption adds nothing: the goal total is 1+2+0 = 3.
    a.lblG(3).Caption = "";  // counts 0
    // A caption that is not a number adds nothing, so the assist total is row 4's 3 alone.
    a.lblAst(1).Caption = "x";
    a.lblAst(4).Caption = "3";
    a.lblSog(24).Caption = "1";  // an empty row's figure counts too
    a.lblWds(2).Caption = "2";
    // A skater's minor and a goalie's minor.
    a.lblPen(2).Caption = "1";
    a.lblPim(2).Caption = "2";
    a.lblPenG(1).Caption = "1";
    a.lblPimG(1).Caption = "2";
    // The goal handlers keep the power-play and short-handed goal totals.
    a.lblPPG(0).Caption = "2";
    a.lblSHG(0).Caption = "1";
    // Plus-minus is copied from the hidden text into the label with a sign: 3 gives "+3" and -2
    // gives "-2".
    a.txtPlusMinus(1).Text = "3";
    a.txtPlusMinus(2).Text = "-2";
    a.txtPlusMinus(3).Text = "0";
    // Row 5 has no named player here, so its value never reaches a label.
    a.txtPlusMinus(5).Text = "4";  // no player in row 5
    FrmStats::SideCells h = box().side(Side::Home);
    h.lblHit(1).Caption = "5";
    // A goalie's penalty minutes count toward the team total: home shows 10 from its goalie alone.
    h.lblPimG(1).Caption = "10";
    h.txtPlusMinus(2).Text = "1";

    // Recomputes every total and returns both sides' penalty minute totals as strings.
    const FrmStats::PenaltyMinutes pim = box().modeStatsTotal();

    EXPECT_EQ(a.lblG(0).Caption, "3");
    EXPECT_EQ(a.lblAst(0).Caption, "3");
    EXPECT_EQ(a.lblSog(0).Caption, "1");
    EXPECT_EQ(a.lblWds(0).Caption, "2");
    EXPECT_EQ(a.lblHit(0).Caption, "0");
    // Away penalties 1 skater + 1 goalie = 2, and minutes 2+2 = 4.
    EXPECT_EQ(a.lblPen(0).Caption, "2");
    EXPECT_EQ(a.lblPim(0).Caption, "4");
    // The row-0 power-play and short-handed goal totals are kept as they were set, not recomputed
    // from the player rows.
    EXPECT_EQ(a.lblPPG(0).Caption, "2");
    EXPECT_EQ(a.lblSHG(0).Caption, "1");
    EXPECT_EQ(pim.away, "4");
    EXPECT_EQ(h.lblHit(0).Caption, "5");
    EXPECT_EQ(h.lblPen(0).Caption, "0");
    EXPECT_EQ(h.lblPim(0).Caption, "10");
    EXPECT_EQ(pim.home, "10");

    EXPECT_EQ(a.lblPlusMinus(1).Caption, "+3");
    EXPECT_EQ(a.lblPlusMinus(2).Caption, "-2");
    // Zero shows as an empty label, and row 4 also stays empty because its hidden value is still
    // "0".
    EXPECT_EQ(a.lblPlusMinus(3).Caption, "");
    EXPECT_EQ(a.lblPlusMinus(4).Caption, "");
    EXPECT_EQ(a.lblPlusMinus(5).Caption, "");
    EXPECT_EQ(h.lblPlusMinus(2).Caption, "+1");

    // Run again, nothing changed: the same figures.
    box().modeStatsTotal();
    EXPECT_EQ(a.lblG(0).Caption, "3");
    EXPECT_EQ(a.lblPlusMinus(1).Caption, "+3");
}

TEST_F(BoxScoreTest, TheViewHidesTheFiguresOfRowsWithoutAPlayerAndShowsTheWindow) {
    name(Side::Away, 18, 2);
    name(Side::Home, 24, 3);
    // Takes the away then home team name for the caption and shows the window.
    box().ShowGameStatistics("Lakers", "Comets");

    FrmStats& b = box();
    EXPECT_EQ(b.Caption, "Statistics : Lakers at Comets");
    EXPECT_TRUE(b.Visible());
    FrmStats::SideCells a = b.side(Side::Away);
    auto skaterFigures = [](FrmStats::SideCells& c, int i) {
        return std::vector<ui::Label*>{&c.lblMin(i), &c.lblG(i),     &c.lblPPG(i),  &c.lblSHG(i),  &c.lblAst(i),
                                       &c.lblSog(i), &c.lblGive(i),  &c.lblTaInt(i), &c.lblHit(i), &c.lblBsWs(i),
                                       &c.lblWds(i), &c.lblPen(i),   &c.lblPim(i),  &c.lblPlusMinus(i)};
    };
    for (int i = 1; i <= 24; ++i) {
        SCOPED_TRACE(i);
        // Away named 18 skaters: rows 1..18 show their figures and rows 19..24 hide them, while
        // the name labels stay visible.
        for (ui::Label* l : skaterFigures(a, i)) EXPECT_EQ(l->Visible, i <= 18) << l->displayName();
        EXPECT_TRUE(a.lblName(i).Visible);
    }
    for (int g = 1; g <= 3; ++g) {
        // The same rule applies to goalies: figures show only for rows up to the goalie count, and
        // W/L and name stay visible.
        for (ui::Label* l : {&a.lblMinG(g), &a.lblGa(g), &a.lblSogG(g), &a.lblSvs(g), &a.lblSvPer(g), &a.lblPenG(g),
                             &a.lblPimG(g), &a.lblAstG(g), &a.lblEN(g)})
            EXPECT_EQ(l->Visible, g <= 2) << l->displayName();
        EXPECT_TRUE(a.lblWL(g).Visible);
        EXPECT_TRUE(a.lblNameG(g).Visible);
    }
    // The TOTALS row and the full home side stay shown.
    EXPECT_TRUE(a.lblG(0).Visible);
    FrmStats::SideCells h = b.side(Side::Home);
    for (int i = 1; i <= 24; ++i)
        for (ui::Label* l : skaterFigures(h, i)) EXPECT_TRUE(l->Visible);
    EXPECT_TRUE(h.lblEN(3).Visible);
    EXPECT_FALSE(b.mnuSave.Visible);

    // Close hides the window and keeps figures and hidden cells; Unload brings every cell back.
    a.lblG(1).Caption = "2";
    // Close only hides the window, so a new ShowGameStatistics still shows the edited "2" and the
    // hidden row 19.
    b.cmdClose.press();
    EXPECT_FALSE(b.Visible());
    box().ShowGameStatistics("Lakers", "Comets");
    EXPECT_EQ(a.lblG(1).Caption, "2");
    EXPECT_FALSE(a.lblG(19).Visible);
    // Unload resets the form, so the cells are fetched again through side() and checked against
    // their design values.
    b.cmdUnload.press();
    EXPECT_FALSE(b.Visible());
    FrmStats::SideCells fresh = box().side(Side::Away);
    EXPECT_EQ(fresh.lblG(1).Caption, "0");
    EXPECT_TRUE(fresh.lblG(19).Visible);
    EXPECT_TRUE(fresh.lblEN(3).Visible);
    EXPECT_EQ(box().Caption, "Statistics");
}

TEST_F(BoxScoreTest, PrintingPrintsTheWindowInLandscapeWithoutItsCloseButton) {
    name(Side::Away, 2, 1);
    box().ShowGameStatistics("Lakers", "Comets");
    box().mnuPrint.Click();
    // The print goes through the test host, which must record exactly one job.
    ASSERT_EQ(host.jobs().size(), 1u);
    const ui::PrintJob& job = host.jobs()[0];
    EXPECT_EQ(job.orientation, ui::vbPRORLandscape);
    // The program's printer object is also switched to landscape, not just the job.
    EXPECT_EQ(app().printer().PrintOrientation, DMORIENT_LANDSCAPE);
    bool name = false, close = false;
    // Scans the first page for the skater named by name() and for the Close button's caption.
    for (const ui::PrintItem& item : job.pages.at(0).items) {
        name = name || item.text == "A.Skater2";
        close = close || item.text == "Close";
    }
    EXPECT_TRUE(name);
    EXPECT_FALSE(close);
    // The Close button is visible again after printing.
    EXPECT_TRUE(box().cmdClose.Visible);
}

}  // namespace
