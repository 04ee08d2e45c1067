// Whole games played by the autoplay driver from the main menu on the sample league and
// the program's own card file, checking after every step what must always hold, then saved
// through the save windows into copies of the league, checking every row of the copies.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>

#include "autoplay.h"
#include "autoplay_checks.h"
#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "game/penalties/frm_pen_box.h"
#include "postgame/frm_game_over.h"
#include "postgame/frm_stars.h"
#include "game_fixture.h"
#include "golden.h"
#include "periods_fixture.h"
#include "league/frm_load_teams_a.h"
#include "league/frm_load_teams_h.h"
#include "game/road_driver.h"
#include "league/selection_driver.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "lineups/sheet_driver.h"
#include "platform/runtime/basic.h"
#include "shell/frm_main.h"

namespace {

class AutoplayTest : public game_test::GameTest {
protected:
    AutoplayTest() {
        copyFromProgramFolder("Sample League.mdb");
        copyFromProgramFolder("FAC_Data.txt");
        copyFromProgramFolder("sounds");
        // The games are saved into copies of the league, never into the file they are
        // loaded from.
        for (const char* copy : {kFileA, kFileB})
            std::filesystem::copy_file(folder() + "/Sample League.mdb", folder() + "/" + copy);
        autoplay::AnswerAnnouncements(host);
        // Each box is judged after the step that showed it, where the seed and step are known.
        host.onUnscripted = {};
    }

    static constexpr const char* kFileA = "Season A.mdb";
    static constexpr const char* kFileB = "Season B.mdb";

    // The boxes shown since the last look, each one a game may show.
    std::string unlistedBoxes() {
        std::string why;
        for (; boxesSeen_ < host.boxes().size(); ++boxesSeen_)
            if (why.empty()) why = autoplay::Unlisted(host.boxes()[boxesSeen_]);
        return why;
    }
    size_t boxesSeen_ = 0;
    double saveSeconds_ = 0;  // spent saving and checking the saved rows
    std::map<std::string, autoplay::LeagueRows> rows_;  // each copy's rows after its last save

    // New Game, the first two teams, both lineup sheets typed in, "Drop the Puck!".
    void dropThePuck(uint64_t seed) {
        app().random().seed(seed);
        game_test::FromMainMenuToTheBoard(app());
        ASSERT_TRUE(game().Visible());
    }

    static int Seconds(const std::string& clock) {
        const size_t colon = clock.find(':');
        return std::stoi(clock.substr(0, colon)) * 60 + std::stoi(clock.substr(colon + 1));
    }
    static size_t Lines(const std::string& text) { return game_test::Count(text, "\r\n"); }
    static double Sum(ui::Array<ui::Label>& cells, int first, int last) {
        double sum = 0;
        for (int i = first; i <= last; ++i) sum += rt::Val(cells(i).Caption);
        return sum;
    }
    static std::string N(double v) { return rt::CStr(v); }

    // The log lines a step writes: one a play, none for the steps that log nothing of their
    // own or that end a period or the game.
    static bool LogChecked(const std::string& step) {
        return step != "NEXT PERIOD" && step != "End Game" && step != "Finished" && step.find("Shooter") == std::string::npos &&
               !step.starts_with("lblGoalie") && !step.starts_with("lblPlayer") && !step.starts_with("cmd");
    }
    static size_t LogLines(const std::string& step) { return step == "LP TIE" || step == "AST / MAJ" ? 0 : 1; }

    // The minutes of a team's penalties in the penalty summary: "Team       1:23      Name      2 MIN (..)".
    double summaryMinutes(const std::string& team) {
        static const std::regex line(R"((.*?)       \S+      .*      (\d+) MIN \()");
        double minutes = 0;
        const std::string text = app().frmPenSum().txtCom.Text;
        for (size_t at = 0, next; at < text.size(); at = next + 2) {
            next = text.find("\r\n", at);
            if (next == std::string::npos) next = text.size();
            std::smatch m;
            const std::string l = text.substr(at, next - at);
            if (std::regex_search(l, m, line) && m[1] == team) minutes += std::stoi(m[2]);
        }
        return minutes;
    }

