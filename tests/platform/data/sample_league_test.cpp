// The sample league built from assets/league passes the league file's row rules for every
// team, and its ratings have the forms the game reads.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "fixture.h"
#include "league_source.h"

using data_test::TempDir;

namespace {

using Row = std::map<std::string, std::optional<std::string>>;

// Reads every row from the first to EOF into maps keyed by column name. Null is kept as an empty
// optional so callers can test for it.
std::vector<Row> ReadAll(data::Database& db, const std::string& table) {
    std::vector<Row> rows;
    auto rs = db.OpenTable(table);
    const auto cols = rs.ColumnNames();
    while (!rs.EOF_()) {
        Row r;
        for (auto& c : cols) r[c] = rs.Value(c);
        rows.push_back(std::move(r));
        rs.MoveNext();
    }
    return rows;
}

// Gives a cell as text with Null as "". map::at throws std::out_of_range if the row has no such
// column.
std::string T(const Row& r, const std::string& c) { return r.at(c).value_or(""); }

// True only for a non-empty run of ASCII digits, so "007" passes while signs, blanks and decimal
// points fail.
bool IsWhole(const std::string& s) {
    if (s.empty()) return false;
    for (char ch : s)
        if (ch < '0' || ch > '9') return false;
    return true;
}

// "0" (no range), "n" or "a-b" with 1 <= a <= b <= 99, the numbers the cards print.
bool ParseRange(const std::string& s, int& a, int& b) {
    if (s == "0") {
        a = b = 0;
        return true;
    }
    // Without a dash, x and y are both the whole text, so "7" parses as 7-7. "3-12" gives 3 and
    // 12. "12-3" fails a <= b, "0-5" fails a >= 1, and "-5" fails because x is empty.
    size_t dash = s.find('-');
    std::string x = dash == std::string::npos ? s : s.substr(0, dash);
    std::string y = dash == std::string::npos ? s : s.substr(dash + 1);
    if (!IsWhole(x) || !IsWhole(y)) return false;
    a = std::stoi(x);
    b = std::stoi(y);
    return a >= 1 && a <= b && b <= 99;
}

// The ranges, in order, tile 1..99 (ranges "0" take no numbers).
void ExpectTiles(const Row& r, const std::vector<std::string>& cols, const std::string& what) {
    // next holds the first number not yet covered, and each non-zero range must start exactly
    // there. "1-30", "0", "31-99" moves next to 31 and then 100. "1-30", "32-99" fails at 32.
    // ASSERT_TRUE in this void helper returns from the helper only, not from the calling test.
    int next = 1;
    for (auto& c : cols) {
        int a, b;
        ASSERT_TRUE(ParseRange(T(r, c), a, b)) << what << " " << c << " = " << T(r, c);
        if (a == 0) continue;
        EXPECT_EQ(a, next) << what << " " << c;
        next = b + 1;
    }
    EXPECT_EQ(next, 100) << what;
}

// Accepts "&H" followed by one to eight upper-case hex digits, with an optional trailing "&". Four
// digits or fewer need the "&": "&HFF&" passes, "&HFF" fails, and "&H00FF00" passes either way.
// Lower-case digits fail.
bool ColourLiteral(const std::string& s) {
    if (s.size() < 3 || s.substr(0, 2) != "&H") return false;
    std::string digits = s.substr(2);
    bool amp = !digits.empty() && digits.back() == '&';
    if (amp) digits.pop_back();
    if (digits.empty() || digits.size() > 8) return false;
    for (char ch : digits)
        if (!std::isxdigit(static_cast<unsigned char>(ch)) || std::islower(static_cast<unsigned char>(ch))) return false;
    return digits.size() > 4 || amp;  // the editor ends every short literal with "&"
}

// The lineup seeding's order: "name - shft" items, the exact exchange sort.
std::vector<std::string> SeedingOrder(const std::vector<std::pair<std::string, std::string>>& skaters) {
    std::vector<std::string> items;
    for (auto& [n, s] : skaters) items.push_back(n + " - " + s);
    // value takes the text after the first " - ", parses it with atof and rounds it with
    // nearbyint.
    auto value = [](const std::string& item) {
        std::string t = item.substr(item.find(" -") + 3);
        return std::nearbyint(std::atof(t.c_str()));
    };
    // Swapping whenever item j ranks below item i, over all j for each i, leaves the highest value
    // first. Values 3, 1, 2 become 1, 3, 2, then 3, 1, 2, then 3, 2, 1. The last loop strips the "
    // - shft" suffix back off.
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = 0; j < items.size(); ++j)
            if (j != i && value(items[j]) < value(items[i])) std::swap(items[i], items[j]);
    for (auto& it : items) it = it.substr(0, it.find(" -"));
    return items;
}

