// The announcement pop-up and the referee's signals: the choice of signal by penalty name
// for minors and majors, the pictures behind the signals, the delayed-penalty marker of the
// position headers, and the pop-up showing only its last writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>

#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "game/goals/signal_pictures.h"
#include "goals_fixture.h"
#include "services/center_it.h"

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

// Where a window or a control of the board stands on the screen, in twips: a window where
// the model puts it, the board as the host shows it (larger once the user has enlarged it).
struct Box {
    double left, top, right, bottom;
    bool meets(const Box& o) const {
        return std::min(right, o.right) > std::max(left, o.left) && std::min(bottom, o.bottom) > std::max(top, o.top);
    }
};
Box OnScreen(const ui::Form& f) { return {f.Left, f.Top, f.Left + f.Width(), f.Top + f.Height()}; }
Box OnScreen(const ui::ShownPlace& f) { return {f.left, f.top, f.left + f.width, f.top + f.height}; }
Box OnScreen(const ui::ShownPlace& f, const ui::Control& c) {
    const double left = f.clientLeft + c.Left * f.zoom, top = f.clientTop + c.Top * f.zoom;
    return {left, top, left + c.Width * f.zoom, top + c.Height * f.zoom};
}

// Announces a delayed penalty and then a minor, each in a pop-up opened afresh, and checks
// it: whole on the screen, off the buttons and instruction lines the user needs next, and
// beside the board where the screen has room for it there.
void ExpectEachPopUpClear(FrmGame& g, FrmPen& pen, FrmFAC& fac, ui::HeadlessHost& host, bool roomBeside) {
    const ui::ScreenSize screen = host.screen();
    const ui::ShownPlace board = host.shownPlace(g);
    for (auto announce : std::initializer_list<std::function<void()>>{
             [&] { g.lblLW(1).userClick(); },
             [&] {
                 fac.txtMinor.Text = "Hooking";
                 g.modeMinorPic();
             }}) {
        pen.Unload();  // the user closed the last one
        announce();
        ASSERT_TRUE(pen.Visible());
        const Box popup = OnScreen(pen);
        EXPECT_GE(popup.left, 0);
        EXPECT_GE(popup.top, 0);
        EXPECT_LE(popup.right, screen.width);
        EXPECT_LE(popup.bottom, screen.height);
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                 &g.cmdFO, &g.cmdLPTie, &g.cmdAstMaj, &g.cmdNextPeriod, &g.lblCom(1), &g.lblCom(2), &g.lblCom(3)})
            EXPECT_FALSE(popup.meets(OnScreen(board, *c))) << c->displayName();
        EXPECT_EQ(popup.meets(OnScreen(board)), !roomBeside);
    }
}

// The pop-up opens where the user still sees the buttons and the instruction lines that
// come next: beside the board on a screen with room, over a corner of the board on one
// without; whole on the screen either way. Once open it stays where the user put it.
TEST_F(SignalsTest, ThePopUpOpensClearOfTheBoardsButtonsAndInstructionLines) {
    deck({"a1", "a2", "a3", "a4"});
    FrmGame& g = game();
    struct Screen {
        const char* name;
        ui::ScreenSize size;
        bool roomBeside;
    };
    const Screen screens[] = {{"1920 x 1080", {28800, 16200}, true},
                              {"1280 x 1024", {19200, 15360}, false},
                              {"1024 x 768", {15360, 11520}, false}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        host.screenSize = screen.size;
        g.Show();
        CenterIt(g, screen.size);  // where the board opens on this screen
        ExpectEachPopUpClear(g, pen(), app().frmFAC(), host, screen.roomBeside);
    }
    // Moved by the user, the open pop-up stays there for the next announcement.
    pen().Left = 300;
    pen().Top = 450;
    g.lblRW(2).userClick();
    EXPECT_EQ(pen().Left, 300);
    EXPECT_EQ(pen().Top, 450);
}

// Enlarged by the user, the board draws its buttons and instruction lines larger and
// elsewhere than its design puts them: the pop-up keeps clear of where they are seen, and
// goes beside the board when the user left room there.
TEST_F(SignalsTest, ThePopUpKeepsClearOfAnEnlargedBoardsButtonsAndInstructionLines) {
    deck({"a1", "a2", "a3", "a4"});
    FrmGame& g = game();
    host.screenSize = {28800, 16200};  // 1920 x 1080
    struct Enlarged {
        const char* name;
        double left, top, width, height;
        bool roomBeside;
    };
    const Enlarged cases[] = {{"maximized", 0, 0, 28800, 16200, false},
                              {"1500 x 1000 at the left", 0, 0, 22500, 15000, true},
                              {"1500 x 1000 at the right", 6300, 1200, 22500, 15000, true}};
    g.Show();
    for (const Enlarged& e : cases) {
        SCOPED_TRACE(e.name);
        host.enlarge(g, e.left, e.top, e.width, e.height);
        ASSERT_GT(host.shownPlace(g).zoom, 1.3);
        ExpectEachPopUpClear(g, pen(), app().frmFAC(), host, e.roomBeside);
    }
}

}  // namespace
}  // namespace goals_test
