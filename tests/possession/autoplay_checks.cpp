/*
 * Checks a played game from outside the board. It matches each message box against a fixed list of
 * prompts and answers. StepWatch snapshots both teams in before(), and after() checks what one
 * click changed: ice time, plus-minus, assists, goalie lines and the deck. ReadLeague loads every
 * table of a league file as rows of nullable text cells. CheckSave compares those rows before and
 * after one team's save against the box score, using RowCheck for each row, and demands that every
 * other row stays as it was. Each check returns "" or the first reason it finds.
 */
#include "autoplay_checks.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "game/flow/deck.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "game/penalties/frm_pen_box.h"
#include "league/roster_store.h"
#include "lineups/lineup_sheet.h"
#include "platform/data/database.h"
#include "platform/runtime/basic.h"
#include "postgame/season_tables.h"

namespace autoplay {
namespace {

// A message-box prompt and the answer a user gives it; the prompt must match as a whole, so regex
// characters such as "?" are escaped.
struct Announcement {
    const char* prompt;  // the whole prompt, as a pattern
    int answer;
};

// Unlisted tries these in order and takes the first whole match. Because regex_match needs the
// entire prompt, "Game Over" does not also take "Game Over - select End Game from menu", and the
// trailing space after "Misconduct" is part of the prompt.
const Announcement kAnnouncements[] = {
    {"Click Next Period", ui::vbOK},
    {"Click End Game on Menu to end or Next Period to continue", ui::vbOK},
    {"Penalty Over", ui::vbOK},
    {"Possible Injury", ui::vbOK},
    {"Possible Misconduct ", ui::vbOK},
    {"HAT TRICK for .+!", ui::vbOK},
    {"Shootout!", ui::vbOK},
    {"Game Over - select End Game from menu", ui::vbOK},
    {"Game Over", ui::vbOK},
    {"Are you sure you want to end the game\\?", ui::vbYes},
    {"Are you sure you want to continue without Printing the Game Report\\?", ui::vbYes},
    {"Are you sure you want to exit\\?", ui::vbYes},
};

// Compiles each prompt once and keeps it for the program's life, keyed by the entry's address;
// only entries of kAnnouncements have addresses that stay put.
const std::regex& Pattern(const Announcement& a) {
    static std::map<const Announcement*, std::regex> made;
    auto it = made.find(&a);
    if (it == made.end()) it = made.emplace(&a, std::regex(a.prompt)).first;
    return it->second;
}

double Val(const std::string& text) { return rt::Val(text); }
std::string N(double v) { return rt::CStr(v); }
std::string sideName(Side s) { return s == Side::Away ? "away" : "home"; }
// Reads a "m:ss" clock as seconds: "12:40" gives 12*60+40 = 760. The caption must hold a colon.
int Seconds(const std::string& clock) {
    const size_t colon = clock.find(':');
    return std::stoi(clock.substr(0, colon)) * 60 + std::stoi(clock.substr(colon + 1));
}

// The plays that run the period clock, and with it the ice time.
bool ClockFamily(const std::string& step) {
    // A prefix match, so a name with a side and index such as "lblPassAway(3)" counts as
    // "lblPass".
    for (const char* p : {"lblPass", "lblIce", "lblLP", "lblTake", "lblDef"})
        if (step.starts_with(p)) return true;
    return false;
}

}  // namespace

// The backslashes are stripped because the host gets the prompt as plain text: "exit\\?" is
// registered as "exit?".
void AnswerAnnouncements(ui::HeadlessHost& host) {
    // Only the questions need an answer of their own; the notices take the OK that an
    // unscripted box gets, and Unlisted tells the two kinds apart.
    for (const Announcement& a : kAnnouncements)
        if (a.answer == ui::vbYes) host.alwaysAnswer(std::regex_replace(a.prompt, std::regex(R"(\\)"), ""), ui::vbYes);
}

// Gives "" for a listed prompt answered as listed, names the answer when it differs from the
// table, and otherwise reports the box as unlisted.
std::string Unlisted(const ui::HeadlessHost::ShownBox& box) {
    for (const Announcement& a : kAnnouncements)
        if (std::regex_match(box.prompt, Pattern(a))) {
            if (box.answer != a.answer) return "\"" + box.prompt + "\" was answered " + std::to_string(box.answer);
            return "";
        }
    return "an unlisted message box \"" + box.title + "\": " + box.prompt;
}

// ---------------------------------------------------------------------------------------
// From one step to the next.

StepWatch::Team StepWatch::take(Side s) {
    // One side's state at an instant: stats rows by row number, the board's names at positions
    // 0..6, the names in both penalty lists, the units and the goals of play.
    Team t;
    FrmStats::SideCells box = app_.frmStats().side(s);
    FrmGame::SideCells board = app_.frmGame().side(s);
    for (int r = 1; r <= FrmStats::kSkaterRows; ++r) {
        t.names[r] = box.lblName(r).Caption;
        t.seconds[r] = Val(box.txtMin(r).Text);
        t.plusMinus[r] = Val(box.txtPlusMinus(r).Text);
        t.assists[r] = Val(box.lblAst(r).Caption);
    }
    for (int g = 1; g <= FrmStats::kGoalieRows; ++g) {
        t.goalies[g] = box.lblNameG(g).Caption;
        t.goalieSeconds[g] = Val(box.txtMinG(g).Text);
        t.goalieAssists[g] = Val(box.lblAstG(g).Caption);
    }
    // Position 0 holds the extra skater and position 6 the goalie, as iceTime reads them.
    for (int p = 0; p <= 6; ++p) t.board[p] = board.lblName(p).Caption;
    FrmPenBox::SideCells waiting = app_.frmPenBox().side(s);
    for (int k = 1; k <= 3; ++k) {
        // The board's and the penalty box's three cells are interleaved into one list, which
        // iceTime only searches by name.
        t.serving.push_back(board.lblPenBox(k).Caption);
        t.serving.push_back(waiting.lblPenBox(k).Caption);
    }
    t.extraSkater = board.fraExtraSkater.Visible;
    t.ppUnit = app_.state().side(s).PPUnit;
    t.pkUnit = app_.state().side(s).PKUnit;
    FrmScoreSum::SideCells per = app_.frmScoreSum().side(s);
    // Summing columns 1..4 gives the goals that after() compares from step to step; CheckSave
    // reads column 6 for the final score instead.
    for (int k = 1; k <= 4; ++k) t.goals += Val(per.lblScorePer(k).Caption);
    return t;
}

// Snapshots both sides and the clock before a click. On the first call deck() records the starting
// order; its verdict is dropped here.
void StepWatch::before() {
    for (Side s : {Side::Away, Side::Home}) was_[static_cast<int>(s)] = take(s);
    clock_ = Seconds(app_.frmGame().lblTime(0).Caption);
    if (order_.empty()) deck();
}

// Each clock flip gives 20 seconds to the players on the ice: a skater at positions 1..5
// (the first row of his name) unless he serves a penalty, the extra skater while his frame
// is shown (every row of his name), the goalie in net (every row of his name). Nothing else
// changes anybody's ice time.
std::string StepWatch::iceTime(Side s, const Team& was, const Team& now, bool clockPlay) const {
    // Indexed from row 1, so these sizes must exceed kSkaterRows and kGoalieRows.
    std::array<double, 25> skaters{};
    std::array<double, 4> goalies{};
    // Without a flip every expectation stays zero, so any change in ice time is reported.
    if (clockPlay) {
        for (int p = 1; p <= 5; ++p) {
            const std::string& name = now.board[p];
            if (name.empty()) continue;
            // A skater found in either penalty list gets no time, even while his name is still on
            // the board.
            const bool serving = std::find(now.serving.begin(), now.serving.end(), name) != now.serving.end();
            for (int r = 1; r <= FrmStats::kSkaterRows; ++r)
                if (now.names[r] == name) {
                    if (!serving) skaters[r] += FlipSeconds;
                    // Only the first row bearing the name is credited; the extra skater and the
                    // goalie loops below credit every matching row.
                    break;
                }
        }
        if (now.extraSkater && !now.board[0].empty())
            for (int r = 1; r <= FrmStats::kSkaterRows; ++r)
                if (now.names[r] == now.board[0]) skaters[r] += FlipSeconds;
        if (!now.board[6].empty())
            for (int g = 1; g <= FrmStats::kGoalieRows; ++g)
                if (now.goalies[g] == now.board[6]) goalies[g] += FlipSeconds;
    }
    const std::string team = sideName(s);
    for (int r = 1; r <= FrmStats::kSkaterRows; ++r) {
        // Exact comparison holds because the time moves in whole flips of FlipSeconds.
        if (now.seconds[r] - was.seconds[r] != skaters[r])
            return team + " skater row " + std::to_string(r) + " (" + now.names[r] + ") gained " +
                   N(now.seconds[r] - was.seconds[r]) + " s of ice time, the rule gives " + N(skaters[r]);
        // No skater may have more time than the game has played; played_ grows only in after().
        if (now.seconds[r] > played_)
            return team + " skater " + now.names[r] + " has " + N(now.seconds[r]) + " s of ice time in " +
                   std::to_string(played_) + " s played";
    }
    double inNet = 0;
    for (int g = 1; g <= FrmStats::kGoalieRows; ++g) {
        if (now.goalieSeconds[g] - was.goalieSeconds[g] != goalies[g])
            return team + " goalie row " + std::to_string(g) + " (" + now.goalies[g] + ") gained " +
                   N(now.goalieSeconds[g] - was.goalieSeconds[g]) + " s, the rule gives " + N(goalies[g]);
        inNet += now.goalieSeconds[g];
    }
    // Once a side has ever pulled its goalie the net total is no longer checked. Otherwise, after
    // three flips (60 s), the goalies' rows must add up to exactly 60.
    if (!pulled_[static_cast<int>(s)] && inNet != played_)
        return team + " goalies have " + N(inNet) + " s in net in " + std::to_string(played_) + " s played";
    return "";
}

// A goal counts +1 for the scoring team's skaters at positions 1..5 unless it is on a
// power play, and for its extra skater; -1 for the conceding team's skaters at 1..5 unless
// it is short-handed. The board and the strength are those the goal was scored at.
std::string StepWatch::plusMinus(Side s, const Team& was, const Team& now, bool goal) const {
    // goal is true for both sides when either scored, so the side whose goals did not rise is
    // taken as the conceding one; after() has already rejected two goals in one step.
    const bool scored = goal && now.goals > was.goals;
    const bool conceded = goal && !scored;
    std::array<double, 25> expected{};
    // Credits every row of the name, and matches names, board and units from was, the state the
    // goal was scored at.
    auto credit = [&](const std::string& name, double by) {
        if (name.empty()) return;
        for (int r = 1; r <= FrmStats::kSkaterRows; ++r)
            if (was.names[r] == name) expected[r] += by;
    };
    if (scored) {
        // A ppUnit of 0 is read as even strength, so a power-play goal credits only the extra
        // skater.
        if (was.ppUnit == 0)
            for (int p = 1; p <= 5; ++p) credit(was.board[p], 1);
        if (was.extraSkater) credit(was.board[0], 1);
    }
    // A pkUnit of 0 is read as not short-handed, so a goal against while killing a penalty costs
    // nobody a point.
    if (conceded && was.pkUnit == 0)
        for (int p = 1; p <= 5; ++p) credit(was.board[p], -1);
    // Rows with no expectation must not move at all.
    for (int r = 1; r <= FrmStats::kSkaterRows; ++r)
        if (now.plusMinus[r] - was.plusMinus[r] != expected[r])
            return sideName(s) + " skater " + now.names[r] + "'s plus-minus went from " + N(was.plusMinus[r]) + " to " +
                   N(now.plusMinus[r]) + "; the " + (goal ? "goal" : "step") + " gives " + N(expected[r]);
    return "";
}

// Assists are credited after a goal, to the scoring team alone, one a click, two at most.
std::string StepWatch::assists(Side s, const Team& was, const Team& now, const std::string& step) {
    // Skater and goalie assist cells are summed, so a credit to either counts.
    double credited = 0;
    for (int r = 1; r <= FrmStats::kSkaterRows; ++r) credited += now.assists[r] - was.assists[r];
    for (int g = 1; g <= FrmStats::kGoalieRows; ++g) credited += now.goalieAssists[g] - was.goalieAssists[g];
    if (credited == 0) return "";
    const std::string team = sideName(s);
    // A click may credit only one assist, and only an lblAstRate click may credit any.
    if (credited != 1 || !step.starts_with("lblAstRate"))
        return team + " gained " + N(credited) + " assists on " + step;
    // scored_ is set by after() before this runs, and the FO step clears it, so an assist after
    // the faceoff fails here.
    if (scored_ != s) return team + " was credited an assist on a goal it did not score";
    // sinceGoal_ is reset at each goal; the third credit since then takes it to 3 and fails.
    if (++sinceGoal_[static_cast<int>(s)] > 2) return team + " has a third assist on one goal";
    return "";
}

// Each goalie's saves are his shots against less his goals against; a player's power-play
// and short-handed goals are goals of his.
std::string StepWatch::goalieLines(Side s, const Team& now) const {
    // Reads saves, shots and goals against straight from the stats window on every step, not from
    // the snapshot.
    FrmStats::SideCells box = app_.frmStats().side(s);
    const std::string team = sideName(s);
    for (int g = 1; g <= FrmStats::kGoalieRows; ++g) {
        if (now.goalies[g].empty()) continue;
        const double shots = Val(box.lblSogG(g).Caption), against = Val(box.lblGa(g).Caption);
        if (Val(box.lblSvs(g).Caption) != shots - against)
            return team + " goalie " + now.goalies[g] + " has " + box.lblSvs(g).Caption + " saves of " + N(shots) +
                   " shots with " + N(against) + " goals against";
    }
    // Row 0 is included; CheckSave reads row 0 as the team's totals.
    for (int r = 0; r <= FrmStats::kSkaterRows; ++r) {
        const double goals = Val(box.lblG(r).Caption);
        const double pp = Val(box.lblPPG(r).Caption), sh = Val(box.lblSHG(r).Caption);
        if (pp + sh > goals)
            return team + " row " + std::to_string(r) + " has " + N(pp) + " power-play and " + N(sh) +
                   " short-handed goals of " + N(goals);
    }
    return "";
}

// A new order holds every card once; between two shuffles the deck only moves on, so no
// card is dealt twice.
std::string StepWatch::deck() {
    // Compares the current order with the last one seen. A new order must hold each of 1..FACCount
    // once: {1,1,3} sorts to a 1 where 2 belongs, giving "card 2 out". With the same order, the
    // position may not go back.
    Deck& d = app_.deck();
    std::vector<int> order;
    for (int p = 1; p <= d.FACCount; ++p) order.push_back(d.DeckOrder(p));
    const int pos = d.DeckPos;
    std::string why;
    if (order != order_) {
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (size_t k = 0; k < sorted.size() && why.empty(); ++k)
            if (sorted[k] != static_cast<int>(k) + 1) why = "a shuffle left card " + std::to_string(k + 1) + " out";
    } else if (pos < deckPos_) {
        why = "the deck went back from place " + std::to_string(deckPos_) + " to " + std::to_string(pos) +
              " without a shuffle";
    }
    // Stored even when a fault was found, so the next check compares against this state.
    order_ = order;
    deckPos_ = pos;
    return why;
}

// Checks one click. Only a drop of exactly FlipSeconds counts as a flip (for example 12:40 to
// 12:20), and only the clock plays may make it. Other clock changes are neither flagged nor
// counted.
std::string StepWatch::after(const std::string& step) {
    FrmGame& g = app_.frmGame();
    const int clock = Seconds(g.lblTime(0).Caption);
    const bool flip = clock_ - clock == FlipSeconds;
    if (flip && !ClockFamily(step)) return "the clock moved on " + step;
    if (flip) played_ += FlipSeconds;
    std::array<Team, 2> now = {take(Side::Away), take(Side::Home)};
    // A goal of play (not the shootout's) by either team.
    const bool goal = now[0].goals != was_[0].goals || now[1].goals != was_[1].goals;
    // After the faceoff no goal is open for assists.
    if (step == "FO") scored_.reset();
    for (Side s : {Side::Away, Side::Home}) {
        const int i = static_cast<int>(s);
        if (now[i].goals > was_[i].goals) {
            // One goal per click; two at once stops the checks before any credit is judged.
            if (now[i].goals != was_[i].goals + 1) return sideName(s) + " scored " + N(now[i].goals - was_[i].goals) + " goals at once";
            scored_ = s;
            sinceGoal_[i] = 0;
        }
        // pulled_ sticks for the rest of the game once an extra skater shows or PulledGoalie is
        // set, which turns off iceTime's net-total check for that side.
        pulled_[i] = pulled_[i] || was_[i].extraSkater || now[i].extraSkater || !app_.state().side(s).PulledGoalie.empty();
    }
    // Away is checked before home, and within a side the checks run in this order; the first fault
    // wins and the deck is checked only when all pass.
    for (Side s : {Side::Away, Side::Home}) {
        const int i = static_cast<int>(s);
        std::string why = iceTime(s, was_[i], now[i], flip);
        if (why.empty()) why = plusMinus(s, was_[i], now[i], goal);
        if (why.empty()) why = assists(s, was_[i], now[i], step);
        if (why.empty()) why = goalieLines(s, now[i]);
        if (!why.empty()) return why;
    }
    return deck();
}

// ---------------------------------------------------------------------------------------
// The saved rows.

LeagueRows ReadLeague(const std::string& path) {
    // Rows keep the recordset's order; CheckSave pairs before and after rows by index, so it
    // relies on reading the same order both times. Null cells stay empty optionals.
    LeagueRows league;
    data::Database db = data::Database::Open(path);
    for (const std::string& name : db.TableNames()) {
        Table& t = league[name];
        data::Recordset rs = db.OpenTable(name);
        t.columns = rs.ColumnNames();
        for (; !rs.EOF_(); rs.MoveNext()) {
            Row row;
            for (const std::string& c : t.columns) row.push_back(rs.Value(c));
            t.rows.push_back(std::move(row));
        }
    }
    return league;
}

namespace {

// One row of a table under test: its cells by column, and the expectations for each.
class RowCheck {
public:
    // Holds references to the table and both rows; in CheckSave they live in was_ and after, which
    // outlast each check.
    RowCheck(const Table& t, const Row& before, const Row& after, std::string what)
        : t_(t), before_(before), after_(after), what_(std::move(what)) {}

