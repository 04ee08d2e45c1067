#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "shell/frm_intro.h"
#include "shell/frm_main.h"
#include "shell/frm_start.h"
#include "shell_fixture.h"

namespace {

class StartUp : public ShellTest {
protected:
    StartUp() {
        makeSounds({"start.wav"});
        makePictures();
    }
};

TEST_F(StartUp, SplashThenBannerAtTenSecondsThenMainMenuAtThirty) {
    app().start();
    EXPECT_EQ(host.sounds(), std::vector<std::string>{inFolder("sounds/start.wav")});
    auto* intro = app().peek<FrmIntro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->Visible());
    EXPECT_EQ(intro->Opacity, 255);  // faded in
    EXPECT_TRUE(intro->Caption.empty());
    EXPECT_FALSE(intro->hasTitleBar());

    host.advance(9999);
    EXPECT_TRUE(app().isLoaded<FrmIntro>());
    EXPECT_FALSE(app().isLoaded<FrmStart>());
    host.advance(1);
    EXPECT_FALSE(app().isLoaded<FrmIntro>());
    ASSERT_TRUE(app().isLoaded<FrmStart>());
    EXPECT_TRUE(app().frmStart().Visible());

    // The banner's own end timer runs 20 seconds, not its design's 3.
    host.advance(19999);
    EXPECT_TRUE(app().isLoaded<FrmStart>());
    EXPECT_FALSE(app().isLoaded<FrmMain>());
    host.advance(1);
    EXPECT_FALSE(app().isLoaded<FrmStart>());
    ASSERT_TRUE(app().isLoaded<FrmMain>());
    EXPECT_TRUE(app().frmMain().Visible());
    EXPECT_EQ(app().frmMain().Caption, FrmMain::DesignCaption());
    EXPECT_EQ(host.shownLog, (std::vector<std::string>{"frmIntro", "frmStart", "frmMain"}));
    EXPECT_EQ(host.sounds().size(), 1u);
}

// Without a folder to keep the leagues in, the reason is the one thing shown: no window
// opens, no sound plays and the program ends.
TEST_F(StartUp, AProgramFolderThatCannotBeUsedIsToldAndTheProgramEnds) {
    const std::string problem = "Rinkora keeps your leagues, settings and printouts in the folder\r\n\r\n/home/ann/"
                                ".local/share/rinkora\r\n\r\nbut nothing can be written there: Read-only file system.";
    host.expectMsgBox(problem, ui::vbOK);
    app().start(problem);
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].buttons, ui::vbCritical);
    EXPECT_EQ(host.boxes()[0].title, "RKA");
    EXPECT_TRUE(app().ended());
    EXPECT_TRUE(host.quitCalled());
    EXPECT_TRUE(app().forms().empty());
    EXPECT_TRUE(host.sounds().empty());
    host.advance(30000);
    EXPECT_TRUE(app().forms().empty());
}

TEST_F(StartUp, SplashIsCreatedCentredAndTransparentWithItsSoundPlaying) {
    FrmIntro& intro = app().frmIntro();
    EXPECT_EQ(intro.Opacity, 0);
    EXPECT_FALSE(intro.Visible());
    EXPECT_EQ(host.sounds().size(), 1u);
    EXPECT_DOUBLE_EQ(intro.Left, (15360 - intro.Width()) / 2);
    EXPECT_DOUBLE_EQ(intro.Top, (11520 - intro.Height()) / 2);
    // Centred by the window's outer size: off by half the border.
    EXPECT_DOUBLE_EQ(intro.Image1.Left, ui::kBorderTwips);
    EXPECT_DOUBLE_EQ(intro.Image1.Top, (6555 + 2 * ui::kBorderTwips - 6495) / 2);
}

TEST_F(StartUp, OpacityIsTheNearestWholeOfPercentTimesTwoPointFiftyFive) {
    FrmIntro& intro = app().frmIntro();
    for (auto [percent, byte] : {std::pair{0, 0}, {1, 3}, {50, 127}, {99, 252}, {100, 255}}) {
        intro.SetWindowOpacity(percent);
        EXPECT_EQ(intro.Opacity, byte) << percent;
    }
}