    static bool ClockTime(const std::string& t) {
        static const std::regex clock(R"(\d{1,2}:\d\d)");
        return std::regex_match(t, clock);
    }

    // What must hold after every step; a message names what broke.
    std::string broken(const std::string& step, const std::string& period, int clockBefore, size_t logBefore) {
        FrmGame& g = game();
        const int clock = Seconds(g.lblTime(0).Caption);
        if (clock < 0 || clock > 1200) return "clock out of range " + g.lblTime(0).Caption;
        if (g.lblPeriod(0).Caption == period && step != "NEXT PERIOD" && clock > clockBefore)
            return "clock went back to " + g.lblTime(0).Caption;
        const size_t logged = Lines(app().frmEventSum().txtCom.Text);
        if (LogChecked(step) && g.Visible() && logged != logBefore + LogLines(step))
            return "the log gained " + std::to_string(logged - logBefore) + " lines";
        FrmStats& b = app().frmStats();
        FrmScoreSum& sum = app().frmScoreSum();
        for (Side s : {Side::Away, Side::Home}) {
            FrmStats::SideCells t = b.side(s);
            for (ui::Array<ui::Label>* col : {&t.lblG, &t.lblAst, &t.lblSog, &t.lblGive, &t.lblTaInt, &t.lblHit,
                                              &t.lblBsWs, &t.lblWds}) {
                if (rt::Val((*col)(0).Caption) != Sum(*col, 1, FrmStats::kSkaterRows))
                    return (*col)(0).Name + " total is not its rows' sum";
            }
            // Penalties and their minutes count the goalies' rows too.
            if (rt::Val(t.lblPen(0).Caption) != Sum(t.lblPen, 1, FrmStats::kSkaterRows) + Sum(t.lblPenG, 1, FrmStats::kGoalieRows) ||
                rt::Val(t.lblPim(0).Caption) != Sum(t.lblPim, 1, FrmStats::kSkaterRows) + Sum(t.lblPimG, 1, FrmStats::kGoalieRows))
                return t.lblPen(0).Name + " or its minutes are not the rows' sum";
            FrmGame::SideCells board = g.side(s);
            FrmStats::SideCells against = b.side(Other(s));
            FrmScoreSum::SideCells per = sum.side(s);
            const std::string team = board.lblTeamName(1).Caption;
            // Shots: the scoreboard, the periods, the team's shots on goal, the goalies'.
            const double shots = rt::Val(board.lblSOG(1).Caption);
            if (Sum(per.lblSogPer, 1, 4) != shots || rt::Val(per.lblSogPer(5).Caption) != shots ||
                rt::Val(t.lblSog(0).Caption) != shots || Sum(against.lblSogG, 1, FrmStats::kGoalieRows) != shots)
                return team + " shots disagree: scoreboard " + N(shots) + ", periods " + N(Sum(per.lblSogPer, 1, 4)) +
                       "/" + per.lblSogPer(5).Caption + ", box " + t.lblSog(0).Caption + ", goalies " +
                       N(Sum(against.lblSogG, 1, FrmStats::kGoalieRows));
            // Goals: the scoreboard, the periods, the players', the goalies' against.
            const double goals = rt::Val(board.lblG(1).Caption);
            const double shootout = rt::Val(per.lblScorePer(5).Caption);
            if (Sum(per.lblScorePer, 1, 5) != goals || rt::Val(per.lblScorePer(6).Caption) != goals ||
                rt::Val(t.lblG(0).Caption) + shootout != goals ||
                Sum(against.lblGa, 1, FrmStats::kGoalieRows) + shootout != goals)
                return team + " goals disagree: scoreboard " + N(goals) + ", periods " + N(Sum(per.lblScorePer, 1, 5)) +
                       "/" + per.lblScorePer(6).Caption + ", players " + t.lblG(0).Caption + ", goalies " +
                       N(Sum(against.lblGa, 1, FrmStats::kGoalieRows));
            // Penalty minutes: the scoreboard, the box score's skaters and goalies, the summary.
            const double pim = rt::Val(board.lblPIM(1).Caption);
            const double boxed = rt::Val(t.lblPim(0).Caption);
            if (boxed != pim || summaryMinutes(team) != pim)
                return team + " penalty minutes disagree: scoreboard " + N(pim) + ", box " + N(boxed) + ", summary " +
                       N(summaryMinutes(team));
            // Every boxed or waiting player has a time that runs down.
            FrmPenBox::SideCells waiting = app().frmPenBox().side(s);
            for (int k = 1; k <= 3; ++k)
                for (auto [name, time] : {std::pair{&board.lblPenBox(k), &board.lblPenTime(k)},
                                          std::pair{&waiting.lblPenBox(k), &waiting.lblPenTime(k)}})
                    if (!name->Caption.empty() && !ClockTime(time->Caption))
                        return name->displayName() + " " + name->Caption + " is boxed for \"" + time->Caption + "\"";
            int onIce = 0;
            for (int p = 1; p <= 5; ++p) onIce += !board.lblName(p).Caption.empty();
            if (onIce < 3) return team + " has " + std::to_string(onIce) + " skaters on the board";
        }
        if (b.lblFOWonA.Caption != b.lblFOLostH.Caption || b.lblFOWonH.Caption != b.lblFOLostA.Caption)
            return "the faceoff counts do not mirror";
        // Once the faceoff has closed the last goal's line, each goal has its running score.
        if (step == "FO" && scoringLinesClosed() != "") return scoringLinesClosed();
        return unlistedBoxes();
    }