// BuildLeague writes the league once per suite into a TempDir held in the static dir_. Each test
// opens its own Database on that file, and TearDownTestSuite deletes the directory. A test that
// edits the file leaves the edit in place for any test that runs after it.
class SampleLeague : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        league_maker::BuildLeague(RK_LEAGUE_SOURCE_DIR, dir_->file("Sample League.mdb"));
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    data::Database Open() { return data::Database::Open(dir_->file("Sample League.mdb")); }
    static TempDir* dir_;
};
TempDir* SampleLeague::dir_ = nullptr;

}  // namespace

TEST_F(SampleLeague, EveryTeamHasItsFullRosterStatisticsAndLines) {
    auto db = Open();
    // A freshly built league has no RESULTS table and empty free-agent tables.
    EXPECT_FALSE(db.TableExists("RESULTS"));
    for (const char* fa : {"FASKATERS", "FAGOALIES", "FASKATERSTATS", "FAGOALIESTATS"})
        EXPECT_EQ(db.OpenTable(fa).RecordCount(), 0) << fa;

    const auto teams = ReadAll(db, "TEAM INFO");
    EXPECT_GE(teams.size(), 6u);
    EXPECT_LE(teams.size(), 10u);
    const auto skaters = ReadAll(db, "SKATERS");
    const auto skStats = ReadAll(db, "SKATERSTATS");
    const auto goalies = ReadAll(db, "GOALIES");
    const auto gStats = ReadAll(db, "GOALIESTATS");
    const auto teamStats = ReadAll(db, "TEAMSTATS");
    const auto lines = ReadAll(db, "LINES");

    // No Null anywhere: every cell the program copies must be a text.
    for (auto* table : {&teams, &skaters, &skStats, &goalies, &gStats, &teamStats, &lines})
        for (auto& row : *table)
            for (auto& [col, v] : row) EXPECT_TRUE(v.has_value()) << col;

    // ids, names and players must be unique across the whole league. songs and divisions are
    // checked for coverage after the loop.
    std::set<std::string> ids, names, songs, divisions, players;
    bool placeholderBetweenReal = false, twoGoalies = false;
    for (auto& team : teams) {
        const std::string id = T(team, "ID");
        const std::string name = T(team, "TEAM NAME");
        SCOPED_TRACE(name);
        EXPECT_TRUE(ids.insert(id).second) << "key " << id << " twice";
        EXPECT_TRUE(names.insert(name).second);
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), 17u) << "\"at \" + name must fit RESULTS.OPP (20)";
        for (const char* c : {"COL1", "COL2", "COL3", "COL4"}) EXPECT_TRUE(ColourLiteral(T(team, c))) << T(team, c);
        songs.insert(T(team, "SONG"));
        EXPECT_TRUE(T(team, "SONG") == "USA" || T(team, "SONG") == "Can" || T(team, "SONG") == "gba");

        // Picks this team's rows by text compare on ID. It keeps pointers into the vectors read
        // above instead of copying the rows.
        auto mine = [&](const std::vector<Row>& rows) {
            std::vector<const Row*> out;
            for (auto& r : rows)
                if (T(r, "ID") == id) out.push_back(&r);
            return out;
        };
        const auto sk = mine(skaters), sks = mine(skStats), g = mine(goalies), gs = mine(gStats);
        const auto ts = mine(teamStats), ln = mine(lines);
        // Each team owns 24 SKATERS, SKATERSTATS and LINES rows, 3 GOALIES and GOALIESTATS rows
        // and one TEAMSTATS row, placeholders included. ASSERT stops here because the indexing
        // below depends on these counts.
        ASSERT_EQ(sk.size(), 24u);
        ASSERT_EQ(sks.size(), 24u);
        ASSERT_EQ(g.size(), 3u);
        ASSERT_EQ(gs.size(), 3u);
        ASSERT_EQ(ts.size(), 1u);
        ASSERT_EQ(ln.size(), 24u);
        EXPECT_EQ(T(*ts[0], "TEAMNAME"), name);
        divisions.insert(T(*ts[0], "DIV"));
        EXPECT_TRUE(IsWhole(T(*ts[0], "DIV")));

        // The k-th real rows of the rating and statistics tables are the same player.
        std::vector<std::string> realSk, realSks, realG, realGs;
        for (auto* r : sk)
            if (T(*r, "NAME") != "0") realSk.push_back(T(*r, "NAME"));
        for (auto* r : sks)
            if (T(*r, "PLAYER") != "0") realSks.push_back(T(*r, "PLAYER"));
        for (auto* r : g)
            if (T(*r, "NAME") != "0") realG.push_back(T(*r, "NAME"));
        for (auto* r : gs)
            if (T(*r, "PLAYER") != "0") realGs.push_back(T(*r, "PLAYER"));
        EXPECT_EQ(realSk, realSks);
        EXPECT_EQ(realG, realGs);
        EXPECT_GE(realSk.size(), 18u);  // four lines and three pairs
        EXPECT_GE(realG.size(), 2u);
        for (auto& p : realSk) EXPECT_TRUE(players.insert(p).second) << p << " twice";
        for (auto& p : realG) EXPECT_TRUE(players.insert(p).second) << p << " twice";
        if (realG.size() == 2) twoGoalies = true;
        // Notes whether a "0" row is followed later by a real row. At least one team in the league
        // must have one, so readers cannot stop at the first placeholder.
        bool seenReal = false, seenPlaceholderAfterReal = false;
        for (auto* r : sk) {
            const bool real = T(*r, "NAME") != "0";
            if (real && seenPlaceholderAfterReal) placeholderBetweenReal = true;
            if (real) seenReal = true;
            if (!real && seenReal) seenPlaceholderAfterReal = true;
            EXPECT_EQ(T(*r, "TEAM"), name);
        }
        for (auto* r : sks) EXPECT_EQ(T(*r, "TEAM"), name);

        // Saved lines: row i belongs to lineup row i (the seeding's order); each even-strength
        // line and pair once, each special-teams unit column holding units 1 and 2.
        std::vector<std::pair<std::string, std::string>> seeded;
        std::map<std::string, std::string> posOf;
        for (auto* r : sk)
            if (T(*r, "NAME") != "0") {
                seeded.emplace_back(T(*r, "NAME"), T(*r, "SHFT"));
                posOf[T(*r, "NAME")] = T(*r, "POS");
            }
        const auto order = SeedingOrder(seeded);
        std::map<std::string, std::multiset<std::string>> columnValues;
        // Lines row i pairs with order[i]. A non-"0" cell's column name without its last character
        // must equal that skater's POS, so a unit number in LD2 needs POS "LD". Rows past the last
        // real skater must be all "0", or ASSERT_LT fails.
        for (size_t i = 0; i < 24; ++i) {
            const Row& row = *ln[i];
            for (auto& [col, v] : row) {
                if (col == "ID") continue;
                if (T(row, col) == "0") continue;
                columnValues[col].insert(T(row, col));
                ASSERT_LT(i, order.size()) << "a line in an empty lineup row";
                const std::string pos = posOf[order[i]];
                EXPECT_EQ(col.substr(0, col.size() - 1), pos) << order[i] << " in " << col;
            }
        }
        // Forwards' first columns hold units 1 to 4 and defence pairs 1 to 3, each exactly once.
        for (const char* c : {"LW1", "C1", "RW1"})
            EXPECT_EQ(columnValues[c], (std::multiset<std::string>{"1", "2", "3", "4"})) << c;
        for (const char* c : {"LD1", "RD1"})
            EXPECT_EQ(columnValues[c], (std::multiset<std::string>{"1", "2", "3"})) << c;
        for (const char* c : {"LW2", "LD2", "C2", "RD2", "RW2", "LW3", "LD3", "RD3", "RW3"})
            EXPECT_EQ(columnValues[c], (std::multiset<std::string>{"1", "2"})) << c;

        // Goalies' START: rising cumulative thresholds of 1..100, the last real one 100.
        double last = 0;
        // Real goalies' START values must rise strictly, never pass 100 and end at 100, for
        // example 60 then 100 for a team with two goalies.
        for (auto* r : g) {
            if (T(*r, "NAME") == "0") continue;
            ASSERT_TRUE(IsWhole(T(*r, "START")));
            const int s = std::stoi(T(*r, "START"));
            EXPECT_GT(s, last);
            EXPECT_LE(s, 100);
            last = s;
        }
        EXPECT_EQ(last, 100);
    }
    // These checks cover the whole league, so each needs at least one team to show the case.
    EXPECT_TRUE(placeholderBetweenReal) << "no team with a placeholder between real rows";
    EXPECT_TRUE(twoGoalies) << "no team with two goalies";
    EXPECT_GE(divisions.size(), 2u);
    EXPECT_EQ(songs, (std::set<std::string>{"USA", "Can", "gba"}));
}

