// The shootout window through the Qt host, offscreen at its design size, on the built
// program folder's card file: as it opens, after attempts, and decided. With RK_SCREENSHOTS
// set to a folder, the pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "board_fixture.h"
#include "game/flow/frm_game.h"
#include "game/shootout/frm_shootout.h"
#include "shootout_fixture.h"
#include "support/look_fixture.h"

namespace {

// The shootout opened on a 2-2 game, goalies and three shooters a side chosen.
FrmShootout& Open(Program& app) {
    FrmShootout* w = nullptr;
    app.dispatch([&] {
        game_test::FillSampleBoard(app);
        shootout_test::FillRosters(app);
        app.frmGame().lblGAway(1).Caption = "2";
        app.frmGame().lblGHome(1).Caption = "2";
        app.frmShootout().Show();
        w = app.peek<FrmShootout>();
    });
    return *w;
}

void ChooseAll(FrmShootout& w) {
    w.lblGoalieA(1).userClick();
    w.lblGoalieH(2).userClick();
    for (int row = 1; row <= 3; ++row) {
        w.lblPlayerA(row).userClick();
        w.lblPlayerH(row).userClick();
    }
}

// One attempt: SHOT, then the result the side takes for a number on the card (a miss
// otherwise).
void Attempt(FrmShootout& w, Side s, int k, FrmShootout::Result onNumber) {
    FrmShootout::SideCells t = w.side(s);
    t.cmdShot(k).userClick();
    const bool number = t.lblShot(k).Caption.starts_with("#");
    (number ? (onNumber == FrmShootout::Result::Goal ? t.cmdGoal(k) : t.cmdSave(k)) : t.cmdMiss(k)).userClick();
}

TEST(ShootoutLook, TheWindowShowsAtItsDesignSizeThroughAWholeShootout) {
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    FrmShootout* w = &Open(app);
    QWidget* window = host.windowOf(*w);
    ASSERT_NE(window, nullptr);
    QImage image = window->grab().toImage();
    EXPECT_EQ(image.width(), static_cast<int>(w->ScaleWidth / 15));
    EXPECT_GE(image.height(), static_cast<int>(w->ScaleHeight / 15));
    look::Keep(image, "shootout_open.png");

    // Goalies and shooters chosen, four attempts: the away side scores whenever the
    // card gives a number, the home side never.
    ChooseAll(*w);
    auto attempt = [&](Side s, int k) {
        Attempt(*w, s, k, s == Side::Away ? FrmShootout::Result::Goal : FrmShootout::Result::Save);
    };
    for (int a = 0; a < 4; ++a) attempt(a % 2 ? Side::Home : Side::Away, a / 2 + 1);
    EXPECT_EQ(app.state().ShootoutAttempt, 5);
    EXPECT_TRUE(w->cmdShotAway(3).Enabled);
    look::Keep(window, "shootout_attempts.png");

    for (int a = 4; a < 6; ++a) attempt(a % 2 ? Side::Home : Side::Away, a / 2 + 1);
    look::Keep(window, "shootout_end_of_set.png");
    app.dispatch([&] { w->Hide(); });
}

// A level set: "New Shooters" shown, then the sudden-death set with its marks.
TEST(ShootoutLook, ALevelSetOffersNewShootersAndMarksSuddenDeath) {
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    FrmShootout& w = Open(app);
    QWidget* window = host.windowOf(w);
    ASSERT_NE(window, nullptr);
    ChooseAll(w);
    for (int a = 0; a < 6; ++a) Attempt(w, a % 2 ? Side::Home : Side::Away, a / 2 + 1, FrmShootout::Result::Save);
    EXPECT_TRUE(w.cmdNewShooters.Visible);
    look::Keep(window, "shootout_level.png");
    w.cmdNewShooters.userClick();
    w.lblPlayerA(4).userClick();
    w.lblPlayerH(4).userClick();
    EXPECT_TRUE(w.Label1(3).Visible);
    look::Keep(window, "shootout_sudden_death.png");
    app.dispatch([&] { w.Hide(); });
}

}  // namespace
