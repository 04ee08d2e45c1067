// The board with penalties in the boxes and a call just made, and the injury chart, shown
// through the Qt host offscreen. With RK_SCREENSHOTS set to a folder, the pictures are
// saved there to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>

#include "board_fixture.h"
#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/goals/frm_pen.h"
#include "game/penalties/frm_injury.h"
#include "game/penalties/frm_pen_box.h"
#include "support/look_fixture.h"

namespace {

TEST(PenaltiesLook, TheBoxesOnTheBoardAndTheInjuryChart) {
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    FrmGame* game = &game_test::ShowSampleBoard(app, [&](FrmGame& g) {
        g.lblPenBoxA(1).Caption = "J. Brandt";
        g.lblPenTimeA(1).Caption = "1:40";
        g.lblPenBoxA(2).Caption = "M. Okafor";
        g.lblPenTimeA(2).Caption = "15:00";
        g.lblPenBoxA(3).Caption = "D. Varga";
        g.lblPenTimeA(3).Caption = "2:00";
        app.frmPenBox().lblPenBoxA(1).Caption = "S. Ruiz";
        app.frmPenBox().lblPenTimeA(1).Caption = "4:00";
        g.lblPenBoxH(1).Caption = "E. Quinn";
        g.lblPenTimeH(1).Caption = "5:00";
        g.lblCom(1).Caption = "PENALTY";
        g.lblCom(2).Caption = "12 Possible penalty";
        g.lblCom(3).Caption = "OFF PLAYER   C";
        for (ui::Array<ui::Label>* c : {&g.lblPenRateA, &g.lblMajRateA, &g.lblMinRateA, &g.lblMisRateA})
            (*c)(3).BackColor = ClickNextColor;
        g.lblMisAway(3).Enabled = true;
        g.lblPenRateH(3).BackColor = ClickNextColor;
    });
    QWidget* window = host.windowOf(*game);
    ASSERT_NE(window, nullptr);
    // The slots show their texts in the light cyan of the box.
    EXPECT_EQ(look::Shown(host, game->lblPenTimeA(2)), "15:00");
    look::Keep(window, "board_penalties.png");
    // The name list open over the second away slot, the boxes enlarged.
    app.dispatch([&] { game->lblPenBoxA(2).userClick(); });
    if (std::getenv("RK_SCREENSHOTS"))
        look::Keep(window->grab(QRect(300, 230, 260, 120)).toImage().scaled(780, 360), "board_penalty_list.png");

    app.dispatch([&] { game->mnuInj.Click(); });
    FrmInjury& chart = app.frmInjury();
    QWidget* chartWindow = host.windowOf(chart);
    ASSERT_NE(chartWindow, nullptr);
    const QImage image = chartWindow->grab().toImage();
    EXPECT_EQ(image.width(), static_cast<int>(chart.ScaleWidth / 15));
    EXPECT_FALSE(chart.lblNumber.Caption.empty());
    look::Keep(chartWindow, "injury_chart.png");
    app.dispatch([&] {
        chart.Unload();
        game->Hide();
    });
}

}  // namespace
