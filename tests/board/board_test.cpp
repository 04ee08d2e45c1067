/*
 * Sets up the board tests' shared game: a two-team league file is written, both teams are loaded
 * through the away and home team-selection windows, lineup rows go into the test data source, and
 * the first lines and goalies go on the board with even-strength cards. startGame runs these steps
 * in that order, after the test has filled `league`. clock, open, pick and pullGoalie drive the
 * deck window and the name drop-downs as a user would. pullGoalie needs clock to reach late in the
 * third period before it picks at the goalie's position.
 */
#include "board_test.h"

#include "game/flow/frm_fac.h"
#include "league/frm_load_teams_a.h"
#include "league/frm_load_teams_h.h"
#include "league/roster_store.h"
#include "league/selection_driver.h"

namespace board_test {
namespace {

// Twelve skaters per team; each `even` array holds LW, LD, C, RD, RW boxes, so Okafor's "2" in the
// first box puts him on the second line at LW, and Fischer has no even-strength box at all.
std::vector<Player> Team(const std::string& p) {
    return {
        {p + "Lind", "LW", {"1", "", "", "", ""}},      {p + "Cole", "C", {"", "", "1", "", ""}},
        {p + "Ruiz", "RW", {"", "", "", "", "1"}},      {p + "Varga", "LD", {"", "1", "", "", ""}},
        {p + "Brandt", "RD", {"", "", "", "1", ""}},    {p + "Okafor", "LW W", {"2", "", "", "", ""}},
        {p + "Sato", "FOR", {"", "", "2", "", ""}},     {p + "Quinn", "RW F", {"", "", "", "", "2"}},
        {p + "Moreau", "DEF", {"", "2", "", "", ""}},   {p + "Novak", "D", {"", "", "", "2", ""}},
        {p + "Fischer", "DEF F", {"", "", "", "", ""}}, {p + "Stone", "C", {"", "", "3", "", ""}},
    };
}

const char* const kTeamNames[2] = {"Harbor City", "Northfield"};

// A rating as a card shows it, made up from the player's and the column's place.
league_test::Row RealSkater(int player, const std::string& team) {
    league_test::Row row;
    int i = 0;
    for (const RosterStore::Column& c : RosterStore::skaterColumns()) {
        // For example, player 2 at column index 1 gives (14 + 5) % 23 = 19: a column ending in G,
        // P or A becomes "20-58", and any other column becomes 19 % 12 = "7".
        const int v = (player * 7 + i * 5) % 23;
        const char last = c.name.back();
        // The continue skips ++i, so NAME and POS do not shift the values of the later columns.
        if (c.name == "NAME" || c.name == "POS") continue;
        if (c.name == "TEAM") row[c.name] = team;
        else if (c.name == "INJ") row[c.name] = std::to_string(v % 4);
        else if (last == 'G' || last == 'P' || (last == 'A' && c.name != "AST"))
            row[c.name] = std::to_string(1 + v) + "-" + std::to_string(20 + v * 2);
        else row[c.name] = v % 5 == 0 ? "0" : std::to_string(v % 12);
        ++i;
    }
    return row;
}

league_test::Row RealGoalie(int goalie, const std::string& team) {
    league_test::Row row;
    int i = 0;
    for (const RosterStore::Column& c : RosterStore::goalieColumns()) {
        // For example, v = 10 gives "10-14" in a rating column, and any v divisible by 7 gives
        // "0".
        const int v = (goalie * 11 + i * 3) % 40;
        if (c.name == "NAME" || c.name == "POS") continue;
        if (c.name == "TEAM") row[c.name] = team;
        else if (c.name == "INJ" || c.name == "AST" || c.name == "PEN") row[c.name] = std::to_string(v % 3);
        else row[c.name] = v % 7 == 0 ? "0" : std::to_string(v) + "-" + std::to_string(v + 4);
        ++i;
    }
    // POS is set after the loop because the loop skips that column.
    row["POS"] = "G";
    return row;
}
const char* const kPrefix[2] = {"H. ", "N. "};
constexpr const char* kLeague = "Board League.mdb";

}  // namespace

const std::vector<Player>& Roster(Side s) {
    // Built once on first use; callers keep the reference.
    static const std::vector<Player> teams[2] = {Team(kPrefix[0]), Team(kPrefix[1])};
    return teams[I(s)];
}

std::vector<std::string> Goalies(Side s) {
    const std::string p = kPrefix[I(s)];
    return {p + "Halloran", p + "Ostrowski"};
}

std::array<std::string, 7> StartingBoard(Side s) {
    const std::vector<Player>& r = Roster(s);
    // Index 0 is left empty so indices match board positions 1..6, with 1..5 following the LW, LD,
    // C, RD, RW box order and 6 holding the first goalie.
    return {"", r[0].name, r[3].name, r[1].name, r[4].name, r[2].name, Goalies(s)[0]};
}

BoardTest::BoardTest() : source_(std::make_shared<TestDataSource>()) {}

void LoadTeams(Program& app, const std::string& folder, LeagueChanges changes) {
    {
        league_test::LeagueFile f(folder + "/" + kLeague);
        for (Side s : {kAway, kHome}) {
            const int id = I(s) + 1;
            f.team(id, kTeamNames[I(s)], changes.overrides[kTeamNames[I(s)]]);
            std::vector<std::pair<std::string, league_test::Row>> skaters;
            for (const Player& p : Roster(s)) {
                league_test::Row row = {{"POS", p.pos}};
                // Home players are numbered from 3 on, so the two teams' made-up ratings differ.
                if (changes.realRatings) row.merge(RealSkater(static_cast<int>(skaters.size()) + 3 * I(s), kTeamNames[I(s)]));
                // Name overrides are applied last, so they replace made-up ratings.
                for (auto& [column, value] : changes.overrides[p.name]) row[column] = value;
                skaters.push_back({p.name, row});
            }
            // Copied by value, so emplace does not alter `changes`; emplace also keeps a POS
            // already given in the overrides.
            for (auto [name, row] : changes.extraSkaters[I(s)]) {
                row.emplace("POS", "C");
                skaters.push_back({name, row});
            }
            // Always 24 skater rows; slots past the players become placeholders with stats under
            // "0", and players past 24 are not written.
            for (size_t k = 0; k < 24; ++k) {
                if (k < skaters.size()) {
                    f.skater(id, skaters[k].first, skaters[k].second);
                    f.skaterStats(id, skaters[k].first);
                } else {
                    f.skaterPlaceholder(id);
                    f.skaterStats(id, "0");
                }
            }
            // Three goalie slots: the two named goalies, then one placeholder.
            for (size_t k = 0; k < 3; ++k) {
                if (k < 2) {
                    const std::string g = Goalies(s)[k];
                    league_test::Row row = changes.overrides[g];
                    if (changes.realRatings) row.merge(RealGoalie(static_cast<int>(k) + I(s), kTeamNames[I(s)]));
                    f.goalie(id, g, row);
                    f.goalieStats(id, g);
                } else {
                    f.goaliePlaceholder(id);
                    f.goalieStats(id, "0");
                }
            }
        }
    }
    // Away is chosen before home; both windows are hidden once their teams are loaded.
    FrmLoadTeamsA& a = app.frmLoadTeamsA();
    a.Show();
    league_test::ChooseFile(a, kLeague);
    league_test::ChooseTeam(a, kTeamNames[0]);
    FrmLoadTeamsH& h = app.frmLoadTeamsH();
    h.Show();
    league_test::ChooseFile(h, kLeague);
    league_test::ChooseTeam(h, kTeamNames[1]);
    a.Hide();
    h.Hide();
}

void FillLineups(TestDataSource& n) {
    // The players in roster order, then, as a sheet of a team with fewer than 17 skaters
    // has, the blank name of the store's 17th slot and empty rows.
    for (Side s : {kAway, kHome}) {
        std::vector<board::LineupRow>& rows = n.rows[I(s)];
        rows.clear();
        for (const Player& p : Roster(s)) rows.push_back({p.name, p.pos, p.even});
        rows.push_back({" ", "", {}});
        while (rows.size() < 24) rows.push_back({});
        n.goalies[I(s)] = Goalies(s);
        // Pads with empty names to three goalie slots.
        n.goalies[I(s)].resize(3);
    }
}

void PutStartersOn(Program& app) {
    FrmGame& game = app.frmGame();
    for (Side s : {kAway, kHome}) {
        const std::array<std::string, 7> names = StartingBoard(s);
        for (int p = 1; p <= 6; ++p) game.side(s).lblName(p).Caption = names[p];
    }
    // The cards are drawn only after every name is on the board.
    game.modeRatingsEvenA();
    game.modeRatingsEvenH();
}

void BoardTest::startGame() {
    LoadTeams(app(), folder(), league);
    game().boardSource = source_;
    FillLineups(*source_);
    PutStartersOn(app());
}

void BoardTest::clock(const std::string& period, int secondsLeft) {
    // The deck window is loaded, and the card file copied, only on the first call.
    if (!app().isLoaded<FrmFAC>()) {
        copyFromProgramFolder("FAC_Data.txt");
        app().frmFAC();
    }
    FrmFAC& deck = app().frmFAC();
    // The clock runs in a first period: an overtime's clock would end the game on its way.
    game().lblPeriod(0).Caption = "1";
    // Reset first so the flips count down from a full 1200 seconds; to 60 seconds left that takes
    // 57 flips.
    deck.cmdReset.press();
    for (int s = 1200; s > secondsLeft; s -= 20) deck.cmdFlip.press();
    game().lblPeriod(0).Caption = period;
}

std::vector<std::string> BoardTest::open(Side s, int position) {
    cells(s).lblName(position).userClick();
    return cells(s).cboName(position).items();
}

void BoardTest::pick(Side s, int position, const std::string& entry) {
    // A failed ASSERT returns from pick before anything is selected.
    const int i = league_test::IndexOf(open(s, position), entry);
    ASSERT_GE(i, 0) << '"' << entry << "\" is not offered at position " << position;
    cells(s).cboName(position).userSelect(i);
}

void BoardTest::pullGoalie(Side s) {
    clock("3", 60);
    // The message box is expected before the pick, because the pick is what opens it.
    host.expectMsgBox("Select Extra Skater");
    pick(s, 6, board::kPullTheGoalie);
}

}  // namespace board_test