// Sees the splash's opacity each time a fade hands control to the event loop.
struct FadeWatchingHost : ui::HeadlessHost {
    std::function<int()> opacity;
    std::vector<int> seen;
    void processEvents() override {
        if (opacity) seen.push_back(opacity());
    }
};

TEST_F(StartUp, SplashFadesInAndOutOneStepPerPassThroughTheEventLoop) {
    FadeWatchingHost h;
    h.onUnscripted = [](const std::string& w) { ADD_FAILURE() << w; };
    Program p(h);
    h.opacity = [&] {
        auto* intro = p.peek<FrmIntro>();
        return intro ? int(intro->Opacity) : -1;
    };
    p.start();
    // Steps 0 to 99, one pass each, then fully opaque.
    ASSERT_EQ(h.seen.size(), 100u);
    EXPECT_EQ(h.seen.front(), 0);
    EXPECT_EQ(h.seen[50], 127);
    EXPECT_EQ(h.seen.back(), 252);
    EXPECT_TRUE(std::is_sorted(h.seen.begin(), h.seen.end()));
    EXPECT_EQ(p.frmIntro().Opacity, 255);

    // At ten seconds: 99 down to 0, one pass each, before the banner comes.
    h.seen.clear();
    h.advance(10000);
    ASSERT_EQ(h.seen.size(), 100u);
    EXPECT_EQ(h.seen.front(), 252);
    EXPECT_EQ(h.seen[49], 127);
    EXPECT_EQ(h.seen.back(), 0);
    EXPECT_TRUE(std::is_sorted(h.seen.rbegin(), h.seen.rend()));
    EXPECT_FALSE(p.isLoaded<FrmIntro>());
    EXPECT_TRUE(p.isLoaded<FrmStart>());
    // The splash's timer does not come back: the banner is shown once.
    h.advance(9000);
    EXPECT_EQ(h.shownLog, (std::vector<std::string>{"frmIntro", "frmStart"}));
}

TEST_F(StartUp, BannerScrollsItsTextAndPicturesEveryFiftyMilliseconds) {
    run([&] { app().frmStart().Show(); });
    FrmStart& b = app().frmStart();
    EXPECT_EQ(b.Label1.Caption, "VQG PRESENTS....................RINKORA!!");
    EXPECT_EQ(b.Label1.Left, 15000 + 250);
    EXPECT_EQ(b.Image6.Left, 15000 - 150);
    EXPECT_EQ(b.Image7.Left, 14400 + 15000);
    host.advance(50);
    EXPECT_EQ(b.Label1.Left, 15200);
    EXPECT_EQ(b.Image5.Left, 13150);
    EXPECT_EQ(b.Image6.Left, 14800);
    EXPECT_EQ(b.Image7.Left, 29350);

    // A right edge at 0 does not wrap; one below 0 restarts at the logo's width + 10.
    b.Label1.Left = -b.Label1.Width + 50;
    host.advance(50);
    EXPECT_EQ(b.Label1.Left + b.Label1.Width, 0);
    host.advance(50);
    EXPECT_EQ(b.Label1.Left, 4320 + 10);

    // Pictures that have left on the left stay out of sight.
    host.advance(50 * 300);
    EXPECT_LT(b.Image5.Left + b.Image5.Width, 0);
    EXPECT_EQ(b.Image5.Left, 13150 - 50 * 302);
}

TEST_F(StartUp, MissingPicturesAreNamedOnceAndTheRoadGoesOn) {
    std::filesystem::remove(inFolder("pictures/logo.png"));
    makeFile("pictures/splash.png", "not a picture");
    host.expectMsgBox("pictures are missing or cannot be read");
    app().start();
    ASSERT_EQ(host.boxes().size(), 1u);
    const std::string& prompt = host.boxes()[0].prompt;
    EXPECT_NE(prompt.find(inFolder("pictures/logo.png")), std::string::npos);
    EXPECT_NE(prompt.find(inFolder("pictures/splash.png")), std::string::npos);
    EXPECT_EQ(prompt.find("puck.png"), std::string::npos);
    EXPECT_EQ(host.boxes()[0].title, "RKA");
    host.advance(30000);
    EXPECT_TRUE(app().isLoaded<FrmMain>());
}

}  // namespace
