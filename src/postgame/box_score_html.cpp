/*
 * Renders the post-game stats window as an HTML page by reading the captions of its labels rather
 * than any game data. BoxScoreHtml writes the heading, the matchup line, the stars when shown, the
 * score-by-period table, then one TeamBlock per side, away first. Each TeamBlock writes skater
 * rows, a totals row, power-play and short-handed rows, then a goalie table. SaveBoxScoreHtml puts
 * the page into the window's text box and then calls OpenReportWriter.
 */
#include "postgame/box_score_html.h"

#include "app/program.h"
#include "game/flow/frm_stats.h"
#include "game/flow/summary_text.h"
#include "postgame/html_cells.h"
#include "postgame/report_files.h"

namespace {

using html::HeaderCell;
using html::kRowEnd;
using html::kShade;
using html::NameCell;
using html::TotalsCell;
using html::TotalsLabelCell;
using html::ValueCell;

// Opens both the skater and the goalie tables; the CENTER tags wrap only the opening tag.
constexpr const char* kTeamTable = "<CENTER><TABLE CELLPADDING=2 CELLSPACING=2 WIDTH=80%></CENTER>";

constexpr const char* kBlankBoldCell = "<TD><B></B></TD>";
// The value goes in as given; callers escape the label text they pass.
std::string SpecialCell(const std::string& v) { return "<TD><B><CENTER>" + v + "</CENTER></B></TD>"; }

// Reads the caption as the window shows it, so the page carries exactly what is on screen.
const std::string& Text(const ui::Label& l) { return l.Caption; }

void ScoreRow(std::string& out, ui::Array<ui::Label>& team, ui::Array<ui::Label>& goals, ui::Array<ui::Label>& shots) {
    // Label 0 names the team at the head of both halves; goals take cells 1 to 6 (three periods,
    // OT, SO, total) and shots cells 1 to 5.
    out += NameCell(Text(team(0)));
    for (int k = 1; k <= 6; ++k) out += ValueCell(Text(goals(k)));
    out += NameCell(Text(team(0)));
    for (int k = 1; k <= 5; ++k) out += ValueCell(Text(shots(k)));
}

// The power-play or short-handed row under the TOTALS row: its counts under AST to WDS,
// its percentage under PIM.
void SpecialTeamsRow(std::string& out, const char* label, const char* percentWord,
                     std::initializer_list<ui::Array<ui::Label>*> counts, const ui::Label& percent) {
    // Blank cells under PLAYERS, MIN, G and PP put the label under SH, so all 15 columns are
    // filled: 4 blanks, label, 7 counts, word, percent, blank.
    for (int k = 0; k < 4; ++k) out += kBlankBoldCell;
    out += std::string("<TD><B>") + label + "</B></TD>";
    // Only cell 1 of each count array is read; the callers pass seven, for AST through WDS.
    for (ui::Array<ui::Label>* c : counts) out += SpecialCell(HtmlEscape(Text((*c)(1))));
    // The word sits under PEN, the percentage under PIM and an empty cell under +/-.
    out += SpecialCell(percentWord);
    out += SpecialCell(HtmlEscape(Text(percent)));
    out += SpecialCell("");
}

void TeamBlock(std::string& out, FrmStats& box, Side s) {
    FrmStats::SideCells c = box.side(s);
    out += kTeamTable;
    out += kLineEnd;
    // The block title uses label 1 of the team array, while the score rows use label 0.
    out += "<B><FONT SIZE=5>" + HtmlEscape(Text(c.lblTeam(1))) + "</FONT></B>" + kLineEnd;
    out += "<TR>\r\n";
    bool first = true;
    // Fifteen headings; the flag marks only the first cell of the row.
    for (const char* word : {"PLAYERS", "MIN", "G", "PP", "SH", "AST", "SOG", "GIVE", "TA/INT", "HIT", "BS/WS", "WDS",
                             "PEN", "PIM", "+/-"}) {
        out += HeaderCell(word, first);
        first = false;
    }
    out += kLineEnd;
    out += kRowEnd;

    // The figures of a skater row after its name, in the header's order.
    ui::Array<ui::Label>* const figures[] = {&c.lblMin, &c.lblG,     &c.lblPPG,  &c.lblSHG,  &c.lblAst,
                                             &c.lblSog, &c.lblGive,  &c.lblTaInt, &c.lblHit, &c.lblBsWs,
                                             &c.lblWds, &c.lblPen,   &c.lblPim,  &c.lblPlusMinus};
    // Rows 1 to kSkaterRows hold players; row 0 of each array holds the team total written below.
    for (int r = 1; r <= FrmStats::kSkaterRows; ++r) {
        // Every even row is shaded, also one that is not written.
        if (r % 2 == 0) out += kShade;
        // An empty name marks an unused slot, and its figures are not written even if they hold
        // text.
        if (Text(c.lblName(r)).empty()) continue;
        out += NameCell(Text(c.lblName(r)));
        // Fourteen figures follow the name, MIN through +/-.
        for (ui::Array<ui::Label>* f : figures) out += ValueCell(Text((*f)(r)));
        out += kRowEnd;
    }

    // The TOTALS row: the team's faceoff share under MIN, its totals under G to PIM.
    out += TotalsLabelCell(Text(box.Label1(0)));
    // Totals-row captions pass through HtmlEscape here; the skater and goalie rows hand theirs to
    // NameCell and ValueCell unchanged.
    out += TotalsCell("FO% : " + HtmlEscape(Text(c.lblFOWinPer)));
    // Twelve totals fill G through PIM; the empty cell after them sits under +/-.
    for (ui::Array<ui::Label>* f : {&c.lblG, &c.lblPPG, &c.lblSHG, &c.lblAst, &c.lblSog, &c.lblGive, &c.lblTaInt,
                                    &c.lblHit, &c.lblBsWs, &c.lblWds, &c.lblPen, &c.lblPim})
        out += TotalsCell(HtmlEscape(Text((*f)(0))));
    out += TotalsCell("");
    out += kLineEnd;
    out += kRowEnd;
    // Power-play counts and percentage, with "PP %" under PEN; the short-handed row below has the
    // same shape with "PK %".
    SpecialTeamsRow(out, "PP", "PP %", {&c.lblPPAst, &c.lblPPSog, &c.lblPPGive, &c.lblPPTaInt, &c.lblPPHit, &c.lblPPBsWs, &c.lblPPWds},
                    c.lblPPPer);
    out += kLineEnd;
    out += kRowEnd;
    SpecialTeamsRow(out, "SH", "PK %", {&c.lblSHAst, &c.lblSHSog, &c.lblSHGive, &c.lblSHTaInt, &c.lblSHHit, &c.lblSHBsWs, &c.lblSHWds},
                    c.lblSHPer);
    out += kLineEnd;
    out += kRowEnd;

    // The goalie table begins inside the skater table, which the page never closes; the
    // "<TR>" that ends the short-handed row stands before it.
    out += kTeamTable;
    out += kLineEnd;
    first = true;
    // Eleven goalie headings; this header row ends with kRowEnd alone, without the kLineEnd the
    // skater header has.
    for (const char* word : {"GOALIES", "MIN", "GA", "SOG", "SVS", "SV%", "PEN", "PIM", "AST", "EN", "W-L"}) {
        out += HeaderCell(word, first);
        first = false;
    }
    out += kRowEnd;
    ui::Array<ui::Label>* const goalie[] = {&c.lblMinG, &c.lblGa,   &c.lblSogG, &c.lblSvs, &c.lblSvPer,
                                            &c.lblPenG, &c.lblPimG, &c.lblAstG, &c.lblEN,  &c.lblWL};
    // Only row 2 is shaded, whether or not it is written.
    for (int g = 1; g <= FrmStats::kGoalieRows; ++g) {
        if (g == 2) out += kShade;
        if (Text(c.lblNameG(g)).empty()) continue;
        out += NameCell(Text(c.lblNameG(g)));
        // Ten figures follow the name, MIN through W-L.
        for (ui::Array<ui::Label>* f : goalie) out += ValueCell(Text((*f)(g)));
        out += kRowEnd;
    }
    // One closing tag per team block, which closes the goalie table.
    out += "</TABLE>\r\n";
}

}  // namespace