    // Every goal of the game screen's play has its line closed by a running score
    // ("Away : 1, Home : 0") in the scoring summary.
    std::string scoringLinesClosed() {
        const std::string text = app().frmScoreSum().txtCom.Text;
        const double goals = rt::Val(app().frmStats().lblGAway(0).Caption) + rt::Val(app().frmStats().lblGHome(0).Caption);
        static const std::regex running(R"((^|\n)[^\r\n]+ : \d+, [^\r\n]+ : \d+\r)");
        const auto closed = static_cast<double>(
            std::distance(std::sregex_iterator(text.begin(), text.end(), running), std::sregex_iterator()));
        if (closed != goals)
            return N(closed) + " running scores for " + N(goals) + " goals:\n" + text;
        return "";
    }

    // After the game: the game-over window, the stars, the goalies' marks, the final score.
    std::string brokenAtTheEnd() {
        FrmGame& g = game();
        if (!app().isLoaded<FrmGameOver>()) return "no game-over window";
        FrmStats& b = app().frmStats();
        std::set<std::string> players;
        for (Side s : {Side::Away, Side::Home}) {
            FrmStats::SideCells t = b.side(s);
            for (int r = 1; r <= FrmStats::kSkaterRows; ++r)
                if (!t.lblName(r).Caption.empty()) players.insert(t.lblName(r).Caption + " : " + t.lblTeam(1).Caption);
            for (int r = 1; r <= FrmStats::kGoalieRows; ++r)
                if (!t.lblNameG(r).Caption.empty()) players.insert(t.lblNameG(r).Caption + " : " + t.lblTeam(1).Caption);
        }
        std::set<std::string> stars;
        for (int k = 1; k <= 3; ++k) {
            const std::string star = app().frmStars().lblStar(k).Caption;
            if (!players.count(star)) return "star " + std::to_string(k) + " \"" + star + "\" is no player of the game";
            stars.insert(star);
        }
        if (stars.size() != 3) return "the stars are not three players";
        const std::string away = g.lblGAway(1).Caption, home = g.lblGHome(1).Caption;
        int wins = 0, losses = 0;
        for (Side s : {Side::Away, Side::Home})
            for (int r = 1; r <= FrmStats::kGoalieRows; ++r) {
                wins += b.side(s).lblWL(r).Caption == "W";
                losses += b.side(s).lblWL(r).Caption == "L";
            }
        if (wins != (away != home ? 1 : 0)) return std::to_string(wins) + " winning goalies at " + away + "-" + home;
        // A shootout names its winner alone (the save relies on these marks).
        const bool shootout = g.lblPeriod(0).Caption == "SO";
        if (losses != (away != home && !shootout ? 1 : 0))
            return std::to_string(losses) + " losing goalies at " + away + "-" + home;
        const std::string log = app().frmEventSum().txtCom.Text;
        const std::string awayLine = g.lblTeamA(1).Caption + " - " + away, homeLine = g.lblTeamH(1).Caption + " - " + home;
        const std::string last = log.substr(log.rfind("Final Score"));
        if (last.find(awayLine + "\r\n") == std::string::npos || last.find(homeLine + "\r\n") == std::string::npos)
            return "the log's final score is not the scoreboard's: " + last;
        // The box score's copy of the periods is the summary's, but for the shootout goal,
        // which only the summary credits: the box score keeps the level score.
        for (Side s : {Side::Away, Side::Home}) {
            FrmScoreSum::SideCells per = app().frmScoreSum().side(s);
            const double soGoal = shootout ? rt::Val(per.lblScorePer(5).Caption) : 0;
            for (int k = 1; k <= 6; ++k) {
                const bool goals = k < 5 || !shootout
                                       ? b.side(s).lblScorePer(k).Caption == per.lblScorePer(k).Caption
                                       : rt::Val(b.side(s).lblScorePer(k).Caption) == rt::Val(per.lblScorePer(k).Caption) - soGoal;
                if (!goals || (k <= 5 && b.side(s).lblSogPer(k).Caption != per.lblSogPer(k).Caption))
                    return "the box score's period " + std::to_string(k) + " is not the summary's";
            }
        }
        return scoringLinesClosed();
    }
    // One game of the seed from the main menu to the main menu again, checked after every
    // step, then saved for both teams: into file A, or, every third seed, the home team
    // into file B. "" when everything held, or what broke and where.
    std::string play(uint64_t seed, autoplay::Driver& driver) {
        dropThePuck(seed);
        if (!game().Visible()) return "the board did not open";
        // Each seed plays under one of the overtime options, chosen from the menu.
        FrmGame& g = game();
        ui::MenuItem* overtime[] = {&g.mnuOT, &g.mnuOT5, &g.mnuSO, &g.mnuNoOT};
        overtime[seed % 4]->userClick();
        // Every other seed plays with injuries: the chart opens beside the board.
        if (seed % 2) g.mnuOptInj.userClick();
        autoplay::StepWatch watch(app());
        std::string step;
        int steps = 0;
        double slowest = 0;
        std::string slowestStep;
        while (steps < 5000) {
            const std::string period = g.lblPeriod(0).Caption;
            const int clock = Seconds(g.lblTime(0).Caption);
            const size_t logged = Lines(app().frmEventSum().txtCom.Text);
            const std::string before = g.lblCom(1).Caption + " | " + g.lblCom(2).Caption + " | " + g.lblCom(3).Caption;
            watch.before();
            const auto start = std::chrono::steady_clock::now();
            if (!driver.step(step)) {
                if (!driver.fault().empty())
                    return "step " + std::to_string(steps + 1) + " after " + before + ": " + driver.fault();
                break;
            }
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (ms > slowest && step != "NEXT PERIOD") slowest = ms, slowestStep = step;
            ++steps;
            if (std::getenv("RK_AUTOPLAY_TRACE")) std::printf("  %d %s\n", steps, step.c_str());
            std::string why = broken(step, period, clock, logged);
            if (why.empty() && g.Visible()) why = watch.after(step);
            if (!why.empty())
                return "step " + std::to_string(steps) + " (" + step + ") after " + before + "; the board says " +
                       g.lblCom(1).Caption + " | " + g.lblCom(2).Caption + " | " + g.lblCom(3).Caption + " | " +
                       g.lblAction(1).Caption + ": " + why;
        }
        if (g.Visible()) return "the game did not end in " + std::to_string(steps) + " steps";
        const std::string score = g.lblGAway(1).Caption + "-" + g.lblGHome(1).Caption + " in " + g.lblPeriod(0).Caption;
        if (std::string why = brokenAtTheEnd(); !why.empty()) return score + ": " + why;
        std::printf("seed %llu: %d steps, %s, slowest %s %.2f ms\n", static_cast<unsigned long long>(seed), steps,
                    score.c_str(), slowestStep.c_str(), slowest);
        const auto saveStart = std::chrono::steady_clock::now();
        const std::string saved = save(seed % 3 ? kFileA : kFileB);
        saveSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - saveStart).count();
        if (!saved.empty()) return "the save: " + saved;
        // "Main Menu": the game's windows go and the next game starts from the menu, with
        // nothing of this one left behind.
        app().frmGameOver().mnuExit.userClick();
        if (std::string why = unlistedBoxes(); !why.empty()) return why;
        if (!app().frmMain().Visible()) return "no main menu after the game";
        if (app().isLoaded<FrmGame>()) return "the game screen stayed loaded";
        for (Side s : {Side::Away, Side::Home})
            for (int k = 1; k <= 3; ++k)
                if (!app().frmPenBox().side(s).lblPenBox(k).Caption.empty()) return "a waiting penalty stayed behind";
        return "";
    }

