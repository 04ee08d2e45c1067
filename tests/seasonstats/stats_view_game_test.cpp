// A finished game saved through the save windows, then looked at in the statistics viewer:
// every figure the viewer shows agrees with the game's box score and with what was worked
// out by hand.
#include <gtest/gtest.h>

#include <map>

#include "end_game_fixture.h"
#include "game/flow/frm_score_sum.h"
#include "league/league_file.h"
#include "lineups/frm_lineup_a.h"
#include "platform/runtime/basic.h"
#include "postgame/frm_game_over.h"
#include "postgame/frm_save_stats.h"
#include "postgame/frm_stars.h"
#include "postgame/league_file.h"
#include "seasonstats/frm_results.h"
#include "seasonstats/frm_stats_view.h"
#include "shell/frm_main.h"

namespace {

using namespace postgame_test;
using Strings = std::vector<std::string>;

class SavedGameInTheViewer : public EndGameTest {
protected:
    SavedGameInTheViewer() { copyFromProgramFolder("FAC_Data.txt"); }
    std::string file(const std::string& name) { return folder() + "/" + name; }

    static int IndexOf(const Strings& items, const std::string& item) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == item) return static_cast<int>(i);
        return -1;
    }
    void saveInto(SaveStatsWindow& w, const std::string& name) {
        w.filData.userSelect(IndexOf(w.filData.items(), name));
        ASSERT_EQ(w.lstTeams.ListCount(), 1);
        w.lstTeams.userSelect(0);
        w.cmdSave.press();
    }

    // A skater row of the box score as the viewer shows a season of one game: the game,
    // the counts, the plus-minus with its sign, the points.
    std::string boxLine(Side s, int r) {
        FrmStats::SideCells c = box(s);
        std::string line = c.lblName(r).Caption + "|" + c.txtGame(r).Text.get();
        for (ui::Array<ui::Label>* f : {&c.lblG, &c.lblPPG, &c.lblSHG, &c.lblAst, &c.lblSog, &c.lblGive, &c.lblTaInt,
                                        &c.lblHit, &c.lblBsWs, &c.lblWds, &c.lblPen, &c.lblPim})
            line += "|" + (*f)(r).Caption;
        const std::string pm = c.txtPlusMinus(r).Text;
        line += "|" + (rt::Val(pm) > 0 ? "+" + pm : pm);
        line += "|" + rt::CStr(rt::Val(c.lblG(r).Caption) + rt::Val(c.lblAst(r).Caption));
        return line;
    }
    static std::string viewerLine(FrmStatsView& v, int r) {
        std::string line;
        for (const FrmStatsView::Column& c : FrmStatsView::skaterColumns())
            line += (c.cells == &FrmStatsView::lblName ? "" : "|") + (v.*c.cells)(r).Caption;
        return line;
    }
};