// Builds the whole page as one string; the caller decides where it goes.
std::string BoxScoreHtml(FrmStats& box) {
    FrmStats::SideCells away = box.side(Side::Away), home = box.side(Side::Home);
    std::string out = HtmlReportHeading("Game Statistics");
    out += "<B><CENTER>" + HtmlEscape(Text(away.lblTeam(1))) + " at " + HtmlEscape(Text(home.lblTeam(1))) +
           "</CENTER></B> <BR>" + kLineEnd;
    // The stars section appears only while the lblStars(0) label is visible; labels 1 to 3 each
    // get a centred line.
    if (box.lblStars(0).Visible) {
        out += "<B><CENTER>STARS OF THE GAME</CENTER></B><BR>";
        for (int k = 1; k <= 3; ++k) out += "<CENTER>" + HtmlEscape(Text(box.lblStars(k))) + "</CENTER><BR>";
    }
    // The score table alone has a border.
    out += "<CENTER><TABLE BORDER=2 CELLPADDING=1  CELLSPACING=2 WIDTH=60%></CENTER>";
    out += kLineEnd;
    out += "<TR>\r\n";
    // The score header; its "SOG" cell opens like a first cell.
    bool first = true;
    for (const char* word : {"SCORE", "1", "2", "3", "OT", "SO", "TOTAL", "SOG", "1", "2", "3", "OT", "TOTAL"}) {
        // SOG opens the shots half of the row, so it is flagged like SCORE; thirteen headings
        // match the 6 + 1 + 5 + 1 cells of each score row.
        out += HeaderCell(word, first || std::string_view(word) == "SOG");
        first = false;
    }
    out += "</TR>\r\n";
    out += "<TR>\r\n";
    // Away row, then home row; the score table rows open with the "<TR>" above and close with the
    // "</TR>" below.
    ScoreRow(out, away.lblTeam, away.lblScorePer, away.lblSogPer);
    out += kRowEnd;
    ScoreRow(out, home.lblTeam, home.lblScorePer, home.lblSogPer);
    out += "</TR>\r\n";
    out += "</TABLE>\r\n<BR>\r\n";
    // The away block comes first, then the home block, with a line break between them.
    TeamBlock(out, box, Side::Away);
    out += "<BR>\r\n";
    TeamBlock(out, box, Side::Home);
    return out;
}

void SaveBoxScoreHtml(Program& app) {
    FrmStats& box = app.frmStats();
    // The page is assigned through the Text property, so when it differs from the current text,
    // the text box's change hook runs before OpenReportWriter.
    box.txtCom.Text = BoxScoreHtml(box);
    OpenReportWriter(app, Report::BoxScoreHtml, GameReportName(app, "Stats"));
}
