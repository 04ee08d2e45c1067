#pragma once
// The pieces of text the game's summaries and its log are made of, exactly as they reach
// the report files: a plain line ends with CR LF, an HTML line with "<BR>" and CR LF.
// Names and other game text go into the HTML through HtmlEscape; the markup around them
// is the summaries' own and stays as it is.
#include <string>
#include <string_view>

inline constexpr const char* kLineEnd = "\r\n";

// Text as an HTML page shows it: "&", "<", ">" and '"' become entities, all else stays.
std::string HtmlEscape(std::string_view text);

// The opening of an HTML report: the link line to the maker's web page, then the title
// line of "Rinkora-" and the report's title, with no line end between or after them.
std::string HtmlLinkLine();
std::string HtmlTitleLine(std::string_view title);
std::string HtmlReportHeading(std::string_view title);

// Both teams as the scoreboard shows them: their names and their goals, as text.
struct Scoreline {
    std::string awayName, awayGoals;
    std::string homeName, homeGoals;

    // The home team stands first only with strictly more goals (compared as numbers), so
    // a level score lists the away team first.
    bool homeFirst() const;
};

// The running score, the team that leads first: "Lakers : 2, Comets : 1", no line end.
std::string RunningScore(const Scoreline& score);