// Each real skater's EVEN, PP and SH groups must tile 1..99. SHFT must be whole within 1..15, INJ
// within 1..38, and the listed counts plain digits.
TEST_F(SampleLeague, RatingsHaveTheFormsTheGameReads) {
    auto db = Open();
    for (auto& r : ReadAll(db, "SKATERS")) {
        if (T(r, "NAME") == "0") continue;
        SCOPED_TRACE(T(r, "NAME"));
        std::vector<std::string> ev, pp, sh, ast;
        for (const char* d : {"5", "4", "3", "2", "1", "0"}) {
            ev.push_back(std::string("EVEN") + d);
            pp.push_back(std::string("PP") + d);
            sh.push_back(std::string("SH") + d);
            ast.push_back(std::string("AST") + d);
        }
        ev.insert(ev.end(), {"EVENG", "EVENP", "EVENA"});
        pp.insert(pp.end(), {"PPG", "PPP", "PPA"});
        sh.insert(sh.end(), {"SHG", "SHP", "SHA", "ICE"});
        ExpectTiles(r, ev, "EVEN");
        ExpectTiles(r, pp, "PP");
        ExpectTiles(r, sh, "SH");
        // AST is checked by hand rather than with ExpectTiles because its ranges must only follow
        // each other without gaps and need not reach 99.
        int a, b, next = 1;
        for (auto& c : ast) {
            ASSERT_TRUE(ParseRange(T(r, c), a, b)) << c;
            if (a) {
                EXPECT_EQ(a, next) << c;
                next = b + 1;
            }
        }
        ASSERT_TRUE(ParseRange(T(r, "MIN"), a, b));
        EXPECT_TRUE(IsWhole(T(r, "SHFT")));
        EXPECT_GE(std::stoi(T(r, "SHFT")), 1);
        EXPECT_LE(std::stoi(T(r, "SHFT")), 15);
        ASSERT_TRUE(IsWhole(T(r, "INJ")));
        EXPECT_GE(std::stoi(T(r, "INJ")), 1);
        EXPECT_LE(std::stoi(T(r, "INJ")), 38);
        for (const char* c : {"FO", "LP", "DEF", "TAKE", "HIT", "BLK", "BRK", "AST", "PEN", "MAJ", "MIS",
                              "PPRANK", "SHRANK"})
            EXPECT_TRUE(IsWhole(T(r, c))) << c << " = " << T(r, c);
        const std::string so = T(r, "SO");
        if (so != "0") {
            ASSERT_EQ(so.substr(0, 2), "SO");
            const std::string v = so.substr(so.size() - 3);
            EXPECT_NE(std::atoi(v.c_str()), 0) << so;
        }
        const std::string pos = T(r, "POS");
        EXPECT_TRUE(pos == "LW" || pos == "C" || pos == "RW" || pos == "LD" || pos == "RD") << pos;
    }
    bool someDrwZero = false;
    // For each of the six levels 5 to 0, the nine columns of that level must tile 1..99.
    for (auto& r : ReadAll(db, "GOALIES")) {
        if (T(r, "NAME") == "0") continue;
        SCOPED_TRACE(T(r, "NAME"));
        for (const char* d : {"5", "4", "3", "2", "1", "0"}) {
            std::vector<std::string> cols;
            for (const char* s : {"GOAL", "REB", "HELD", "DLD", "DRD", "DLW", "DRW", "DC", "OOP"})
                cols.push_back(std::string(s) + d);
            ExpectTiles(r, cols, std::string("column ") + d);
            if (T(r, std::string("DRW") + d) == "0") someDrwZero = true;
        }
        // The penalty shot adds BRK to the last two characters of GOAL5: two digits.
        const std::string g5 = T(r, "GOAL5");
        EXPECT_TRUE(IsWhole(g5.substr(g5.size() - 2))) << g5;
        const std::string so = T(r, "SO");
        ASSERT_EQ(so.substr(0, 2), "SO");
        // SO must start with "SO", and its last three characters must read as at least 20.
        EXPECT_GE(std::atoi(so.substr(so.size() - 3).c_str()), 20);
        for (const char* c : {"PEN", "INJ", "AST"}) EXPECT_TRUE(IsWhole(T(r, c))) << c;
        EXPECT_EQ(T(r, "POS"), "G");
    }
    EXPECT_TRUE(someDrwZero) << "one goalie shows the DRW \"0\" blanking";
    // Every statistics cell other than ID, TEAM and PLAYER must hold the text "0", not Null or "".
    for (auto& r : ReadAll(db, "SKATERSTATS"))
        for (auto& [c, v] : r)
            if (c != "ID" && c != "TEAM" && c != "PLAYER") {
                EXPECT_EQ(v, std::optional<std::string>("0")) << c;
            }
}

