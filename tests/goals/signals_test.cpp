// The announcement pop-up and the referee's signals: the choice of signal by penalty name
// for minors and majors, the pictures behind the signals, the delayed-penalty marker of the
// position headers, and the pop-up showing only its last writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "game/goals/signal_pictures.h"
#include "goals_fixture.h"

namespace goals_test {
namespace {

class SignalsTest : public GoalsTest {
protected:
    FrmPen& pen() { return app().frmPen(); }
};

using ImagePtr = ui::Image FrmPen::*;

TEST_F(SignalsTest, TheMinorsSignalIsTheLastNameItsTextBeginsWithAndTheRefereeForNone) {
    deck({"a1", "a2", "a3"});
    const std::pair<const char*, ImagePtr> cases[] = {
        {"Boarding", &FrmPen::imgBoarding},
        {"Charging", &FrmPen::imgCharging},
        {"Cross-checking", &FrmPen::imgCrossChecking},
        {"Elbowing", &FrmPen::imgElbowing},
        {"High sticking", &FrmPen::imgHighStick},
        {"Holding", &FrmPen::imgHolding},
        {"Holding INJ?", &FrmPen::imgHolding},
        {"Holding the stick", &FrmPen::imgRef},
        {"Unsportsmanlike conduct", &FrmPen::imgUnsportsmanlike},
        {"Hooking", &FrmPen::imgHooking},
        {"Interference", &FrmPen::imgInterference},
        {"Goaltender Interference", &FrmPen::imgRef},
        {"Kneeing", &FrmPen::imgKneeing},
        {"Roughing", &FrmPen::imgRoughing},
        {"Slashing INJ?", &FrmPen::imgSlashing},
        {"Tripping", &FrmPen::imgTripping},
        {"Diving", &FrmPen::imgRef},
        {"Clipping", &FrmPen::imgRef},
        {"Close hand on puck", &FrmPen::imgRef},
        {"Delay of Game", &FrmPen::imgRef},
        // Names compared case and all; a part of a name is no name; no name, the referee.
        {"interference", &FrmPen::imgRef},
        {"Hook", &FrmPen::imgRef},
        {"Spearing", &FrmPen::imgRef},
        {"", &FrmPen::imgRef},
    };
    for (const auto& [minor, image] : cases) {
        SCOPED_TRACE(minor);
        // The pop-up shows a goal first, so an unmatched name would keep its picture.
        pen().picPen.Picture = pen().imgGoal.Picture;
        pen().Hide();
        app().frmFAC().txtMinor.Text = minor;
        game().modeMinorPic();
        EXPECT_EQ(pen().picPen.Picture, (pen().*image).Picture);
        EXPECT_TRUE(pen().Visible());
    }
}

TEST_F(SignalsTest, TheMajorsSignalComesFromTheMajorsNameWithFightingAndSpearingOfItsOwn) {
    const std::pair<const char*, ImagePtr> cases[] = {
        {"Fighting", &FrmPen::imgRef},         {"Spearing", &FrmPen::imgSpearing}, {"Slashing", &FrmPen::imgSlashing},
        {"Boarding INJ?)", &FrmPen::imgBoarding}, {"Charging", &FrmPen::imgCharging}, {"Diving", &FrmPen::imgRef},
        {"", &FrmPen::imgRef},
    };
    for (const auto& [major, image] : cases) {
        SCOPED_TRACE(major);
        pen().picPen.Picture = pen().imgDelay.Picture;
        st().MajorName = major;
        game().modeMajorPic();
        EXPECT_EQ(pen().picPen.Picture, (pen().*image).Picture);
        EXPECT_TRUE(pen().Visible());
    }
}

TEST_F(SignalsTest, EverySignalHasADrawingOfItsOwnInTheProgramFolder) {
    const ImagePtr images[] = {
        &FrmPen::imgRef,         &FrmPen::imgGoal,        &FrmPen::imgDelay,        &FrmPen::imgPenaltyShot,
        &FrmPen::imgMisconduct,  &FrmPen::imgBoarding,    &FrmPen::imgCharging,     &FrmPen::imgCrossChecking,
        &FrmPen::imgElbowing,    &FrmPen::imgHighStick,   &FrmPen::imgHolding,      &FrmPen::imgHooking,
        &FrmPen::imgInterference, &FrmPen::imgKneeing,    &FrmPen::imgRoughing,     &FrmPen::imgSlashing,
        &FrmPen::imgTripping,    &FrmPen::imgUnsportsmanlike, &FrmPen::imgSpearing};
    std::set<std::string> files;
    for (ImagePtr image : images) {
        const std::string& picture = (pen().*image).Picture;
        files.insert(std::filesystem::path(picture).filename().string());
        EXPECT_TRUE(std::filesystem::exists(testing_support::ProgramDir() + "/" +
                                            std::filesystem::relative(picture, folder()).string()))
            << picture;
    }
    EXPECT_EQ(files.size(), std::size(images));
    // The window loads with no picture and no text of its own.
    EXPECT_EQ(pen().picPen.Picture, "");
    EXPECT_EQ(pen().lblPen.Caption, "");
    EXPECT_EQ(pen().Caption, "Penalty");
}

TEST_F(SignalsTest, AClickOnAPositionHeaderMarksADelayedPenaltyAgainstThePlayerThere) {
    deck({"a1", "a2", "a3", "a4"});
    FrmGame& g = game();
    struct Case {
        ui::Label* header;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {&g.lblLW(1), "Harbor City Delayed Penalty", "Delayed Penalty - D. Varga"},
        {&g.lblRW(2), "Northfield Delayed Penalty", "Delayed Penalty - L. Fischer"},
        {&g.lblC(2), "Northfield Delayed Penalty", "Delayed Penalty - R. Novak"},
        {&g.lblLD(1), "Harbor City Delayed Penalty", "Delayed Penalty - T. Lindqvist"},
        {&g.lblRD(1), "Harbor City Delayed Penalty", "Delayed Penalty - J. Brandt"},
    };
    const std::string logBefore = log();
    for (const Case& c : cases) {
        c.header->userClick();
        EXPECT_EQ(c.header->Caption, "DELAYED PENALTY");
        EXPECT_EQ(c.header->BackColor, AlertColor);
        EXPECT_EQ(c.header->ForeColor, ButtonTextColor);
        EXPECT_EQ(pen().Caption, c.caption);
        EXPECT_EQ(pen().lblPen.Caption, c.text);
        EXPECT_EQ(pen().picPen.Picture, pen().imgDelay.Picture);
        EXPECT_TRUE(pen().Visible());
    }
    EXPECT_EQ(log(), logBefore);
    // The possession colours leave the marker; the faceoff ends it.
    g.modePosAway();
    EXPECT_EQ(g.lblLW(1).BackColor, AlertColor);
    faceoff();
    EXPECT_EQ(g.lblLW(1).Caption, "LW");
    EXPECT_EQ(g.lblRW(2).BackColor, ButtonTextColor);
}

}  // namespace
}  // namespace goals_test
