// A long stoppage-and-play run on the program's own card file, each step a check, a call,
// a misconduct the board allows, a clock play or a faceoff, chosen by a seeded draw: after
// every step the penalty minutes agree everywhere and no box holds a time that cannot end.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "penalties_fixture.h"

namespace {

using penalties_test::PenaltiesTest;

class DrivenGameTest : public PenaltiesTest {
protected:
    // The minutes of every line of the penalty summary.
    int summaryMinutes() {
        static const std::regex line("      ([0-9]+) MIN \\(");
        int sum = 0;
        const std::string text = penalties();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
            sum += std::stoi((*it)[1]);
        return sum;
    }
};

TEST_F(DrivenGameTest, PenaltyMinutesAgreeAndEveryBoxTimeEnds) {
    std::ifstream in(testing_support::ProgramDir() + "/FAC_Data.txt", std::ios::binary);
    std::stringstream cards;
    cards << in.rdbuf();
    ASSERT_FALSE(cards.str().empty());
    FrmGame& g = startPenaltyGameOn(cards.str());
    app().state().InjuriesOn = 1;
    for (const char* prompt : {"Penalty Over", "Possible Misconduct ", "Possible Injury"})
        host.alwaysAnswer(prompt, ui::vbOK);

    std::mt19937 draw(20260);
    int clockPlays = 0;
    for (int step = 0; step < 400; ++step) {
        const Side s = draw() % 2 ? Side::Home : Side::Away;
        FrmGame::SideCells t = g.side(s);
        const int position = static_cast<int>(draw() % 6) + 1;
        switch (draw() % 8) {
            case 0:
            case 1:
                if (position == 6) t.lblGoaliePen(1).userClick();
                else t.lblPen(position).userClick();
                break;
            case 2: t.lblMin(position).userClick(); break;
            case 3: t.lblMaj(position).userClick(); break;
            case 4:
                for (int p = 0; p <= 5; ++p)
                    if (t.lblMis(p).Enabled) t.lblMis(p).userClick();
                break;
            case 5:
            case 6:
                // The period's last clock play would stop for NEXT PERIOD.
                if (clockPlays < 59) pass(s), ++clockPlays;
                break;
            default: g.cmdFO.userClick(); break;
        }
        SCOPED_TRACE("step " + std::to_string(step));
        expectSoundBoxes();
        const int pim = std::stoi(g.lblPIMA(1).Caption) + std::stoi(g.lblPIMH(1).Caption);
        ASSERT_EQ(pim, summaryMinutes());
    }
    EXPECT_GT(summaryMinutes(), 0);
    EXPECT_TRUE(host.unscripted().empty());
}

}  // namespace
