// The HTML box score, piece by piece: a fresh box score written out whole, the shading of
// rows around empty ones, the stars block, escaping, and what the command leaves alone.
#include <gtest/gtest.h>

#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "postgame/box_score_html.h"
#include "postgame/frm_save_logs.h"
#include "report_game.h"

namespace {

using report_test::ReportTest;

// Builds s repeated n times, so a count of zero or less gives an empty string; Times(3, "ab") is
// "ababab".
std::string Times(int n, const std::string& s) {
    std::string out;
    for (int k = 0; k < n; ++k) out += s;
    return out;
}

// The heading line every page from the Save HTML command begins with, compared byte for byte.
const std::string kLink = "<CENTER><A HREF=https://rinkora.example/>Velquard</A></CENTER><BR>";
// The opening of a shaded row; the writer emits it for each even row whether or not that row is
// written, so several can stand back to back.
const std::string kShade = "<tr BGCOLOR=#CCCCCC>";
// Opens each team's skater table and also the goalie table nested in it, which is why a team block
// holds it twice.
const std::string kTable = "<CENTER><TABLE CELLPADDING=2 CELLSPACING=2 WIDTH=80%></CENTER>\r\n";

// One team's block of a box score that has counted nothing and has no players.
std::string FreshTeamBlock(const std::string& name) {
    // Expected text for a team with no names: the header row, the totals row with twelve zero
    // cells and one empty cell, the PP and SH rows with seven zeros each, then the goalie header
    // and goalie row 2's shading. A single </TABLE> closes the block, and the line breaks are \r\n
    // throughout, so any change to spacing or line ends in the writer breaks the exact match.
    return kTable + "<B><FONT SIZE=5>" + name + "</FONT></B>\r\n<TR>\r\n" +
           "<TD BGCOLOR= #0099FF><B><CENTER>PLAYERS</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>MIN</CENTER></B></TD>"
           "<TD BGCOLOR=#0099FF><B><CENTER>G</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>PP</CENTER></B></TD>"
           "<TD BGCOLOR=#0099FF><B><CENTER>SH</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>AST</CENTER></B></TD>"
           "<TD BGCOLOR=#0099FF><B><CENTER>SOG</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>GIVE</CENTER></B></TD>"
           "<TD BGCOLOR=#0099FF><B><CENTER>TA/INT</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>HIT</CENTER></B></TD>"
           "<TD BGCOLOR=#0099FF><B><CENTER>BS/WS</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>WDS</CENTER></B></TD>"
           "<TD BGCOLOR=#0099FF><B><CENTER>PEN</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>PIM</CENTER></B></TD>"
           "<TD BGCOLOR=#0099FF><B><CENTER>+/-</CENTER></B></TD>\r\n"
           "</TR>\r\n<TR>\r\n" +
           // No player rows: the twelve even rows' shading on one line, the TOTALS behind them.
           Times(12, kShade) + "<TD BGCOLOR= #0099FF><B>TOTALS :</B></TD><TD BGCOLOR=#0099FF><B><CENTER>FO% : </CENTER></B></TD>" +
           Times(12, "<TD BGCOLOR=#0099FF><B><CENTER>0</CENTER></B></TD>") +
           "<TD BGCOLOR=#0099FF><B><CENTER></CENTER></B></TD>\r\n</TR>\r\n<TR>\r\n" + Times(4, "<TD><B></B></TD>") +
           "<TD><B>PP</B></TD>" + Times(7, "<TD><B><CENTER>0</CENTER></B></TD>") +
           "<TD><B><CENTER>PP %</CENTER></B></TD><TD><B><CENTER></CENTER></B></TD><TD><B><CENTER></CENTER></B></TD>\r\n"
           "</TR>\r\n<TR>\r\n" +
           Times(4, "<TD><B></B></TD>") + "<TD><B>SH</B></TD>" + Times(7, "<TD><B><CENTER>0</CENTER></B></TD>") +
           "<TD><B><CENTER>PK %</CENTER></B></TD><TD><B><CENTER></CENTER></B></TD><TD><B><CENTER></CENTER></B></TD>\r\n"
           "</TR>\r\n<TR>\r\n" +
           // The goalie table inside the unclosed skater table; no goalie, goalie row 2's shading.
           kTable +
           "<TD BGCOLOR= #0099FF><B><CENTER>GOALIES</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>MIN</CENTER></B></TD>"
           "<TD BGCOLOR=#0099FF><B><CENTER>GA</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>SOG</CENTER></B></TD>"
           "<TD BGCOLOR=#0099FF><B><CENTER>SVS</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>SV%</CENTER></B></TD>"
           "<TD BGCOLOR=#0099FF><B><CENTER>PEN</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>PIM</CENTER></B></TD>"
           "<TD BGCOLOR=#0099FF><B><CENTER>AST</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>EN</CENTER></B></TD>"
           "<TD BGCOLOR=#0099FF><B><CENTER>W-L</CENTER></B></TD></TR>\r\n<TR>\r\n" +
           kShade + "</TABLE>\r\n";
}

// Runs on the report game's program; each test writes its own names, or plays and scores the game,
// before building the page.
class BoxScoreHtmlTest : public ReportTest {
protected:
    // The box score form, whose labels the HTML writer reads.
    FrmStats& box() { return app().frmStats(); }
    // Writes the names on the game screen and in the box score's three team labels. The heading,
    // the score table and both team blocks all show these names.
    void teams(const std::string& away, const std::string& home) {
        app().frmGame().lblTeamA(1).Caption = away;
        app().frmGame().lblTeamH(1).Caption = home;
        for (int k = 0; k <= 2; ++k) {
            box().lblTeamA(k).Caption = away;
            box().lblTeamH(k).Caption = home;
        }
    }
};

// The Save HTML command on an untouched box score: the whole page, the state it records and the
// save window it opens.
TEST_F(BoxScoreHtmlTest, AFreshBoxScoreGivesEveryPieceInItsPlace) {
    teams("Aces", "Bolts");
    box().mnuSaveHTML.userClick();
    // Six zeros per score row, one each under 1, 2, 3, OT, SO and TOTAL; the shot row drops SO, so
    // it has five.
    const std::string scoreRow = Times(6, "<TD><CENTER>0</CENTER></TD>");
    const std::string shotRow = Times(5, "<TD><CENTER>0</CENTER></TD>");
    const std::string expected =
        kLink + "<B><CENTER>Rinkora-Game Statistics</CENTER></B><BR><B><CENTER>Aces at Bolts</CENTER></B> <BR>\r\n" +
        "<CENTER><TABLE BORDER=2 CELLPADDING=1  CELLSPACING=2 WIDTH=60%></CENTER>\r\n<TR>\r\n" +
        "<TD BGCOLOR= #0099FF><B><CENTER>SCORE</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>1</CENTER></B></TD>"
        "<TD BGCOLOR=#0099FF><B><CENTER>2</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>3</CENTER></B></TD>"
        "<TD BGCOLOR=#0099FF><B><CENTER>OT</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>SO</CENTER></B></TD>"
        "<TD BGCOLOR=#0099FF><B><CENTER>TOTAL</CENTER></B></TD><TD BGCOLOR= #0099FF><B><CENTER>SOG</CENTER></B></TD>"
        "<TD BGCOLOR=#0099FF><B><CENTER>1</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>2</CENTER></B></TD>"
        "<TD BGCOLOR=#0099FF><B><CENTER>3</CENTER></B></TD><TD BGCOLOR=#0099FF><B><CENTER>OT</CENTER></B></TD>"
        "<TD BGCOLOR=#0099FF><B><CENTER>TOTAL</CENTER></B></TD></TR>\r\n<TR>\r\n" +
        "<TD>Aces</TD>" + scoreRow + "<TD>Aces</TD>" + shotRow + "</TR>\r\n<TR>\r\n" +
        "<TD>Bolts</TD>" + scoreRow + "<TD>Bolts</TD>" + shotRow + "</TR>\r\n" + "</TABLE>\r\n<BR>\r\n" +
        FreshTeamBlock("Aces") + "<BR>\r\n" + FreshTeamBlock("Bolts");
    // The command writes the page into the box score's text box and replaces what was there.
    EXPECT_EQ(box().txtCom.Text, expected);
    EXPECT_EQ(app().state().ReportKind, 3);
    // The proposed file name is the away name, an underscore, the home name and "-Stats".
    EXPECT_EQ(app().frmSaveLogs().txtSave.Text, "Aces_Bolts-Stats");
    EXPECT_TRUE(app().frmSaveLogs().Visible());
}

// Names skater rows 5, 7 and 8 and goalie rows 1 and 3 only, and puts markup characters into
// names, minutes, totals and the W-L cell, so shading and escaping can be checked together.
TEST_F(BoxScoreHtmlTest, EvenRowsAreShadedWhetherOrNotTheyAreWrittenAndValuesAreEscaped) {
    teams("A & B", "<C>");
    FrmStats::SideCells a = box().side(Side::Away);
    // Rows left without a name are skipped, so only rows 5, 7 and 8 get cells.
    for (int r : {5, 7, 8}) a.lblName(r).Caption = "P" + std::to_string(r);
    a.lblMin(5).Caption = "<1>";
    a.lblPlusMinus(7).Caption = "+1";
    // The FO% and PP% totals and the TOTALS heading are escaped too, not just the player cells.
    a.lblFOWinPer.Caption = "5&5";
    // Quotes become &quot; here, unlike the browser's own text, which keeps them as they are.
    a.lblPPPer.Caption = "\"x\"";
    a.lblNameG(1).Caption = "G1";
    a.lblNameG(3).Caption = "G3";
    a.lblWL(3).Caption = "<W>";
    box().Label1(0).Caption = "TOTALS & <ALL>";
    // Calls the writer directly, so no save window or state change is involved.
    const std::string page = BoxScoreHtml(box());
    // One written skater row: a name cell, a minutes cell, twelve zero cells and the plus/minus
    // cell, closed and followed by the next row's opening.
    auto row = [](const std::string& name, const std::string& min, const std::string& plusMinus) {
        return "<TD>" + name + "</TD><TD><CENTER>" + min + "</CENTER></TD>" + Times(12, "<TD><CENTER>0</CENTER></TD>") +
               "<TD><CENTER>" + plusMinus + "</CENTER></TD></TR>\r\n<TR>\r\n";
    };
    // Rows 2 and 4 shaded though empty; row 7 gets row 6's shading and row 8 its own.
    const std::string rows = "</TR>\r\n<TR>\r\n" + kShade + kShade + row("P5", "&lt;1&gt;", "") + kShade +
                             row("P7", "0", "+1") + kShade + row("P8", "0", "") + Times(8, kShade) +
                             "<TD BGCOLOR= #0099FF><B>TOTALS &amp; &lt;ALL&gt;</B></TD>"
                             "<TD BGCOLOR=#0099FF><B><CENTER>FO% : 5&amp;5</CENTER></B></TD>";
    // The page is printed on failure so the real shading run can be compared with the expected
    // one.
    EXPECT_NE(page.find(rows), std::string::npos) << page;
    EXPECT_NE(page.find("<TD><B><CENTER>PP %</CENTER></B></TD><TD><B><CENTER>&quot;x&quot;</CENTER></B></TD>"), std::string::npos);
    // Goalie rows 1 and 3 written, row 2's shading between them.
    EXPECT_NE(page.find("<TD>G1</TD><TD><CENTER>0</CENTER></TD>"), std::string::npos);
    // The row-2 shading is emitted before goalie 3 even though row 2 has no name.
    EXPECT_NE(page.find("</TR>\r\n<TR>\r\n" + kShade + "<TD>G3</TD>"), std::string::npos);
    // After goalie 3 the table closes with no further shading, because the goalie table stops at
    // row 3.
    EXPECT_NE(page.find("<TD><CENTER>&lt;W&gt;</CENTER></TD></TR>\r\n<TR>\r\n</TABLE>\r\n"), std::string::npos);
    EXPECT_NE(page.find("<B><CENTER>A &amp; B at &lt;C&gt;</CENTER></B> <BR>\r\n"), std::string::npos);
    EXPECT_NE(page.find("<TD>A &amp; B</TD><TD><CENTER>0</CENTER></TD>"), std::string::npos);
    EXPECT_NE(page.find("<B><FONT SIZE=5>&lt;C&gt;</FONT></B>"), std::string::npos);
    // No raw "<C>" survives anywhere in the page: heading, score table and team block are all
    // escaped.
    EXPECT_EQ(page.find("<C>"), std::string::npos);
    // A zero line or a blank name is written: only the empty text skips a row.
    a.lblName(1).Caption = " ";
    EXPECT_NE(BoxScoreHtml(box()).find("<TD> </TD>"), std::string::npos);
}

// Plays the report game, then checks that the stars block appears only after the stars are chosen
// and only while its heading label is visible.
TEST_F(BoxScoreHtmlTest, TheStarsStandBeforeTheScoreTableOnceTheyAreChosen) {
    report_test::PlayReportGame(app());
    const std::string before = BoxScoreHtml(box());
    EXPECT_EQ(before.find("STARS OF THE GAME"), std::string::npos);
    // Before the stars are chosen, no goalie cell carries a W.
    EXPECT_EQ(before.find("<TD><CENTER>W</CENTER></TD>"), std::string::npos);
    report_test::ChooseStars(app());
    const std::string after = BoxScoreHtml(box());
    const std::string line = "<B><CENTER>STARS OF THE GAME</CENTER></B><BR><CENTER>1. Ray &quot;Rocket&quot; &lt;Boom&gt; Dubois - "
                             "Lakers</CENTER><BR><CENTER>2. Tom &amp; Jerry Hale - Comets &amp; Co</CENTER><BR><CENTER>3. Jan "
                             "&lt;Wall&gt; Kipper - Comets &amp; Co</CENTER><BR><CENTER><TABLE BORDER=2 CELLPADDING=1  "
                             "CELLSPACING=2 WIDTH=60%></CENTER>\r\n";
    // Anchoring the block to the end of the heading proves it sits between the heading and the
    // score table, with its names and teams escaped.
    EXPECT_NE(after.find("</CENTER></B> <BR>\r\n" + line), std::string::npos);
    // The block follows the heading label alone: hidden again, no stars.
    box().lblStars(0).Visible = false;
    EXPECT_EQ(BoxScoreHtml(box()).find("STARS"), std::string::npos);
}

// Runs the command twice on a played game, with the save flags set and a name typed by the user,
// and checks what changes and what does not.
TEST_F(BoxScoreHtmlTest, TheCommandRebuildsTheReportAndTheNameAndChangesNothingElse) {
    report_test::PlayReportGame(app());
    // These names, not the game screen's, end up in the file name, and the & is kept there
    // unescaped.
    box().ShowGameStatistics("Lakers", "Comets & Co");
    // Both flags are set to 1 so that any reset done by the command would show.
    app().state().StatsSaved = 1;
    app().state().ReportPrinted = 1;
    box().mnuSaveHTML.userClick();
    const std::string first = box().txtCom.Text;
    // The user's typed name is overwritten by the second command.
    app().frmSaveLogs().txtSave.Text = "my own name";
    box().mnuSaveHTML.userClick();
    EXPECT_EQ(box().txtCom.Text, first);  // replaced, not added to
    EXPECT_EQ(app().frmSaveLogs().txtSave.Text, "Lakers_Comets & Co-Stats");
    EXPECT_TRUE(box().Visible());
    EXPECT_TRUE(box().mnuSaveHTML.Visible);
    EXPECT_TRUE(box().mnuPrint.Visible);
    // The plain Save menu stays hidden; the command does not show it.
    EXPECT_FALSE(box().mnuSave.Visible);
    EXPECT_EQ(app().state().StatsSaved, 1);
    EXPECT_EQ(app().state().ReportPrinted, 1);
    // The buffer goes with the box score.
    box().cmdUnload.press();
    EXPECT_EQ(box().txtCom.Text, "");
}

}  // namespace
