// The ratings viewer and the team editor through the Qt host, offscreen, on the sample
// league of the built program folder (only read): a skater's and a goalie's card in the
// team's colours, and the editor with a team chosen and a colour picked. With
// RK_SCREENSHOTS set to a folder, the pictures are left there to be looked at.
#include <gtest/gtest.h>

#include <QLabel>

#include "shell/frm_main.h"
#include "support/look_fixture.h"
#include "teamtools/frm_edit_team.h"
#include "teamtools/frm_ratings.h"
#include "support/tool_driver.h"

namespace {

using namespace tool_driver;

TEST(TeamToolsLook, TheRatingsViewerShowsASkaterAndAGoalieOnTheirCards) {
    look::OnScreen screen;
    Program& app = screen.app;
    FromMainMenu(app, &FrmMain::mnuRatings);
    FrmRatings& w = app.frmRatings();
    Choose(w.filData, "Sample League.mdb");
    w.lstTeams.userSelect(0);
    w.lblName(3).userClick();
    w.lblNameG(1).userClick();
    ASSERT_FALSE(w.lblName(0).Caption.empty());
    EXPECT_EQ(screen.shown(w.lblName(0)), w.lblName(0).Caption);
    EXPECT_EQ(screen.shown(w.lblName(25)), w.lblName(25).Caption);
    EXPECT_EQ(screen.shown(w.lblShift(0)), "SHIFT ");
    const QImage image = screen.keep(w, "ratings.png");
    EXPECT_EQ(image.width(), static_cast<int>(w.ScaleWidth / 15));
    app.dispatch([&] { w.Unload(); });
}

TEST(TeamToolsLook, TheTeamEditorShowsTheChosenTeamAndAPickedColour) {
    look::OnScreen screen;
    Program& app = screen.app;
    FromMainMenu(app, &FrmMain::mnuEdit);
    FrmEditTeam& w = app.frmEditTeam();
    Choose(w.filData, "Sample League.mdb");
    w.lstTeams.userSelect(1);
    Choose(w.cboColor1(1), "Green");
    w.optDiv3.userClick();
    w.txtTeam.userSetText("New Name");
    EXPECT_EQ(screen.shown(w.lblTeam), w.lstTeams.List(1));
    EXPECT_FALSE(w.lblAnthem.Caption.empty());
    screen.keep(w, "edit_team.png");
    app.dispatch([&] { w.Unload(); });
}

}  // namespace
