// The season windows through the Qt host, offscreen: the statistics viewer showing a team
// (its injured player on red, its menus as the choices left them, no Close box), its print
// to the PDF printer, and the results window beside it. With RK_SCREENSHOTS set to a
// folder, the pictures and the printout are left there to be looked at.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <cstdlib>
#include <filesystem>

#include "platform/files/files.h"
#include "platform/qt/qt_host.h"
#include "qt_fixture.h"
#include "season_file.h"
#include "seasonstats/frm_results.h"
#include "seasonstats/frm_standings.h"
#include "seasonstats/frm_stats_view.h"
#include "shell/frm_main.h"
#include "support/look_fixture.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Grabs the window's image for pixel checks and, when RK_SCREENSHOTS names a folder, saves it
// there as name.png. A null window records a failure and returns an empty image, so the test can
// go on.
QImage Keep(QWidget* window, const std::string& name) {
    EXPECT_NE(window, nullptr);
    if (!window) return {};
    const QImage image = window->grab().toImage();
    EXPECT_FALSE(image.isNull());
    if (const char* dir = std::getenv("RK_SCREENSHOTS")) {
        EXPECT_TRUE(image.save(QString::fromStdString(std::string(dir) + "/" + name + ".png")));
    }
    return image;
}

// The program folder a test's program runs in, for the test's length.
struct ProgramFolderFor {
    testing_support::TempFolder folder;
    // Captures the program folder in use before the constructor replaces it; the destructor puts
    // it back.
    std::string saved = files::ProgramFolder();
    ProgramFolderFor() {
        files::SetProgramFolder(folder.path());
        // Copied from the real program folder, so the program finds FAC_Data.txt in the temporary
        // one.
        fs::copy(fs::path(testing_support::ProgramDir()) / "FAC_Data.txt", folder.file("FAC_Data.txt"));
    }
    ~ProgramFolderFor() { files::SetProgramFolder(saved); }
};

// Prints go to PDF files; the one box a test sees says so.
void PrintToFiles(rkqt::QtHost& host) {
    // With printToFile set, a print becomes a PDF file, which the tests look for in the Printouts
    // folder.
    host.printToFile = true;
    // Any other box fails the test but is still answered with its first button, so the program is
    // not left waiting.
    host.answerMessageBox = [](QMessageBox& box) -> QAbstractButton* {
        if (!box.text().contains("The printout was saved as a PDF file"))
            ADD_FAILURE() << "Unexpected message box: " << box.text().toStdString();
        return box.buttons().value(0);
    };
}

// Returns the index of item in items, or -1 when it is absent.
int IndexOf(const std::vector<std::string>& items, const std::string& item) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) return static_cast<int>(i);
    return -1;
}

TEST(SeasonLook, TheViewerShowsATeamPrintsAndListsItsResultsThroughTheQtHost) {
    qt_testing::qtApp();
    ProgramFolderFor program;
    testing_support::TempFolder& folder = program.folder;
    // League.mdb is written into the temporary program folder with both sample teams and two
    // RESULTS rows, both with ID "1", Harbor City's.
    season_test::MakeFile(folder.file("League.mdb"), {season_test::HarborCity(), season_test::Northfield()}, true,
                          {{"1", "at Northfield", "W", "4-2"}, {"1", "Northfield", "T", "2-2"}});
    {
        // The host is declared before the program built on it, and both end at the closing brace
        // after every form is hidden.
        rkqt::QtHost host;
        PrintToFiles(host);
        Program app(host);
        app.dispatch([&] { app.frmMain().Show(); });
        // The viewer takes the main menu's place, which is why the main menu is expected hidden
        // below.
        app.frmMain().mnuStats.userClick();
        FrmStatsView& v = app.frmStatsView();
        QWidget* window = host.windowOf(v);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle().toStdString(), "View Stats");
        EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);  // closes to the main menu
        EXPECT_FALSE(host.windowOf(app.frmMain())->isVisible());
        auto* files = qobject_cast<QListWidget*>(host.widgetOf(v.filData));
        ASSERT_NE(files, nullptr);
        // The temporary program folder holds this one league file, so the list has exactly one
        // entry.
        ASSERT_EQ(files->count(), 1);
        EXPECT_EQ(files->item(0)->text().toStdString(), "League.mdb");

        // The file is chosen first and then the team; the menu checks that follow describe the
        // menus after that choice.
        v.filData.userSelect(IndexOf(v.filData.items(), "League.mdb"));
        v.lstTeams.userSelect(IndexOf(v.lstTeams.items(), "Harbor City"));
        EXPECT_TRUE(host.actionOf(v.mnuPrint)->isEnabled());
        EXPECT_TRUE(host.actionOf(v.mnuResults)->isEnabled());
        EXPECT_FALSE(host.actionOf(v.mnuSave)->isVisible());
        const QImage shot = Keep(window, "stats_view");
        // Bo Archer is third in the table but row 2 on screen, since the placeholder row between
        // Al and Bo gets no line. Bo is the skater with GAMESINJ.
        auto* injured = dynamic_cast<rkqt::LabelWidget*>(host.widgetOf(v.lblName(2)));
        ASSERT_NE(injured, nullptr);
        EXPECT_EQ(injured->text().toStdString(), "Bo Archer");
        // The injured player's name on red, the others' on white, where the window draws them.
        const QPoint red = injured->mapTo(window, QPoint(injured->width() - 3, injured->height() / 2));
        auto* fit = dynamic_cast<rkqt::LabelWidget*>(host.widgetOf(v.lblName(1)));
        const QPoint white = fit->mapTo(window, QPoint(fit->width() - 3, fit->height() / 2));
        // The grab is in device pixels, so logical points are scaled by the ratio. At ratio 2,
        // point (100, 10) is read at (200, 20).
        const qreal ratio = shot.devicePixelRatio();
        EXPECT_EQ(shot.pixelColor(red * ratio), QColor(255, 0, 0));
        EXPECT_EQ(shot.pixelColor(white * ratio), QColor(255, 255, 255));
        // Harbor City's PP% of 0.29 in TEAMSTATS is shown as a whole percentage.
        EXPECT_EQ(look::Shown(host, v.lblPPPer), "29%");

        v.mnuPrint.userClick();
        ASSERT_TRUE(fs::exists(folder.file("Printouts")));
        std::vector<std::string> pdfs;
        for (const auto& e : fs::directory_iterator(folder.file("Printouts"))) pdfs.push_back(e.path().string());
        // One print should leave exactly one PDF in Printouts.
        ASSERT_EQ(pdfs.size(), 1u);
        if (const char* dir = std::getenv("RK_SCREENSHOTS"))
            fs::copy_file(pdfs[0], std::string(dir) + "/stats_view_print.pdf", fs::copy_options::overwrite_existing);
        // After printing, the viewer still shows its file list.
        EXPECT_TRUE(host.widgetOf(v.filData)->isVisible());

        // Results opens beside the viewer, which must stay visible. Each line reads OPP ---
        // WONLOSS --- SCORE from the team's RESULTS rows.
        v.mnuResults.userClick();
        QWidget* results = host.windowOf(app.frmResults());
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->windowTitle().toStdString(), "Team Results : Harbor City");
        auto* games = qobject_cast<QListWidget*>(host.widgetOf(app.frmResults().lstGames));
        ASSERT_NE(games, nullptr);
        ASSERT_EQ(games->count(), 2);
        EXPECT_EQ(games->item(0)->text().toStdString(), "at Northfield --- W --- 4-2");
        Keep(results, "team_results");
        EXPECT_TRUE(window->isVisible());

        v.mnuExit.userClick();
        EXPECT_TRUE(host.windowOf(app.frmMain())->isVisible());
        // Every form is hidden through the program's dispatch before the host and program are
        // destroyed at the brace.
        app.dispatch([&] {
            for (ui::Form* f : app.forms()) f->Hide();
        });
    }
}