    // A missing column reads as "", which Val turns into a number for the expectation.
    double old(const std::string& column) const { return Val(text(before_, column)); }
    double now(const std::string& column) const { return Val(text(after_, column)); }
    // The column gained exactly `by`.
    void added(const std::string& column, double by) { expect(column, old(column) + by); }
    // The column counts as checked even when the expectation fails. Only the first failure is
    // kept, and values within 1e-9 pass.
    void expect(const std::string& column, double value) {
        checked_.insert(column);
        if (why_.empty() && std::fabs(now(column) - value) > 1e-9)
            why_ = what_ + " " + column + ": " + text(before_, column) + " became " + text(after_, column) + ", expected " +
                   N(value);
    }
    void expectText(const std::string& column, const std::string& value) {
        checked_.insert(column);
        if (why_.empty() && text(after_, column) != value)
            why_ = what_ + " " + column + ": \"" + text(after_, column) + "\", expected \"" + value + "\"";
    }
    // Every column no expectation named is as it was.
    std::string result() {
        // Unnamed columns are compared as raw optional cells, so a Null turning into "" counts as
        // a change.
        for (size_t c = 0; c < t_.columns.size() && why_.empty(); ++c)
            if (!checked_.count(t_.columns[c]) && before_[c] != after_[c])
                why_ = what_ + " " + t_.columns[c] + " changed from \"" + before_[c].value_or("Null") + "\" to \"" +
                       after_[c].value_or("Null") + "\"";
        return why_;
    }

private:
    // A column not in the table gives an index past the row, and so "".
    std::string text(const Row& row, const std::string& column) const {
        const size_t c = std::find(t_.columns.begin(), t_.columns.end(), column) - t_.columns.begin();
        return c < row.size() ? row[c].value_or("") : "";
    }
    const Table& t_;
    const Row& before_;
    const Row& after_;
    std::string what_;
    std::set<std::string> checked_;
    std::string why_;
};

std::string Cell(const Table& t, const Row& row, const std::string& column) {
    const size_t c = std::find(t.columns.begin(), t.columns.end(), column) - t.columns.begin();
    return c < row.size() ? row[c].value_or("") : "";
}

// The first row of the team (and of the player, when one is named), as the save finds it.
int FindRow(const Table& t, const std::string& id, const std::string& player = "") {
    // IDs are compared as numbers, so "7" and "07" match, but an empty cell never does; the first
    // match wins, as the save finds it.
    for (size_t r = 0; r < t.rows.size(); ++r)
        if (!id.empty() && Val(Cell(t, t.rows[r], "ID")) == Val(id) && Cell(t, t.rows[r], "ID") != "" &&
            (player.empty() || Cell(t, t.rows[r], "PLAYER") == player))
            return static_cast<int>(r);
    return -1;
}

// GAMESINJ: one game fewer to miss, never below none, and what the lineup sheet entered.
double Injury(double left, const std::string& name, ui::Array<ui::Label>& names, ui::Array<ui::Label>& games, int rows) {
    // For example, 2 games left and 3 entered on the sheet give 1+3 = 4; 0 left stays 0 before the
    // sheet's games are added.
    double v = std::max(0.0, left - 1);
    for (int k = 1; k <= rows; ++k)
        if (names(k).Caption == name) v += Val(games(k).Caption);
    return v;
}

}  // namespace

std::string CheckSave(Program& app, Side side, const LeagueRows& before, const LeagueRows& after) {
    const bool away = side == Side::Away;
    const std::string id = app.roster(side).lblID.Caption;
    FrmStats& stats = app.frmStats();
    FrmStats::SideCells box = stats.side(side), otherBox = stats.side(Other(side));
    FrmScoreSum& scoring = app.frmScoreSum();
    // Column 6 of the score summary is taken as the final score, and W, L or T follow from it.
    const double G = Val(scoring.side(side).lblScorePer(6).Caption), O = Val(scoring.side(Other(side)).lblScorePer(6).Caption);
    const std::string result = G > O ? "W" : G < O ? "L" : "T";
    LineupSheet& sheet = app.lineup(side);
    const std::string tieGoalie = app.state().side(side).TieGoalie;

    // A file without RESULTS gets it, made empty, at its first save.
    LeagueRows was_ = before;
    // An empty RESULTS with after's columns lets the table count and the one-new-row rule below
    // hold for a file's first save.
    if (!was_.count("RESULTS") && after.count("RESULTS")) was_["RESULTS"].columns = after.at("RESULTS").columns;
    if (was_.size() != after.size()) return "the file's tables changed in number";
    for (const auto& [name, was] : was_) {
        auto it = after.find(name);
        if (it == after.end()) return "table " + name + " is gone";
        const Table& now = it->second;
        if (now.columns != was.columns) return "table " + name + " changed its columns";
        const bool results = name == "RESULTS";
        // RESULTS gains exactly one row; every other table keeps its row count.
        if (now.rows.size() != was.rows.size() + (results ? 1 : 0))
            return name + " has " + std::to_string(now.rows.size()) + " rows, " + std::to_string(was.rows.size()) + " before";
        std::set<int> changed;
        std::string why;
        if (name == "TEAMSTATS") {
            const int r = FindRow(was, id);
            if (r < 0) return "no TEAMSTATS row for team " + id;
            changed.insert(r);
            RowCheck c(was, was.rows[r], now.rows[r], "TEAMSTATS of " + id);
            // An away win adds 1 to WINS and AWAYWINS and 0 to every other column here; each bool
            // passes as 1 or 0.
            const char* sideCols[3][2] = {{"AWAYWINS", "HOMEWINS"}, {"AWAYLOSSES", "HOMELOSSES"}, {"AWAYTIES", "HOMETIES"}};
            const int k = result == "W" ? 0 : result == "L" ? 1 : 2;
            for (int j = 0; j < 3; ++j) {
                c.added(j == 0 ? "WINS" : j == 1 ? "LOSSES" : "TIES", j == k);
                c.added(sideCols[j][0], away && j == k);
                c.added(sideCols[j][1], !away && j == k);
            }
            c.added("GF", G);
            c.added("GA", O);
            c.added("FO WON", Val(box.lblFOWon.Caption));
            c.added("FO LOST", Val(box.lblFOLost.Caption));
            // Percentages are recomputed from the new totals. With no faceoffs ever, FO% is not
            // named, so it must stay as it was.
            const double won = c.now("FO WON"), lost = c.now("FO LOST");
            if (won + lost > 0) c.expect("FO%", season::Fraction(won, won + lost));
            c.added("PPG", Val(box.lblPPG(0).Caption));
            c.added("SHG", Val(box.lblSHG(0).Caption));
            c.added("PPCHANCE", Val(box.lblPP.Caption));
            // Goals against while short-handed are the other side's power-play goals.
            c.added("PKG", Val(otherBox.lblPPG(0).Caption));
            c.added("PKCHANCE", Val(box.lblSH.Caption));
            const double ppc = c.now("PPCHANCE"), pkc = c.now("PKCHANCE");
            c.expect("PP%", ppc > 0 ? season::Fraction(c.now("PPG"), ppc) : c.old("PP%"));
            // With 4 chances and 1 goal against, PK% is the fraction 3 of 4. With no chances so
            // far, PK% must keep its old value.
            c.expect("PK%", pkc > 0 ? season::Fraction(pkc - c.now("PKG"), pkc) : c.old("PK%"));
            why = c.result();
        } else if (name == "SKATERSTATS") {
            for (int b = 1; b <= FrmStats::kSkaterRows && why.empty(); ++b) {
                const std::string player = box.lblName(b).Caption;
                // Empty stats rows and players without a row of their own are skipped; their rows
                // then fall under the unchanged-rows check below.
                const int r = player.empty() ? -1 : FindRow(was, id, player);
                if (r < 0) continue;
                changed.insert(r);
                RowCheck c(was, was.rows[r], now.rows[r], "SKATERSTATS of " + player);
                // A game counts only for a player with ice time.
                c.added("GAMES", Val(box.txtMin(b).Text) > 0 ? 1 : 0);
                const std::pair<const char*, ui::Label*> counts[] = {
                    {"G", &box.lblG(b)},       {"PPG", &box.lblPPG(b)},     {"SHG", &box.lblSHG(b)},
                    {"AST", &box.lblAst(b)},   {"SOG", &box.lblSog(b)},     {"GIVE", &box.lblGive(b)},
                    {"TA/INT", &box.lblTaInt(b)}, {"HIT", &box.lblHit(b)},  {"BS/WS", &box.lblBsWs(b)},
                    {"WDS", &box.lblWds(b)},   {"PEN", &box.lblPen(b)},     {"PIM", &box.lblPim(b)}};
                for (const auto& [column, cell] : counts) c.added(column, Val(cell->Caption));
                c.added("+/-", Val(box.txtPlusMinus(b).Text));
                c.added("PTS", Val(box.lblG(b).Caption) + Val(box.lblAst(b).Caption));
                c.expect("GAMESINJ", Injury(c.old("GAMESINJ"), player, sheet.lblSkater, sheet.lblInjury, FrmStats::kSkaterRows));
                why = c.result();
            }
        } else if (name == "GOALIESTATS") {
            for (int b = 1; b <= FrmStats::kGoalieRows && why.empty(); ++b) {
                const std::string player = box.lblNameG(b).Caption;
                const int r = player.empty() ? -1 : FindRow(was, id, player);
                if (r < 0) continue;
                changed.insert(r);
                RowCheck c(was, was.rows[r], now.rows[r], "GOALIESTATS of " + player);
                const double seconds = Val(box.txtMinG(b).Text);
                c.added("GAMES", seconds > 0 ? 1 : 0);
                c.added("GA", Val(box.lblGa(b).Caption));
                c.added("SOG", Val(box.lblSogG(b).Caption));
                c.added("SVS", Val(box.lblSvs(b).Caption));
                c.added("PEN", Val(box.lblPenG(b).Caption));
                c.added("PIM", Val(box.lblPimG(b).Caption));
                c.added("AST", Val(box.lblAstG(b).Caption));
                c.added("EN", Val(box.lblEN(b).Caption));
                // MIN gains the seconds in net as minutes: 1800 s adds 30.
                c.added("MIN", seconds / 60);
                const double sog = c.now("SOG"), min = c.now("MIN");
                c.expect("SV%", sog > 0 ? season::Fraction(c.now("SVS"), sog) : c.old("SV%"));
                // GAA is compared as text with two decimals, goals against per 60 minutes; with no
                // minutes it is not named, so it must stay as it was.
                if (min > 0) c.expectText("GAA", season::TwoDecimals(c.now("GA") / min * 60));
                c.added("WINS", box.lblWL(b).Caption == "W");
                c.added("LOSSES", box.lblWL(b).Caption == "L");
                // A tie is credited only to the goalie recorded as TieGoalie.
                c.added("TIES", G == O && player == tieGoalie);
                c.expect("GAMESINJ", Injury(c.old("GAMESINJ"), player, sheet.lblGoalie, sheet.lblInjuryG, FrmStats::kGoalieRows));
                why = c.result();
            }
        } else if (results) {
            const Row& added = now.rows.back();
            // The winner's goals come first: a 2-5 loss is written "5-2", a tie as the team's own
            // score first.
            const std::string score = G == O || result == "W" ? N(G) + "-" + N(O) : N(O) + "-" + N(G);
            // The away team's row names its opponent with "at " in front.
            const std::string opp = away ? "at " + app.roster(Side::Home).lblTeamName(1).Caption
                                         : app.roster(Side::Away).lblTeamName(1).Caption;
            // Only these four columns of the new row are checked.
            const std::string got = Cell(now, added, "ID") + "|" + Cell(now, added, "OPP") + "|" +
                                    Cell(now, added, "WONLOSS") + "|" + Cell(now, added, "SCORE");
            const std::string expected = id + "|" + opp + "|" + result + "|" + score;
            if (got != expected) why = "the new RESULTS row reads " + got + ", expected " + expected;
        }
        if (!why.empty()) return why;
        // Rows no check claimed must be unchanged. RESULTS claims none, so all its earlier rows
        // must be intact; the new last row lies past was.rows and is not compared.
        for (size_t r = 0; r < was.rows.size(); ++r)
            if (!changed.count(static_cast<int>(r)) && was.rows[r] != now.rows[r])
                return name + " row " + std::to_string(r + 1) + " changed, though it is no row of the game";
    }
    return "";
}

}  // namespace autoplay