    // Both teams saved through the save windows, away into file A, home into `homeFile`;
    // each save changes its file by exactly the team's game.
    std::string save(const std::string& homeFile) {
        if (std::string why = autoplay::StartSave(app()); !why.empty()) return why;
        for (Side s : {Side::Away, Side::Home}) {
            const std::string file = s == Side::Away ? kFileA : homeFile;
            // Nothing but the saves writes the copies: the rows read after one save are
            // those the next one starts from.
            auto known = rows_.find(file);
            if (known == rows_.end()) known = rows_.emplace(file, autoplay::ReadLeague(folder() + "/" + file)).first;
            if (std::string why = autoplay::SaveTeam(app(), s, file); !why.empty()) return why;
            if (std::string why = unlistedBoxes(); !why.empty()) return why;
            autoplay::LeagueRows after = autoplay::ReadLeague(folder() + "/" + file);
            const std::string why = autoplay::CheckSave(app(), s, known->second, after);
            known->second = std::move(after);
            if (!why.empty()) return file + ": " + why;
        }
        return "";
    }
};

// The box score's every cell that holds something, one a line: "lblGAway(3) 1".
std::string Content(const ui::Label& l) { return l.Caption; }
std::string Content(const ui::TextBox& t) { return t.Text; }
std::string BoxScoreText(FrmStats& b) {
    std::string out;
    auto put = [&](const std::string& name, const std::string& value) {
        if (!value.empty()) out += name + " " + value + "\n";
    };
#define RK_BOX_CELLS(K, view, away, home, first, last, place, heading, width, design) \
    for (int i = first; i <= last; ++i) put(#away "(" + std::to_string(i) + ")", Content(b.away(i)));  \
    for (int i = first; i <= last; ++i) put(#home "(" + std::to_string(i) + ")", Content(b.home(i)));
#define RK_BOX_CELL(K, view, away, home, design) \
    put(#away, Content(b.away));                 \
    put(#home, Content(b.home));
#include "game/flow/box_score_cells.inc"
#undef RK_BOX_CELL
#undef RK_BOX_CELLS
    return out;
}

// The rows of a league file that differ from the sample league's, table by table, and the
// whole of RESULTS: "SKATERSTATS 27: 1|Team|Name|...".
std::string SavedRowsText(const autoplay::LeagueRows& original, const autoplay::LeagueRows& saved) {
    std::string out;
    for (const auto& [name, t] : saved) {
        const auto was = original.find(name);
        for (size_t r = 0; r < t.rows.size(); ++r) {
            if (was != original.end() && r < was->second.rows.size() && was->second.rows[r] == t.rows[r]) continue;
            std::string line = name + " " + std::to_string(r + 1) + ":";
            for (size_t c = 0; c < t.columns.size(); ++c)
                line += (c ? "|" : " ") + t.columns[c] + "=" + t.rows[r][c].value_or("Null");
            out += line + "\n";
        }
    }
    return out;
}

// One seed's whole game kept as golden files: the game log, both summaries, the box score
// and the rows the save wrote. A change to any rule of the game shows here first, as the
// exact line it changed; RK_UPDATE_GOLDEN=1 writes the files anew, and the commit that
// changes them says why.
TEST_F(AutoplayTest, OneSeedsWholeGameIsItsGoldenFiles) {
    constexpr uint64_t kSeed = 7;
    const autoplay::LeagueRows original = autoplay::ReadLeague(folder() + "/" + kFileA);
    autoplay::Driver driver(app(), kSeed);
    dropThePuck(kSeed);
    FrmGame& g = game();
    g.mnuSO.userClick();
    g.mnuOptInj.userClick();
    std::string step;
    for (int steps = 0; steps < 5000 && driver.step(step); ++steps) {
    }
    ASSERT_EQ(driver.fault(), "");
    ASSERT_FALSE(g.Visible());
    ASSERT_EQ(save(kFileB), "");
    const std::string dir = testing_support::SourceDir() + "/tests/possession/golden";
    report_test::ExpectGoldenIn(dir, "game_log.txt", app().frmEventSum().txtCom.Text);
    report_test::ExpectGoldenIn(dir, "scoring_summary.txt", app().frmScoreSum().txtCom.Text);
    report_test::ExpectGoldenIn(dir, "penalty_summary.txt", app().frmPenSum().txtCom.Text);
    report_test::ExpectGoldenIn(dir, "box_score.txt", BoxScoreText(app().frmStats()));
    report_test::ExpectGoldenIn(dir, "saved_rows_a.txt", SavedRowsText(original, autoplay::ReadLeague(folder() + "/" + kFileA)));
    report_test::ExpectGoldenIn(dir, "saved_rows_b.txt", SavedRowsText(original, autoplay::ReadLeague(folder() + "/" + kFileB)));
    EXPECT_EQ(unlistedBoxes(), "");
}

// Two hundred games, in batches that CTest runs side by side. RK_AUTOPLAY_SEED replays one
// seed, as a failure names it; RK_AUTOPLAY_GAMES plays more or fewer (tests/possession/
// autoplay_long.sh runs the batches in parallel and gathers what they report);
// RK_AUTOPLAY_TRACE prints every step.
constexpr int kBatches = 10;
std::vector<uint64_t> Seeds(int batch) {
    std::vector<uint64_t> seeds;
    if (const char* s = std::getenv("RK_AUTOPLAY_SEED")) {
        if (batch == 0) seeds.push_back(std::stoull(s));
        return seeds;
    }
    uint64_t games = 200;
    if (const char* n = std::getenv("RK_AUTOPLAY_GAMES")) games = std::stoull(n);
    for (uint64_t k = 1 + batch; k <= games; k += kBatches) seeds.push_back(k);
    return seeds;
}

class AutoplayGames : public AutoplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(AutoplayGames, GamesPlayedClickByClickKeepEveryInvariantAndSaveExactlyTheirRows) {
    const auto start = std::chrono::steady_clock::now();
    std::map<std::string, long> kinds;
    std::vector<uint64_t> failed;
    const std::vector<uint64_t> seeds = Seeds(GetParam());
    for (uint64_t seed : seeds) {
        // The last game's message boxes and sounds were checked as they came; a long run in
        // one process keeps none of them.
        host.clearRecords();
        boxesSeen_ = 0;
        autoplay::Driver driver(app(), seed);
        const std::string why = play(seed, driver);
        for (const auto& [kind, n] : driver.kinds()) kinds[kind] += n;
        if (why.empty()) continue;
        ADD_FAILURE() << "seed " << seed << ", " << why;
        failed.push_back(seed);
        // The next seed starts on a program of its own, as the failed game left it anywhere.
        app_.reset();
        rows_.clear();
        app_ = std::make_unique<Program>(host);
        boxesSeen_ = host.boxes().size();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string list;
    for (uint64_t seed : failed) list += " " + std::to_string(seed);
    std::printf("batch %d: %zu games in %.1f s (saves %.1f s); failed seeds:%s\n", GetParam(), seeds.size(), seconds,
                saveSeconds_, list.empty() ? " none" : list.c_str());
    std::string counts;
    for (const auto& [kind, n] : kinds) counts += " " + kind + " " + std::to_string(n) + ",";
    std::printf("batch %d choices:%s\n", GetParam(), counts.c_str());
}

INSTANTIATE_TEST_SUITE_P(Batches, AutoplayGames, ::testing::Range(0, kBatches));

}  // namespace