TEST(SeasonLook, TheStandingsShowTheirDivisionsAndATeamsResultsThroughTheQtHost) {
    qt_testing::qtApp();
    ProgramFolderFor program;
    testing_support::TempFolder& folder = program.folder;
    // The pictures folder is copied as well, since the division images are checked below.
    fs::copy(fs::path(testing_support::ProgramDir()) / "pictures", folder.file("pictures"), fs::copy_options::recursive);
    std::vector<season_test::Team> teams;
    const char* names[] = {"Harborview Herons", "Pinecrest Jacks", "Saltmarsh Otters", "Ironvale Smelters",
                           "Redwater Rapids",   "Frostford Owls",  "Kestrel Mariners", "Granite Badgers"};
    // Divisions: teams 0 to 4 are in division 1, teams 5 and 6 in division 3, and team 7 in
    // division 6, so division 2 is empty and its image stays hidden. Team k has k wins, 7 - k
    // losses and 1 tie. Redwater Rapids (k = 4, 2*4+1 = 9 points) therefore heads division 1.
    for (int k = 0; k < 8; ++k)
        teams.push_back({.id = std::to_string(k + 1), .name = names[k], .div = k < 5 ? "1" : k < 7 ? "3" : "6",
                         .stats = {{"WINS", std::to_string(k)}, {"LOSSES", std::to_string(7 - k)}, {"TIES", "1"},
                                   {"GF", std::to_string(20 + k)}, {"GA", std::to_string(27 - k)}}});
    // The one result belongs to team 8, Granite Badgers, the only team in division 6, whose name
    // is clicked below.
    season_test::MakeFile(folder.file("League.mdb"), teams, true, {{"8", "at Harborview Herons", "W", "3-1"}});
    {
        rkqt::QtHost host;
        PrintToFiles(host);
        Program app(host);
        app.dispatch([&] { app.frmMain().Show(); });
        app.frmMain().mnuStandings.userClick();
        FrmStandings& w = app.frmStandings();
        QWidget* window = host.windowOf(w);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle().toStdString(), "Standings");
        // This image is taken before a file is chosen, while the window shows no standings.
        Keep(window, "standings_empty");
        w.filData.userSelect(IndexOf(w.filData.items(), "League.mdb"));
        EXPECT_FALSE(host.widgetOf(w.imgDiv(2))->isVisible());
        EXPECT_TRUE(host.widgetOf(w.imgDiv(3))->isVisible());
        EXPECT_EQ(look::Shown(host, w.lblTeam1(1)), "Redwater Rapids");
        Keep(window, "standings");

        // A click on the team's name in the window lists its games.
        w.lblTeam6(1).userClick();
        QWidget* results = host.windowOf(app.frmResults());
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->windowTitle().toStdString(), "Team Results : Granite Badgers");
        // The print is made with the results window still open, and again it must leave exactly
        // one PDF.
        w.mnuPrint.userClick();
        std::vector<std::string> pdfs;
        for (const auto& e : fs::directory_iterator(folder.file("Printouts"))) pdfs.push_back(e.path().string());
        ASSERT_EQ(pdfs.size(), 1u);
        if (const char* dir = std::getenv("RK_SCREENSHOTS"))
            fs::copy_file(pdfs[0], std::string(dir) + "/standings_print.pdf", fs::copy_options::overwrite_existing);
        EXPECT_TRUE(host.widgetOf(w.filData)->isVisible());
        app.dispatch([&] {
            for (ui::Form* f : app.forms()) f->Hide();
        });
    }
}

}  // namespace
