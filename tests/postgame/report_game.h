#pragma once
// A seeded game to report on: two teams of 20 named skaters and one goalie, whose names
// hold what HTML treats specially and a character beyond ASCII, its summaries and game log
// written through the game's own writers, and its box score filled cell by cell.
#include <string>

#include "support/program_fixture.h"

namespace report_test {

inline const std::string kAway = "Lakers";
inline const std::string kHome = "Comets & Co";
// Skaters whose names must come out of a page as text.
inline const std::string kRocket = "Ray \"Rocket\" <Boom> Dubois";  // away row 3
inline const std::string kCote = "\xC3\x89ric C\xC3\xB4t\xC3\xA9";  // home row 5, "Éric Côté"
inline const std::string kHale = "Tom & Jerry Hale";                 // home row 7
inline const std::string kAwayGoalie = "Sam Brodeur";
inline const std::string kHomeGoalie = "Jan <Wall> Kipper";

// Skater row r (1..20) of a team.
std::string SkaterName(bool away, int r);

// Plays the game: team names on the rosters, the game screen and the box score, the
// summaries and the log from the opening to the final score, the box score's figures.
void PlayReportGame(Program& app);
// What the end of the game adds to the box score: the stars and the goalies' marks.
void ChooseStars(Program& app);

// A program on the headless host with its report folders, as the main menu makes them.
class ReportTest : public testing_support::ProgramTest {
protected:
    ReportTest();
    // A file's bytes, or "<missing>".
    std::string bytes(const std::string& path) const;
    std::string gameLogs() const { return folder() + "/GameLogs"; }
    std::string html() const { return folder() + "/HTML"; }
};

}  // namespace report_test
