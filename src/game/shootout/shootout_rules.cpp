/*
 * Reads shootout ratings from roster text, turns a shooter's value into a bounded whole number,
 * builds goal-range text, and maps the attempt counter to the SHOT that comes due.
 */
#include "game/shootout/shootout_rules.h"

#include <limits>

#include "platform/runtime/basic.h"

namespace shootout {

bool HasRating(const std::string& soText) { return soText.starts_with("SO"); }

std::string RatingValue(const std::string& soText) { return rt::Right(soText, 3); }

bool IsUnratedGoalieValue(const std::string& value) { return value.starts_with("O:"); }

int16_t ShooterValue(const std::string& value) {
    const double v = rt::Val(value);
    // A number outside int16_t's range cannot be returned, so it reads 0 like a value that is not
    // a number.
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) return 0;
    return rt::CInt(v);
}

std::string GoalRange(const std::string& goalieValue, int shooterValue) {
    return "1-" + rt::CStr(rt::Val(goalieValue) + shooterValue);
}

std::optional<Attempt> DueShot(int attemptCounter) {
    if (attemptCounter < 2 || attemptCounter > 6) return std::nullopt;
    // Even counters go to home at half the count (4 gives home 2); odd ones go to away, rounded up
    // (5 gives away 3).
    if (attemptCounter % 2 == 0) return Attempt{Side::Home, attemptCounter / 2};
    return Attempt{Side::Away, (attemptCounter + 1) / 2};
}

}  // namespace shootout