TEST_F(SavedGameInTheViewer, TheViewerShowsTheSavedGameAsItsBoxScoreHasIt) {
    MakeLeague(file("League.mdb"));
    league_test::Sql(file("League.mdb"), "INSERT INTO \"TEAM INFO\" (ID, \"TEAM NAME\") VALUES (1, '" + kAway +
                                             "'), (2, '" + kHome + "'), (3, 'Lakeview')");
    seedGame(4, 2);
    FrmStats::SideCells a = box(Side::Away), h = box(Side::Home);
    // The away skaters' game: goals, assists and the rest on rows 1 to 4.
    const std::map<int, Strings> lines = {
        //     G    PP   SH   AST  SOG  GIVE TA   HIT  BS   WDS  PEN  PIM  +/-
        {1, {"2", "1", "0", "1", "5", "1", "2", "3", "1", "2", "1", "2", "2"}},
        {2, {"1", "1", "0", "2", "3", "0", "1", "0", "2", "1", "0", "0", "1"}},
        {3, {"1", "0", "1", "0", "2", "2", "0", "1", "0", "0", "2", "4", "-1"}},
        {4, {"0", "0", "0", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0"}},
    };
    ui::Array<ui::Label>* const cells[] = {&a.lblG,   &a.lblPPG, &a.lblSHG, &a.lblAst, &a.lblSog, &a.lblGive,
                                           &a.lblTaInt, &a.lblHit, &a.lblBsWs, &a.lblWds, &a.lblPen, &a.lblPim};
    for (const auto& [r, figures] : lines) {
        for (int k = 0; k < 12; ++k) (*cells[k])(r).Caption = figures[k];
        a.txtPlusMinus(r).Text = figures[12];
    }
    a.lblPPG(0).Caption = "2";
    a.lblSHG(0).Caption = "1";
    h.lblPPG(0).Caption = "2";
    h.lblG(1).Caption = "2";
    h.lblPPG(1).Caption = "2";
    // 5 faceoffs won of 8: 62.5%, which goes to the even 62; the home team's 37.5% to 38.
    a.lblFOWon.Caption = "5";
    a.lblFOLost.Caption = "3";
    h.lblFOWon.Caption = "3";
    h.lblFOLost.Caption = "5";
    // 2 power-play goals in 7 chances: 0.29; 2 against in 7 times short-handed: 0.71.
    a.lblPP.Caption = "7";
    a.lblSH.Caption = "7";
    h.lblPP.Caption = "7";
    h.lblSH.Caption = "7";
    // Two away goalies: 40 minutes, 20 shots, 1 goal; then 20 minutes, 10 shots, 1 goal.
    a.txtMinG(1).Text = "2400";
    a.txtMinG(2).Text = "1200";
    a.lblGa(1).Caption = "1";
    a.lblSogG(1).Caption = "20";
    a.lblSvs(1).Caption = "19";
    a.lblPimG(1).Caption = "2";
    a.lblPenG(1).Caption = "1";
    a.lblGa(2).Caption = "1";
    a.lblSogG(2).Caption = "10";
    a.lblSvs(2).Caption = "9";
    a.lblPen(0).Caption = "4";
    a.lblPim(0).Caption = "8";
    app().state().WinningGoalie = Goalie(Side::Away, 2);
    app().state().LosingGoalie = Goalie(Side::Home, 1);
    // The third skater leaves the game hurt for two more.
    app().frmLineupA().lblInjury(3).Caption = "2";

    endGame();
    app().state().ReportPrinted = 1;
    app().dispatch([&] { app().frmStars().cmdClose.press(); });
    app().dispatch([&] { app().frmGameOver().mnuSaveStats.Click(); });
    std::vector<std::string> expected;
    for (int r = 1; r <= kNamedSkaters; ++r) expected.push_back(boxLine(Side::Away, r));
    saveInto(app().frmSaveStatsV(), "League.mdb");
    saveInto(app().frmSaveStatsH(), "League.mdb");
    ASSERT_TRUE(app().frmGameOver().Visible());
    host.expectMsgBox("Are you sure you want to exit?", ui::vbYes);
    app().frmGameOver().mnuExit.userClick();
    ASSERT_TRUE(app().frmMain().Visible());

    app().frmMain().mnuStats.userClick();
    FrmStatsView& v = app().frmStatsView();
    v.filData.userSelect(IndexOf(v.filData.items(), "League.mdb"));
    v.lstTeams.userSelect(IndexOf(v.lstTeams.items(), kAway));

    // Worked out by hand: a road win, 4 goals for and the goalies' 2 against.
    std::string record;
    for (const ui::Label* l : {&v.lblW, &v.lblL, &v.lblT, &v.lblHomeW, &v.lblHomeL, &v.lblHomeT, &v.lblAwayW, &v.lblAwayL,
                               &v.lblAwayT, &v.lblGF, &v.lblGa(0), &v.lblFOWon, &v.lblFOLost, &v.lblFOPer, &v.lblPPPer,
                               &v.lblPKPer})
        record += (record.empty() ? "" : "|") + l->Caption;
    EXPECT_EQ(record, "1|0|0|0|0|0|1|0|0|4|2|5|3|62%|29%|71%");
    EXPECT_EQ(viewerLine(v, 1), "Al Archer|1|2|1|0|1|5|1|2|3|1|2|1|2|+2|3");
    EXPECT_EQ(viewerLine(v, 3), "Cy Archer|1|1|0|1|0|2|2|0|1|0|0|2|4|-1|1");
    EXPECT_EQ(v.lblName(3).BackColor, 0xFFu);
    EXPECT_EQ(v.lblName(1).BackColor, 0xFFFFFFu);
    EXPECT_EQ(v.lblPlusMinus(1).ForeColor, 0xC000u);
    EXPECT_EQ(v.lblPlusMinus(3).ForeColor, 0xFFu);
    // Every player's season line is his line of the box score.
    for (int r = 1; r <= kNamedSkaters; ++r) EXPECT_EQ(viewerLine(v, r), expected[r - 1]) << r;
    // The TOTALS row counts the goalies' penalties as the box score's does.
    std::string totals;
    for (const FrmStatsView::Column& c : FrmStatsView::skaterColumns())
        if (c.total) totals += (totals.empty() ? "" : "|") + (v.*c.cells)(0).Caption;
    EXPECT_EQ(totals, "4|2|1|4|11|3|3|4|3|3|4|8");
    // 19 saves of 20 are 95% and a goal in 40 minutes 1.50; 9 of 10 are 90%, 1 in 20 is 3.00.
    std::string goalies;
    for (int g = 1; g <= 2; ++g)
        for (const FrmStatsView::Column& c : FrmStatsView::goalieColumns())
            goalies += (v.*c.cells)(g).Caption + (c.cells == &FrmStatsView::lblTG ? "\n" : "|");
    EXPECT_EQ(goalies, "Gil Ambler|1|1|20|19|95%|1.50|1|2|0|0|0|0|0\n"
                       "Van Ambler|1|1|10|9|90%|3.00|0|0|0|0|1|0|0\n");

    v.lstTeams.userSelect(IndexOf(v.lstTeams.items(), kHome));
    EXPECT_EQ(v.lblFOPer.Caption, "38%");
    EXPECT_EQ(v.lblPPPer.Caption, "29%");
    EXPECT_EQ(v.lblPKPer.Caption, "71%");
    EXPECT_EQ(v.lblW.Caption + v.lblL.Caption + v.lblHomeL.Caption, "011");
    v.mnuResults.userClick();
    EXPECT_EQ(app().frmResults().lstGames.items(), Strings{"Harbor City --- L --- 4-2"});
}

}  // namespace
