/*
 * Builds golden paths under the source folder. ExpectGoldenIn either rewrites the golden file from
 * the made bytes or reads it whole and compares. On a mismatch it reports the first differing byte
 * with nearby context from both sides.
 */
#include "golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace report_test {

std::string GoldenDir() { return testing_support::SourceDir() + "/tests/postgame/golden"; }
std::string GoldenPath(const std::string& name) { return GoldenDir() + "/" + name; }

std::vector<std::string> HtmlGoldenFiles() {
    return {"score.html", "pen.html", "box_score.html", "box_score_stars.html", "team_stats.html", "standings.html"};
}

void ExpectGolden(const std::string& name, const std::string& made) { ExpectGoldenIn(GoldenDir(), name, made); }

void ExpectGoldenIn(const std::string& dir, const std::string& name, const std::string& made) {
    const std::string path = dir + "/" + name;
    // Only the variable's presence is tested. When it is set, the test writes and returns without
    // comparing, so it passes whatever was made.
    if (std::getenv("RK_UPDATE_GOLDEN")) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << made;
        ASSERT_TRUE(out.good()) << "cannot write " << path;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << "no golden file " << path;
    std::ostringstream s;
    s << in.rdbuf();
    const std::string golden = s.str();
    if (golden == made) return;
    // When one string is a prefix of the other, `at` stops at the shorter length; golden "abc" and
    // made "abcd" give 3.
    size_t at = 0;
    while (at < golden.size() && at < made.size() && golden[at] == made[at]) ++at;
    // The excerpt starts up to 40 bytes before `at` and runs 100 bytes, so `at` 100 shows bytes 60
    // to 159; substr clips it at the string's end.
    ADD_FAILURE() << name << " differs from its golden file at byte " << at << " (golden " << golden.size()
                  << " bytes, made " << made.size() << "):\n  golden: "
                  << golden.substr(at > 40 ? at - 40 : 0, 100) << "\n  made:   " << made.substr(at > 40 ? at - 40 : 0, 100);
}

}  // namespace report_test
