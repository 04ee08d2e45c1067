// The goal range a shooter takes against a goalie, from the players' SO texts as the
// roster stores hold them, and the order in which the SHOT buttons come due.
#include <gtest/gtest.h>

#include "game/shootout/shootout_rules.h"

namespace {

using namespace shootout;

TEST(ShootoutRules, GoalRangesFromGoalieAndShooterValues) {
    struct Case {
        const char* goalieSO;  // the goalie's SO text in the roster store
        const char* skaterSO;  // the skater's
        const char* range;     // "" when the goalie has no value to read
    };
    for (const Case& c : {Case{"SO: 40", "SO: +9", "1-49"},
                          Case{"SO: 37", "SO:+12", "1-49"},
                          Case{"SO: 33", "SO: +5", "1-38"},
                          Case{"SO: 34", "0", "1-34"},           // a skater without a rating
                          Case{"SO: 40", "SOabc", "1-40"},       // a rating that is not a number
                          Case{"SO: 40", "SO:   ", "1-40"},      // a blank rating
                          Case{"SO: 36", "SO:2.5", "1-38"},      // halves go to the even number
                          Case{"SO O:0", "SO: +9", ""},          // a goalie value "O:" is no value
                          Case{"0", "SO: +9", ""}}) {            // an unrated goalie is not listed
        SCOPED_TRACE(std::string(c.goalieSO) + " / " + c.skaterSO);
        std::string goalie = HasRating(c.goalieSO) ? RatingValue(c.goalieSO) : "";
        if (IsUnratedGoalieValue(goalie)) goalie = "";
        const std::string skater = HasRating(c.skaterSO) ? RatingValue(c.skaterSO) : "0";
        EXPECT_EQ(goalie.empty() ? "" : GoalRange(goalie, ShooterValue(skater)), c.range);
    }
}

TEST(ShootoutRules, OnlyTextsBeginningSOCarryARatingInTheirLastThreeCharacters) {
    EXPECT_TRUE(HasRating("SO: +9"));
    EXPECT_EQ(RatingValue("SO: +9"), " +9");
    EXPECT_EQ(RatingValue("SO:+12"), "+12");
    EXPECT_FALSE(HasRating("so: +9"));
    EXPECT_FALSE(HasRating("0"));
    EXPECT_FALSE(HasRating(""));
    EXPECT_TRUE(IsUnratedGoalieValue("O:0"));
    EXPECT_FALSE(IsUnratedGoalieValue(" 40"));
    EXPECT_EQ(ShooterValue("9e9"), 0);  // no shooter's modifier
}

TEST(ShootoutRules, TheCounterMakesOneShotDueAfterEachResultOfASet) {
    const std::optional<Attempt> expected[] = {std::nullopt,
                                               std::nullopt,
                                               Attempt{Side::Home, 1},
                                               Attempt{Side::Away, 2},
                                               Attempt{Side::Home, 2},
                                               Attempt{Side::Away, 3},
                                               Attempt{Side::Home, 3},
                                               std::nullopt,
                                               std::nullopt};
    for (int n = 0; n <= 8; ++n) EXPECT_EQ(DueShot(n), expected[n]) << n;
}

}  // namespace
