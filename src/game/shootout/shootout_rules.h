#pragma once
// The arithmetic of a shootout attempt, apart from the window: the players' shootout
// values as the roster stores hold them, the goal range of a shooter against a goalie,
// and the fixed order in which the SHOT buttons come due.
#include <cstdint>
#include <optional>
#include <string>

#include "app/side.h"

namespace shootout {

// A player has a shootout rating when his SO text begins "SO"; the value is then its last
// three characters, kept as text (" +9", " 40").
bool HasRating(const std::string& soText);
std::string RatingValue(const std::string& soText);

// A goalie value "O:.." carries no rating: shown blank, and the goalie cannot be chosen.
bool IsUnratedGoalieValue(const std::string& value);

// A skater's value as the whole number his goal range adds. A value that is not a number
// (blank, or text where a rating belongs) reads 0 rather than failing the pick, and so does
// one no shooter could have.
int16_t ShooterValue(const std::string& value);

// "1-" and the goalie's value plus the shooter's: 40 and 9 give "1-49".
std::string GoalRange(const std::string& goalieValue, int shooterValue);

// The SHOT that the attempt counter makes due once a result has raised it: 2 home 1,
// 3 away 2, 4 home 2, 5 away 3, 6 home 3; nothing at any other value.
struct Attempt {
    Side side;
    int slot;
    bool operator==(const Attempt&) const = default;
};
std::optional<Attempt> DueShot(int attemptCounter);

}  // namespace shootout
