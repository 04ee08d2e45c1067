#pragma once
// The cells and row pieces the HTML reports' tables are made of (the box score, the team
// statistics, the standings). A value goes in with the characters HTML treats specially
// written as entities; header words and the markup are the reports' own.
#include <string>
#include <string_view>

#include "game/flow/summary_text.h"

namespace html {

// Closes a row and opens the next, each on a line of its own.
inline constexpr const char* kRowEnd = "</TR>\r\n<TR>\r\n";
// Shades the row that follows (written in lower case, as the reports always had it).
inline constexpr const char* kShade = "<tr BGCOLOR=#CCCCCC>";

inline std::string NameCell(std::string_view v) { return "<TD>" + HtmlEscape(v) + "</TD>"; }
inline std::string ValueCell(std::string_view v) { return "<TD><CENTER>" + HtmlEscape(v) + "</CENTER></TD>"; }
// Some header cells have a blank after the equals sign, as the reports always had.
inline std::string HeaderCell(std::string_view word, bool blank = false) {
    std::string cell = blank ? "<TD BGCOLOR= #0099FF>" : "<TD BGCOLOR=#0099FF>";
    cell += "<B><CENTER>";
    cell += word;
    cell += "</CENTER></B></TD>";
    return cell;
}
inline std::string TotalsLabelCell(std::string_view v) { return "<TD BGCOLOR= #0099FF><B>" + HtmlEscape(v) + "</B></TD>"; }
// Takes its text as it goes into the page (escaped already where it holds a value).
inline std::string TotalsCell(std::string_view markup) {
    std::string cell = "<TD BGCOLOR=#0099FF><B><CENTER>";
    cell += markup;
    cell += "</CENTER></B></TD>";
    return cell;
}

}  // namespace html
