/*
 * Builds the text pieces the summaries write: game text escaped for HTML, the report's heading
 * lines, and the running score with the leading team first.
 */
#include "game/flow/summary_text.h"

#include "platform/runtime/basic.h"
#include "services/web_links.h"

std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            // Each character is looked at once, so the ampersands in the entities written here are
            // never escaped a second time.
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string HtmlLinkLine() {
    std::string line = "<CENTER><A HREF=";
    line += weblinks::kWebSite;
    line += ">Velquard</A></CENTER><BR>";
    return line;
}

std::string HtmlTitleLine(std::string_view title) {
    return "<B><CENTER>Rinkora-" + HtmlEscape(title) + "</CENTER></B><BR>";
}

std::string HtmlReportHeading(std::string_view title) { return HtmlLinkLine() + HtmlTitleLine(title); }

// The goals are compared through rt::Val, so "10" beats "9", which a comparison of the texts would
// not.
bool Scoreline::homeFirst() const { return rt::Val(homeGoals) > rt::Val(awayGoals); }

std::string RunningScore(const Scoreline& s) {
    if (s.homeFirst()) return s.homeName + " : " + s.homeGoals + ", " + s.awayName + " : " + s.awayGoals;
    return s.awayName + " : " + s.awayGoals + ", " + s.homeName + " : " + s.homeGoals;
}
