// Whole games played by the autoplay driver from the main menu on the sample league and
// the program's own card file, checking after every step what must always hold.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "autoplay.h"
#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "game_fixture.h"
#include "periods_fixture.h"
#include "league/frm_load_teams_a.h"
#include "league/frm_load_teams_h.h"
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
        host.alwaysAnswer("", ui::vbOK);
    }

    // New Game, the first two teams, both lineup sheets typed in, "Drop the Puck!".
    void dropThePuck(uint64_t seed) {
        app().random().seed(seed);
        FrmMain& menu = app().frmMain();
        menu.Show();
        menu.mnuNewGame.userClick();
        FrmLoadTeamsA& a = app().frmLoadTeamsA();
        league_test::ChooseFile(a, "Sample League.mdb");
        const std::vector<std::string> teams = a.lstTeams.items();
        league_test::ChooseTeam(a, teams.at(0));
        a.cmdHome.userClick();
        FrmLoadTeamsH& h = app().frmLoadTeamsH();
        league_test::ChooseFile(h, "Sample League.mdb");
        league_test::ChooseTeam(h, teams.at(1));
        app().dispatch([&] { h.cmdLineups.press(); });
        FrmLineupA& away = app().frmLineupA();
        lineups_test::TypeValidLines(away);
        away.cmdClose.userClick();
        FrmLineupH& home = app().frmLineupH();
        lineups_test::TypeValidLines(home);
        home.cmdClose.userClick();
        ASSERT_TRUE(game().Visible());
    }

    static int Seconds(const std::string& clock) {
        const size_t colon = clock.find(':');
        return std::stoi(clock.substr(0, colon)) * 60 + std::stoi(clock.substr(colon + 1));
    }
    static size_t Lines(const std::string& text) { return game_test::Count(text, "\r\n"); }

    // What must hold after every step; a message names what broke.
    std::string broken(const std::string& step, const std::string& period, int clockBefore, size_t logBefore) {
        FrmGame& g = game();
        const int clock = Seconds(g.lblTime(0).Caption);
        if (clock < 0 || clock > 1200) return "clock out of range " + g.lblTime(0).Caption;
        if (g.lblPeriod(0).Caption == period && step != "NEXT PERIOD" && clock > clockBefore)
            return "clock went back to " + g.lblTime(0).Caption;
        const size_t logged = Lines(app().frmEventSum().txtCom.Text);
        if (step != "NEXT PERIOD" && g.Visible() && logged != logBefore + 1)
            return "the log gained " + std::to_string(logged - logBefore) + " lines";
        FrmStats& b = app().frmStats();
        for (Side s : {Side::Away, Side::Home}) {
            FrmStats::SideCells t = b.side(s);
            for (ui::Array<ui::Label>* col : {&t.lblG, &t.lblAst, &t.lblSog, &t.lblGive, &t.lblTaInt, &t.lblHit,
                                              &t.lblBsWs, &t.lblWds}) {
                double sum = 0;
                for (int r = 1; r <= FrmStats::kSkaterRows; ++r) sum += rt::Val((*col)(r).Caption);
                if (rt::Val((*col)(0).Caption) != sum) return (*col)(0).Name + " total is not its rows' sum";
            }
        }
        if (b.lblFOWonA.Caption != b.lblFOLostH.Caption || b.lblFOWonH.Caption != b.lblFOLostA.Caption)
            return "the faceoff counts do not mirror";
        for (const auto& box : host.boxes())
            if (box.prompt.find("error") != std::string::npos) return "a failure: " + box.prompt;
        return "";
    }
};

// RK_AUTOPLAY_SEED replays one seed, as a failure names it.
std::vector<uint64_t> Seeds() {
    if (const char* s = std::getenv("RK_AUTOPLAY_SEED")) return {std::stoull(s)};
    return {1, 2, 3, 4, 5};
}

TEST_F(AutoplayTest, GamesPlayedClickByClickKeepEveryInvariant) {
    for (uint64_t seed : Seeds()) {
        dropThePuck(seed);
        autoplay::Driver driver(app(), seed);
        std::string step;
        int steps = 0;
        double slowest = 0;
        std::string slowestStep;
        while (steps < 2000) {
            FrmGame& g = game();
            const std::string period = g.lblPeriod(0).Caption;
            const int clock = Seconds(g.lblTime(0).Caption);
            const size_t logged = Lines(app().frmEventSum().txtCom.Text);
            const auto start = std::chrono::steady_clock::now();
            if (!driver.step(step)) break;
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (ms > slowest && step != "NEXT PERIOD") slowest = ms, slowestStep = step;
            ++steps;
            const std::string why = broken(step, period, clock, logged);
            ASSERT_EQ(why, "") << "seed " << seed << ", step " << steps << " (" << step << ")";
        }
        EXPECT_FALSE(game().Visible()) << "seed " << seed << ": the game did not end in " << steps << " steps";
        std::printf("seed %llu: %d steps, slowest %s %.2f ms\n", static_cast<unsigned long long>(seed), steps,
                    slowestStep.c_str(), slowest);
        // The next game from the main menu, as "Main Menu" would leave it.
        app_ = std::make_unique<Program>(host);
    }
}

}  // namespace