// After TEAMSTATS is edited, a rebuild onto the existing file must throw, leave every byte
// unchanged and leave no other file in the directory.
TEST_F(SampleLeague, ThePlayedSeasonIsNeverReplaced) {
    const std::string f = dir_->file("Sample League.mdb");
    {
        auto db = Open();
        auto rs = db.OpenTable("TEAMSTATS");
        rs.Edit();
        rs.Set("WINS", "12");
        rs.Update();
    }
    const std::string played = data_test::ReadBytes(f);
    EXPECT_THROW(league_maker::BuildLeague(RK_LEAGUE_SOURCE_DIR, f), std::exception);
    EXPECT_EQ(data_test::ReadBytes(f), played);
    EXPECT_EQ(dir_->List(), std::vector<std::string>{"Sample League.mdb"});
}

// Lines starting with "#" and blank lines are skipped, and the first row names the columns. Blanks
// around fields are kept. Quoted fields may hold commas and doubled quotes, and a CRLF ending is
// accepted. A row with more fields than columns throws runtime_error. SourceFileName lower-cases
// the table name and turns its space into "_".
TEST(LeagueSource, CsvFieldsAreTakenExactly) {
    TempDir dir;
    data_test::WriteBytes(dir.file("x.csv"),
                          "# comment\n\nA,B,C\n1, two ,\"th,ree\"\n\"\"\"q\"\"\",,\"\"\r\n");
    auto t = league_maker::ReadCsv(dir.file("x.csv"));
    EXPECT_EQ(t.columns, (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0], (std::vector<std::string>{"1", " two ", "th,ree"}));
    EXPECT_EQ(t.rows[1], (std::vector<std::string>{"\"q\"", "", ""}));
    data_test::WriteBytes(dir.file("bad.csv"), "A,B\n1,2,3\n");
    EXPECT_THROW(league_maker::ReadCsv(dir.file("bad.csv")), std::runtime_error);
    EXPECT_EQ(league_maker::SourceFileName("TEAM INFO"), "team_info.csv");
}
