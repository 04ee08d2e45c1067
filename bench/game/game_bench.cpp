// A deal with its read-out, a clock flip, a reshuffle, and each highlighting procedure on a
// full board: each is one step of a click, and a click must feel instant.
#include "bench_main.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "board_fixture.h"
#include "game/flow/card_file.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "platform/files/files.h"
#include "platform/ui/headless_host.h"

namespace {

// A program on the headless host in a folder of its own with a card file of 200 cards.
class Game {
public:
    Game() {
        folder_ = std::filesystem::temp_directory_path() / ("rinkora-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        std::ofstream cards(folder_ / "FAC_Data.txt", std::ios::binary);
        for (int i = 1; i <= 200; ++i) {
            cards << i;
            for (std::string_view f : cards::CardTextNames()) cards << ",\"" << f << " of card " << i << '"';
            cards << "\r\n";
        }
        cards.close();
        files::SetProgramFolder(folder_.string());
        files::SetCurrentFolder(folder_.string());
        app = std::make_unique<Program>(host);
        app->random().seed(7);
        game_test::FillSampleBoard(*app);
        app->frmFAC();
    }
    ~Game() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    ui::HeadlessHost host;
    std::unique_ptr<Program> app;

private:
    std::filesystem::path folder_;
};

// The card file's troubles come as message boxes: a run that showed one measured them.
bool NoBox(benchmark::State& state, Game& g) {
    return bench::Require(state, g.host.boxes().empty(),
                          g.host.boxes().empty() ? "" : "a message box: " + g.host.boxes().front().prompt);
}

void DealAndReadOut(benchmark::State& state) {
    Game g;
    FrmFAC& deck = g.app->frmFAC();
    for (auto _ : state) deck.cmdFlip2.press();
    if (!NoBox(state, g)) return;
    bench::Require(state, deck.txtPenalty.Text.find(" of card ") != std::string::npos,
                   "no card was read out: \"" + deck.txtPenalty.Text + "\"");
}
BENCHMARK(DealAndReadOut)->Unit(benchmark::kMicrosecond);

void ClockFlip(benchmark::State& state) {
    Game g;
    FrmFAC& deck = g.app->frmFAC();
    int flips = 0;
    for (auto _ : state) {
        deck.cmdFlip.press();
        if (++flips == 60) {
            state.PauseTiming();
            // Sixty flips of 20 seconds run a period out.
            if (!bench::Require(state, deck.txtTimer.Text == "0", "the clock reads " + deck.txtTimer.Text + " after a period"))
                return;
            deck.cmdReset.press();
            flips = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(ClockFlip)->Unit(benchmark::kMicrosecond);

// The deal that passes the last card: a new order of 200 and its first read-out.
void Reshuffle(benchmark::State& state) {
    Game g;
    FrmFAC& deck = g.app->frmFAC();
    for (auto _ : state) deck.Shuffle();
    NoBox(state, g);
}
BENCHMARK(Reshuffle)->Unit(benchmark::kMicrosecond);

// Whether the procedure colours anything: on a board of its own whose every control bears a
// colour no procedure gives, one call must change some.
bool Colours(const char* line2, void (FrmGame::*procedure)()) {
    Game g;
    FrmGame& game = g.app->frmGame();
    game.lblCom(2).Caption = line2;
    g.app->state().ShotColumn = 3;
    constexpr ui::Color kUnused = 0x123456;
    for (ui::Control* c : game.controls()) c->BackColor = c->ForeColor = kUnused;
    (game.*procedure)();
    for (const ui::Control* c : game.controls())
        if (c->BackColor != kUnused || c->ForeColor != kUnused) return true;
    return false;
}

void Highlight(benchmark::State& state, const char* line2, void (FrmGame::*procedure)()) {
    if (!bench::Require(state, Colours(line2, procedure), "the procedure coloured nothing")) return;
    Game g;
    FrmGame& game = g.app->frmGame();
    game.lblCom(2).Caption = line2;
    g.app->state().ShotColumn = 3;
    for (auto _ : state) (game.*procedure)();
}
BENCHMARK_CAPTURE(Highlight, modeClear, "", &FrmGame::modeClear)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Highlight, modePosAway, "", &FrmGame::modePosAway)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Highlight, modePosColH, "", &FrmGame::modePosColH)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Highlight, modeShotAway, "Blocked if LD (BLK 5+)", &FrmGame::modeShotAway)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Highlight, modeDefH, "Penalty if any", &FrmGame::modeDefH)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Highlight, modeLoosePuck, "Home C vs Vis. C", &FrmGame::modeLoosePuck)->Unit(benchmark::kMicrosecond);

}  // namespace
