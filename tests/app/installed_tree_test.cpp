// The program as installed, on a package's files unpacked into the folder that
// RK_INSTALLED_ROOT names (scripts/package_check.sh): its folders chosen as the executable's
// start chooses them, a new user's folder made with the sample league, the league lists
// showing that folder, and a league change and a printout written there. Whether the tree
// itself stayed untouched the script checks, around this test and a start of the installed
// executable. Without RK_INSTALLED_ROOT the test is skipped.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/start_folders.h"
#include "league/league_file.h"
#include "platform/files/files.h"
#include "platform/qt/qt_host.h"
#include "qt_fixture.h"
#include "seasonstats/frm_standings.h"
#include "shell/frm_main.h"
#include "shell/pictures.h"
#include "support/temp_folder.h"
#include "support/tool_driver.h"
#include "teamtools/frm_edit_team.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string TeamName(const std::string& league, size_t row) {
    return league_test::Take(league).at("TEAM INFO").at(row).at("TEAM NAME");
}

TEST(InstalledTree, ANewUsersFolderTakesTheLeaguesAndPrintoutsAndTheTreeOnlyIsRead) {
    const char* root = std::getenv("RK_INSTALLED_ROOT");
    if (!root || !*root) GTEST_SKIP() << "RK_INSTALLED_ROOT names no unpacked package";
    testing_support::TempFolder home;
    ::setenv("HOME", home.path().c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");

    // The command on the path is a relative link that leads to the executable in any root.
    const fs::path exe = fs::canonical(fs::path(root) / "usr/bin/rinkora");
    const std::string shipped = fs::canonical(fs::path(root) / "usr/share/rinkora").string();
    EXPECT_EQ(exe, fs::canonical(fs::path(root) / "usr/lib/rinkora/rinkora"));
    const startup::StartFolders folders = startup::ChooseStartFolders(exe.parent_path().string());
    ASSERT_TRUE(folders.installed);
    EXPECT_EQ(folders.shipped, shipped);
    const std::string user = home.file(".local/share/rinkora");
    ASSERT_EQ(folders.program, user);
    const std::string savedCurrent = files::CurrentFolder();
    ASSERT_EQ(startup::UseStartFolders(folders), "");
    EXPECT_EQ(Entries(user), Strings{startup::kSampleLeague});
    const std::string league = files::Join(user, startup::kSampleLeague);
    EXPECT_EQ(league_test::Diff(league_test::Take(league), league_test::Take(files::Join(shipped, startup::kSampleLeague))),
              Strings{});
    EXPECT_EQ(MissingPictures(shipped), Strings{});

    qt_testing::qtApp();
    Strings boxes;
    {
        rkqt::QtHost host;
        host.printToFile = true;
        // Each box kept; a question answered Yes.
        host.answerMessageBox = [&](QMessageBox& box) {
            boxes.push_back(box.text().toStdString());
            for (QAbstractButton* b : box.buttons())
                if (b->text().contains("Yes")) return b;
            return box.buttons().value(0);
        };
        Program app(host);
        app.start();
        EXPECT_EQ(boxes, Strings{}) << "the pictures are found in the tree";

        // The standings list the user's league and print it into the user's folder. The
        // splash's timer stops: on real time it would unload the splash and open the title
        // screen somewhere in what follows, on a machine slow enough.
        app.dispatch([&] {
            qt_testing::StopTimers(app);
            for (ui::Form* f : app.forms()) f->Hide();
            app.frmMain().Show();
        });
        EXPECT_TRUE(app.frmMain().mnuRules.Enabled) << "the rules document is shipped";
        app.frmMain().mnuStandings.userClick();
        FrmStandings& standings = app.frmStandings();
        EXPECT_EQ(standings.filData.items(), Strings{startup::kSampleLeague});
        tool_driver::ChooseFile(standings, startup::kSampleLeague);
        standings.mnuPrint.userClick();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("saved as a PDF file"), std::string::npos) << boxes[0];
        EXPECT_NE(boxes[0].find(user + "/Printouts/"), std::string::npos) << boxes[0];
        EXPECT_EQ(Entries(user + "/Printouts").size(), 1u);
        app.dispatch([&] { standings.Unload(); });

        // The team editor lists the current folder, the user's: a renaming is written there.
        tool_driver::FromMainMenu(app, &FrmMain::mnuEdit);
        FrmEditTeam& editor = app.frmEditTeam();
        EXPECT_EQ(editor.filData.items(), Strings{startup::kSampleLeague});
        tool_driver::ChooseFile(editor, startup::kSampleLeague);
        const std::string team = TeamName(league, 0);
        tool_driver::Choose(editor.lstTeams, team);
        editor.txtTeam.userSetText("Packaged Pucks");
        editor.cmdSave.userClick();
        EXPECT_EQ(TeamName(league, 0), "Packaged Pucks");
        EXPECT_EQ(TeamName(files::Join(shipped, startup::kSampleLeague), 0), team);
        app.dispatch([&] {
            for (ui::Form* f : app.forms()) f->Hide();
        });
    }
    EXPECT_EQ(Entries(user), (Strings{"GameLogs", "HTML", "Printouts", startup::kSampleLeague}));
    files::SetCurrentFolder(savedCurrent);
}

}  // namespace
