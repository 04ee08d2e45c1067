// The sample league's ranges are on the cards' scale, 1 to 99: whatever number a card
// shows, it falls in exactly one of the ranges the program lights for a receiver or a goalie.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "league_source.h"
#include "support/temp_folder.h"

namespace {

constexpr int kScale = 99;

struct Range {
    int lo = 0, hi = 0;  // 0, 0: no range ("0")
};

bool Digits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "0", "n" or "a-b" with 1 <= a <= b <= 99.
std::optional<Range> ParseRange(const std::string& s) {
    if (s == "0") return Range{};
    const size_t dash = s.find('-');
    const std::string a = s.substr(0, dash), b = dash == std::string::npos ? a : s.substr(dash + 1);
    if (!Digits(a) || !Digits(b)) return std::nullopt;
    Range r{std::stoi(a), std::stoi(b)};
    if (r.lo < 1 || r.lo > r.hi || r.hi > kScale) return std::nullopt;
    return r;
}

using Row = std::map<std::string, std::string>;

std::vector<Row> Rows(const std::string& table) {
    for (auto& t : league_maker::ReadLeagueSource(testing_support::SourceDir() + "/assets/league")) {
        if (t.table != table) continue;
        std::vector<Row> rows;
        for (auto& r : t.rows) {
            Row row;
            for (size_t i = 0; i < t.columns.size(); ++i) row[t.columns[i]] = r[i];
            if (row.at("NAME") != "0") rows.push_back(std::move(row));
        }
        return rows;
    }
    ADD_FAILURE() << "no table " << table;
    return {};
}

// The columns' ranges, in order, cover 1..99 with no number missing or twice; with `whole`
// false they run on from 1 and may stop short of 99.
void ExpectRunFromOne(const Row& row, const std::vector<std::string>& columns, bool whole, const std::string& what) {
    int next = 1;
    for (auto& c : columns) {
        const auto r = ParseRange(row.at(c));
        ASSERT_TRUE(r.has_value()) << what << " " << c << " = \"" << row.at(c) << "\"";
        if (r->lo == 0) continue;
        EXPECT_EQ(r->lo, next) << what << " " << c << " = " << row.at(c);
        next = r->hi + 1;
    }
    if (whole) {
        EXPECT_EQ(next, kScale + 1) << what;
    }
}

std::vector<std::string> Columns(const std::string& stem, std::vector<std::string> tail = {}) {
    std::vector<std::string> out;
    for (const char* d : {"5", "4", "3", "2", "1", "0"}) out.push_back(stem + d);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

TEST(LeagueScale, EverySkatersRangesTileTheCardsNumbersAtEachStrength) {
    const auto skaters = Rows("SKATERS");
    ASSERT_GT(skaters.size(), 100u);
    for (auto& s : skaters) {
        SCOPED_TRACE(s.at("NAME"));
        ExpectRunFromOne(s, Columns("EVEN", {"EVENG", "EVENP", "EVENA"}), true, "even strength");
        ExpectRunFromOne(s, Columns("PP", {"PPG", "PPP", "PPA"}), true, "power play");
        ExpectRunFromOne(s, Columns("SH", {"SHG", "SHP", "SHA", "ICE"}), true, "short-handed");
        // The assist columns give the shot column of a rebound or an assist pass; the
        // numbers above them are a wide shot, so some are left over.
        ExpectRunFromOne(s, Columns("AST"), false, "assist columns");
        EXPECT_NE(ParseRange(s.at("AST0"))->hi, kScale) << "no number left for a wide shot";
    }
}

TEST(LeagueScale, EveryGoaliesNineResultsTileTheCardsNumbersInEachColumn) {
    const auto goalies = Rows("GOALIES");
    ASSERT_GT(goalies.size(), 15u);
    const auto skaters = Rows("SKATERS");
    int bestBreak = 0;
    for (auto& s : skaters) bestBreak = std::max(bestBreak, std::stoi(s.at("BRK")));
    for (auto& g : goalies) {
        SCOPED_TRACE(g.at("NAME"));
        for (const char* d : {"5", "4", "3", "2", "1", "0"}) {
            std::vector<std::string> cols;
            for (const char* r : {"GOAL", "REB", "HELD", "DLD", "DRD", "DLW", "DRW", "DC", "OOP"})
                cols.push_back(std::string(r) + d);
            ExpectRunFromOne(g, cols, true, std::string("column ") + d);
        }
        // The penalty shot reads "1-" and the last two characters of GOAL5, adds BRK, and
        // puts "90-99 = Goal" beside it: two digits, and room below 90 for the best breaker.
        const std::string g5 = g.at("GOAL5");
        ASSERT_EQ(g5.substr(0, 2), "1-") << g5;
        const std::string end = g5.substr(2);
        EXPECT_EQ(end.size(), 2u) << g5;
        EXPECT_LT(std::stoi(end) + bestBreak, 90) << g5;
    }
}

}  // namespace
