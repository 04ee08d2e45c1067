// Every window of the program shows through the Qt host (offscreen) on the real program
// folder: its widgets are made, it paints, and hiding it again leaves no window behind.
#include <gtest/gtest.h>

#include <QWidget>

#include "app/program.h"
#include "game/flow/frm_game.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/frm_load_teams_a.h"
#include "league/frm_load_teams_h.h"
#include "platform/files/files.h"
#include "platform/qt/qt_host.h"
#include "qt_fixture.h"
#include "seasonstats/frm_sort_goalies.h"
#include "seasonstats/frm_sort_skaters.h"
#include "seasonstats/frm_sort_teams.h"
#include "seasonstats/frm_standings.h"
#include "seasonstats/frm_stats_view.h"
#include "shell/frm_about.h"
#include "shell/frm_main.h"
#include "shell/frm_start.h"
#include "teamtools/frm_edit_team.h"
#include "teamtools/frm_ratings.h"
#include "teamtools/frm_save_db.h"
#include "transactions/frm_move_player.h"
#include "transactions/frm_release_player.h"
#include "transactions/frm_sign_player.h"
#include "transactions/frm_trade_players.h"
#include "support/temp_folder.h"

namespace {

TEST(EveryWindow, ShowsPaintsAndHidesThroughTheQtHost) {
    qt_testing::qtApp();
    const std::string saved = files::ProgramFolder();
    files::SetProgramFolder(testing_support::ProgramDir());
    {
        rkqt::QtHost host;
        Program app(host);
        struct Window {
            const char* name;
            std::function<ui::Form&()> touch;
        };
        const std::vector<Window> windows = {
            {"frmStart", [&]() -> ui::Form& { return app.frmStart(); }},
            {"frmMain", [&]() -> ui::Form& { return app.frmMain(); }},
            {"frmAbout", [&]() -> ui::Form& { return app.frmAbout(); }},
            {"frmLoadTeamsA", [&]() -> ui::Form& { return app.frmLoadTeamsA(); }},
            {"frmLoadTeamsH", [&]() -> ui::Form& { return app.frmLoadTeamsH(); }},
            {"frmAway", [&]() -> ui::Form& { return app.frmAway(); }},
            {"frmHome", [&]() -> ui::Form& { return app.frmHome(); }},
            {"frmGame", [&]() -> ui::Form& { return app.frmGame(); }},
            {"frmStatsView", [&]() -> ui::Form& { return app.frmStatsView(); }},
            {"frmStandings", [&]() -> ui::Form& { return app.frmStandings(); }},
            {"frmSortTeams", [&]() -> ui::Form& { return app.frmSortTeams(); }},
            {"frmSortSkaters", [&]() -> ui::Form& { return app.frmSortSkaters(); }},
            {"frmSortGoalies", [&]() -> ui::Form& { return app.frmSortGoalies(); }},
            {"frmTradePlayers", [&]() -> ui::Form& { return app.frmTradePlayers(); }},
            {"frmSignPlayer", [&]() -> ui::Form& { return app.frmSignPlayer(); }},
            {"frmMovePlayer", [&]() -> ui::Form& { return app.frmMovePlayer(); }},
            {"frmReleasePlayer", [&]() -> ui::Form& { return app.frmReleasePlayer(); }},
            {"frmRatings", [&]() -> ui::Form& { return app.frmRatings(); }},
            {"frmEditTeam", [&]() -> ui::Form& { return app.frmEditTeam(); }},
            {"frmSaveDB", [&]() -> ui::Form& { return app.frmSaveDB(); }},
        };
        for (const Window& w : windows) {
            SCOPED_TRACE(w.name);
            ui::Form* form = nullptr;
            app.dispatch([&] {
                form = &w.touch();
                form->Show();
            });
            QWidget* shown = host.windowOf(*form);
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->isVisible());
            const QImage image = shown->grab().toImage();
            EXPECT_FALSE(image.isNull());
            EXPECT_GT(image.width(), 0);
            app.dispatch([&] { form->Hide(); });
            EXPECT_FALSE(shown->isVisible());
        }
    }
    files::SetProgramFolder(saved);
}

}  // namespace
