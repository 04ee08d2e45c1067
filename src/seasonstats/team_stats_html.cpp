/*
 * Builds the team-statistics page as one HTML string from what the stats viewer's controls show
 * right now. The heading and the team name come first, then a two-row record table. After that
 * come the skater table and the goalie table, each built from the view's list of columns. Each
 * column gives a heading, a member pointer to the label array holding its cells, and whether row 0
 * holds a total. Player rows run from 1 up to the view's row count and are read by index. A row
 * whose name label is empty is skipped.
 */
#include "seasonstats/team_stats_html.h"

#include "postgame/html_cells.h"
#include "platform/runtime/basic.h"
#include "seasonstats/frm_stats_view.h"

namespace {

using V = FrmStatsView;

using html::HeaderCell;
using html::kRowEnd;
using html::kShade;
using html::NameCell;
using html::TotalsLabelCell;
using html::ValueCell;

constexpr const char* kPlayerTable = "<CENTER><TABLE CELLPADDING=2 CELLSPACING=2 WIDTH=80%></CENTER>";

// Escapes the value before it goes into html::TotalsCell, as every other cell does through its
// helper.
std::string TotalsCell(const std::string& v) { return html::TotalsCell(HtmlEscape(v)); }
// Its colour from the plus-minus number, not from the text shown; the font is never closed.
std::string PlusMinusCell(const std::string& number, const std::string& shown) {
    // The number comes from the hidden text box and the caption is only displayed; for example, a
    // plus-minus of 3 is green, -2 is red and 0 is black.
    const double n = rt::Val(number);
    const char* colour = n > 0 ? "#00C000" : n < 0 ? "#FF0000" : "#000000";
    std::string cell = "<TD><CENTER><FONT COLOR=";
    cell += colour;
    cell += ">";
    cell += HtmlEscape(shown);
    cell += "</CENTER></TD>";
    return cell;
}

// Returns the caption by reference, so the pointers taken in the record row point into the labels
// themselves and stay valid while v does.
const std::string& Shown(const ui::Label& l) { return l.Caption; }

}  // namespace

std::string TeamStatsHtml(FrmStatsView& v) {
    const std::string team = v.lstTeams.Text();
    std::string out = HtmlReportHeading("Team Statistics");
    out += "<B><FONT SIZE=5><CENTER>" + HtmlEscape(team) + "</CENTER></B> <BR>" + kLineEnd;

    // The record: one header row, one row of values; the one table the page closes.
    out += "<CENTER><TABLE BORDER=2 CELLPADDING=1  CELLSPACING=2 WIDTH=60%></CENTER>";
    out += kLineEnd;
    out += "<TR>\r\n";
    for (const char* word : {"W", "L", "T", "HOME", "ROAD", "GF", "GA", "FO%", "PP%", "PK%"})
        out += HeaderCell(word, std::string_view(word) == "W" || std::string_view(word) == "FO%");
    out += kRowEnd;
    // Joins the home wins, losses and ties with dashes; captions 5, 3 and 1 give "5-3-1".
    const std::string home = Shown(v.lblHomeW) + "-" + Shown(v.lblHomeL) + "-" + Shown(v.lblHomeT);
    const std::string road = Shown(v.lblAwayW) + "-" + Shown(v.lblAwayL) + "-" + Shown(v.lblAwayT);
    // The ten values must keep the order of the ten headings above; goals against is read from
    // index 0 of the lblGa array.
    for (const std::string* value : {&Shown(v.lblW), &Shown(v.lblL), &Shown(v.lblT), &home, &road, &Shown(v.lblGF),
                                     &Shown(v.lblGa(0)), &Shown(v.lblFOPer), &Shown(v.lblPPPer), &Shown(v.lblPKPer)})
        out += ValueCell(*value);
    out += kRowEnd;
    out += "</TABLE>\r\n<BR>\r\n";

    // The skaters, every even row shaded (also one that is not written), then the TOTALS
    // row. The skater table is never closed; the goalie table begins inside it.
    out += kPlayerTable;
    out += kLineEnd;
    for (const V::Column& c : V::skaterColumns()) out += HeaderCell(c.heading, c.cells == &V::lblName);
    out += kLineEnd;
    out += kRowEnd;
    // Player rows start at 1 because index 0 of each column's array holds that column's total,
    // which is read for the TOTALS row below.
    for (int k = 1; k <= V::kSkaterRows; ++k) {
        if (k % 2 == 0) out += kShade;
        if (Shown(v.lblName(k)).empty()) continue;
        for (const V::Column& c : V::skaterColumns()) {
            // The column's member pointer picks which label array of the view to read, and k picks
            // the player's row in it.
            const std::string& value = Shown((v.*c.cells)(k));
            if (c.cells == &V::lblName) out += NameCell(value);
            else if (c.cells == &V::lblPlusMinus) out += PlusMinusCell(v.txtPlusMinus(k).Text, value);
            else out += ValueCell(value);
        }
        out += kRowEnd;
    }
    for (const V::Column& c : V::skaterColumns()) {
        // The name column's totals cell takes its caption from Label1(6); any other column shows
        // its row-0 total only when flagged, and is otherwise an empty cell.
        if (c.cells == &V::lblName) out += TotalsLabelCell(Shown(v.Label1(6)));
        else out += TotalsCell(c.total ? Shown((v.*c.cells)(0)) : "");
    }
    out += kLineEnd;
    out += kRowEnd;

    out += kPlayerTable;
    out += kLineEnd;
    for (const V::Column& c : V::goalieColumns()) out += HeaderCell(c.heading, c.cells == &V::lblNameG);
    out += kRowEnd;
    for (int k = 1; k <= V::kGoalieRows; ++k) {
        if (k == 2) out += kShade;
        if (Shown(v.lblNameG(k)).empty()) continue;
        for (const V::Column& c : V::goalieColumns()) {
            const std::string& value = Shown((v.*c.cells)(k));
            out += c.cells == &V::lblNameG ? NameCell(value) : ValueCell(value);
        }
        out += kRowEnd;
    }
    out += "</TABLE>\r\n";
    return out;
}
