// Many games' worth of random clicks on shots and the goalie's answers, lit or not: after
// every click each team's shots agree on the scoreboard, in the period cells, in the box
// score's total and in the other team's goalie rows.
#include <gtest/gtest.h>

#include <random>

#include "shots_fixture.h"

namespace {

using namespace shots_test;

// The four pools are what each flip writes into the card fields, so shots read a block, a
// wide-shot defender, a plain shot and strategies that do or do not mark, including an empty one.
const char* const kShotLines[] = {"Blocked if LD", "Wide shot if DEF C", "Shot on goal", "Blocked if RW (BLK 5+)"};
const char* const kStrategies[] = {"DEF FC=0 or 1", "DEF FC=3", "FC OFF=1", ""};
// Rebound texts mix a single reacher, contests and "nothing"; loose-puck texts likewise end with
// "nobody", so some answers light no one.
const char* const kRebounds[] = {"Home LD", "Vis. C", "Off C vs Def C", "Def RW", "Off LW vs Def RD", "nothing"};
const char* const kLoosePucks[] = {"Home RW", "Vis. LD", "Off C", "nobody"};

class RandomClickFuzz : public ShotsTest, public ::testing::WithParamInterface<int> {
protected:
    // Each entry is equally likely; N is deduced from the array, so a pool can grow without other
    // changes.
    template <size_t N>
    const char* pick(const char* const (&pool)[N]) {
        return pool[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
    }
    // Returns 0..n-1, so n must be at least 1.
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // The cards dealt say one of the texts the plays read.
    void dealRandomTexts() {
        FrmFAC& fac = app().frmFAC();
        // The real flip runs first, so the four random texts are what the fields hold once each
        // new card is dealt.
        auto real = fac.cmdFlip2.Click;
        fac.cmdFlip2.Click = [this, real] {
            real();
            FrmFAC& f = app().frmFAC();
            f.txtShots2.Text = pick(kShotLines);
            f.txtStrategy2.Text = pick(kStrategies);
            f.txtRebound1.Text = pick(kRebounds);
            f.txtLoosePuck.Text = pick(kLoosePucks);
        };
    }

    void randomClick() {
        FrmGame& g = game();
        const Side s = roll(2) ? Side::Home : Side::Away;
        FrmGame::SideCells t = side(s);
        // Out of ten: three shots, one breakaway, one result from the chosen team's card, two
        // answers by the goalie shot at, one wide shot, one other play and one change of period
        // and units.
        switch (roll(10)) {
            case 0: case 1: case 2: shoot(s, roll(6), roll(6)); break;
            case 3: click(t.lblBrk, roll(6)); break;
            case 4: {
                // These belong to the randomly chosen team, not the goalie shot at, so many of
                // these clicks must count nothing.
                ui::Array<ui::Label>* results[] = {&t.lblHeld, &t.lblOOP, &t.lblReb, &t.lblDC,
                                                   &t.lblDLD,  &t.lblDLW, &t.lblDRD, &t.lblDRW};
                click(*results[roll(8)]);
                break;
            }
            case 5: case 6: {
                // The goalie the shot was taken at answers it, with any of his results.
                FrmGame::SideCells card = side(lit(g.lblHeldRateA(app().state().ShotColumn)) ? Side::Away : Side::Home);
                ui::Array<ui::Label>* results[] = {&card.lblHeld, &card.lblOOP, &card.lblReb, &card.lblReb,
                                                   &card.lblDC,   &card.lblDLW, &card.lblDRW};
                click(*results[roll(7)]);
                break;
            }
            case 7:
                for (int p = 1; p <= 5; ++p)
                    if (t.lblWide(p).Visible) click(t.lblWide, p);
                break;
            case 8: g.modeClear(); break;  // a play of another kind
            case 9: {
                const char* periods[] = {"1", "2", "3", "OT"};
                g.lblPeriod(0).Caption = periods[roll(4)];
                GameState& st = app().state();
                st.AwayPPUnit = static_cast<int16_t>(roll(3));
                st.HomePKUnit = static_cast<int16_t>(roll(2));
                break;
            }
        }
    }

    // The scoreboard is the reference. No goal result is ever clicked, so the other team's goalie
    // saves must equal the shots.
    void expectAgreement(int click) {
        for (Side s : {Side::Away, Side::Home}) {
            const std::string board = side(s).lblSOG(1).Caption;
            ASSERT_EQ(perPeriod(s)(5).Caption, board) << "click " << click;
            ASSERT_EQ(box(s).lblSog(0).Caption, board) << "click " << click;
            FrmStats::SideCells goalies = box(Other(s));
            ASSERT_EQ(goalies.lblSogG(1).Caption, board) << "click " << click;
            ASSERT_EQ(goalies.lblSvs(1).Caption, board) << "click " << click;
        }
    }

    std::mt19937 rng;
};

TEST_P(RandomClickFuzz, ShotsAgreeEverywhereAfterEveryClick) {
    // Seeds 1..30 make every run repeat the same clicks, so a failure can be replayed by its seed.
    rng.seed(static_cast<unsigned>(GetParam()));
    start();
    dealRandomTexts();
    for (int i = 0; i < 300; ++i) {
        randomClick();
        expectAgreement(i);
        // An ASSERT inside expectAgreement returns only from that helper; this check stops the
        // loop at the first disagreement.
        if (HasFatalFailure()) return;
    }
    // At least one shot must have counted, so the agreement was not only "0" against "0".
    EXPECT_GT(std::stoi(side(Side::Away).lblSOG(1).Caption) + std::stoi(side(Side::Home).lblSOG(1).Caption), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomClickFuzz, ::testing::Range(1, 31));

}  // namespace
