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

namespace {

int IndexOf(const std::vector<std::string>& items, const std::string& item) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) return static_cast<int>(i);
    ADD_FAILURE() << item << " is not listed";
    return 0;
}

TEST(TeamToolsLook, TheRatingsViewerShowsASkaterAndAGoalieOnTheirCards) {
    look::OnScreen screen;
    Program& app = screen.app;
    app.dispatch([&] { app.frmMain().Show(); });
    app.frmMain().mnuRatings.userClick();
    FrmRatings& w = app.frmRatings();
    w.filData.userSelect(IndexOf(w.filData.items(), "Sample League.mdb"));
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
    app.dispatch([&] { app.frmMain().Show(); });
    app.frmMain().mnuEdit.userClick();
    FrmEditTeam& w = app.frmEditTeam();
    w.filData.userSelect(IndexOf(w.filData.items(), "Sample League.mdb"));
    w.lstTeams.userSelect(1);
    w.cboColor1(1).userSelect(IndexOf(w.cboColor1(1).items(), "Green"));
    w.optDiv3.userClick();
    w.txtTeam.userSetText("New Name");
    EXPECT_EQ(screen.shown(w.lblTeam), w.lstTeams.List(1));
    EXPECT_FALSE(w.lblAnthem.Caption.empty());
    screen.keep(w, "edit_team.png");
    app.dispatch([&] { w.Unload(); });
}

}  // namespace
