// The standings report: what the standings window shows, one table a division shown.
#include "platform/runtime/basic.h"
#include "postgame/html_cells.h"
#include "seasonstats/frm_standings.h"

std::string StandingsHtml(FrmStandings& w) {
    std::string out = HtmlReportHeading("League Standings");
    out += "<B><FONT SIZE=5><CENTER>" + HtmlEscape(rt::Left(w.filData.FileName(), 9)) + "</CENTER></B> <BR>" + kLineEnd;
    for (int d = 1; d <= FrmStandings::kDivisions; ++d) {
        // A division without teams has its picture hidden and adds nothing.
        if (!w.imgDiv(d).Visible) continue;
        out += "<CENTER><TABLE BORDER=2 CELLPADDING=1  CELLSPACING=2 WIDTH=60%></CENTER>\r\n<TR>\r\n";
        out += "<TD BGCOLOR= #0099FF WIDTH=30%><B><CENTER>TEAM</CENTER></B></TD>";
        for (const char* word : {"GP", "W", "L", "T", "GF", "GA", "HOME", "ROAD"})
            out += html::HeaderCell(word, std::string_view(word) == "HOME");
        out += "</TR>\r\n<TR>\r\n";
        // Every table is left open, as the report always was; rows 2 and 4 are shaded,
        // whether or not they hold a team.
        for (int r = 1; r <= FrmStandings::kRows; ++r) {
            if (r == 2 || r == 4) out += html::kShade;
            const std::string& team = w.block(d, 0)(r).Caption;
            if (team.empty()) continue;
            out += html::NameCell(team);
            for (int c = 1; c < FrmStandings::kColumns; ++c) out += html::ValueCell(w.block(d, c)(r).Caption);
            out += html::kRowEnd;
        }
    }
    return out;
}
