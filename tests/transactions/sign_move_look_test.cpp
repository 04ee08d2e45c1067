// The signing and move windows through the Qt host, offscreen, each with a team loaded and
// its lists filled: the names shown on the team's colours, the lists enabled as the roster
// allows. With RK_SCREENSHOTS set to a folder, the pictures are left there.
#include <gtest/gtest.h>

#include <QListWidget>
#include <filesystem>

#include "league/league_file.h"
#include "league/roster_store.h"
#include "support/look_fixture.h"
#include "transactions/frm_move_player.h"
#include "transactions/frm_sign_player.h"

namespace {

namespace fs = std::filesystem;

int IndexOf(const std::vector<std::string>& items, const std::string& item) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) return static_cast<int>(i);
    return -1;
}

// A program folder with the pictures and a league of two teams and a pool.
std::string MakeFolder(testing_support::TempFolder& folder) {
    fs::copy(fs::path(testing_support::ProgramDir()) / "pictures", folder.file("pictures"), fs::copy_options::recursive);
    league_test::LeagueFile f(folder.file("League.mdb"));
    f.fullTeam(1, "Harbor City Lighthouse Keepers", 21, 2);
    f.fullTeam(2, "Northfield", 24, 3);
    for (const char* name : {"Fay Free", "ann Able", "Zed Zero"}) {
        league_test::Row r;
        for (const auto& c : RosterStore::skaterColumns()) r[c.name] = "1";
        r["NAME"] = name;
        f.row("FASKATERS", r);
        f.row("FASKATERSTATS", {{"PLAYER", name}});
    }
    f.row("FAGOALIES", {{"NAME", "Gus Goal"}});
    return folder.path();
}

template <class W>
void ShowWithTeam(look::OnScreen& s, W& w) {
    s.app.dispatch([&] { w.Show(); });
    w.filData.Refresh();
    w.filData.userSelect(IndexOf(w.filData.items(), "League.mdb"));
    w.lstTeams.userSelect(IndexOf(w.lstTeams.items(), "Harbor City Lighthouse Keepers"));
}

TEST(SignMoveLook, BothWindowsShowTheLoadedTeamAndTheirListsThroughTheQtHost) {
    testing_support::TempFolder folder;
    look::OnScreen s(MakeFolder(folder));

    FrmSignPlayer& sign = s.app.frmSignPlayer();
    ShowWithTeam(s, sign);
    EXPECT_EQ(s.shown(sign.lblName(21)), "Harbor City Lighthouse Keepers S21");
    EXPECT_EQ(s.shown(sign.lblName(22)), "");
    auto* skaters = qobject_cast<QListWidget*>(s.widget(sign.lstSkaters));
    ASSERT_NE(skaters, nullptr);
    EXPECT_EQ(skaters->count(), 3);
    EXPECT_EQ(skaters->item(0)->text().toStdString(), "ann Able");
    EXPECT_TRUE(skaters->isEnabled());
    look::Keep(s.window(sign), "sign_player.png");
    s.app.dispatch([&] { sign.Unload(); });

    FrmMovePlayer& move = s.app.frmMovePlayer();
    ShowWithTeam(s, move);
    auto* goalies = qobject_cast<QListWidget*>(s.widget(move.lstGoalies));
    ASSERT_NE(goalies, nullptr);
    EXPECT_EQ(goalies->count(), 5);
    EXPECT_TRUE(goalies->isEnabled());
    look::Keep(s.window(move), "move_player.png");
}

}  // namespace
