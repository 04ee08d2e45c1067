// A statistics grid through the Qt front end, offscreen: the file chosen in the real list
// widget fills a real table view with the table's rows, a click on its header re-sorts
// them, and no edit the user tries in a cell reaches the cells or the data file.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "app/program.h"
#include "league/league_file.h"
#include "platform/files/files.h"
#include "platform/qt/qt_host.h"
#include "qt_fixture.h"
#include "seasonstats/frm_sort_goalies.h"
#include "seasonstats/frm_sort_skaters.h"
#include "seasonstats/frm_sort_teams.h"
#include "support/look_fixture.h"
#include "support/temp_folder.h"

#include <filesystem>

namespace {

using league_test::LeagueFile;

class SortGridQt : public ::testing::Test {
protected:
    SortGridQt() {
        saved_ = files::ProgramFolder();
        files::SetProgramFolder(folder.path());
        host.answerMessageBox = [](QMessageBox& box) -> QAbstractButton* {
            ADD_FAILURE() << "Unexpected message box: " << box.text().toStdString();
            return nullptr;
        };
    }
    ~SortGridQt() override {
        app.reset();
        files::SetProgramFolder(saved_);
    }
    QTableView* table(const ui::DataGrid& g) { return host.widgetOf(g)->findChild<QTableView*>(); }
    QString cell(QTableView* t, int row, int col) { return t->model()->index(row, col).data().toString(); }
    QString column(QTableView* t, int col) {
        QStringList cells;
        for (int r = 0; r < t->model()->rowCount(); ++r) cells << cell(t, r, col);
        return cells.join(",");
    }

    qt_testing::QtAppFirst first_;
    testing_support::TempFolder folder;
    std::string saved_;
    rkqt::QtHost host;
    std::unique_ptr<Program> app = std::make_unique<Program>(host);
};

TEST_F(SortGridQt, TheTableViewShowsTheRowsAHeaderClickResortsThemAndNoEditReachesTheFile) {
    const std::string file = folder.file("League.mdb");
    {
        LeagueFile f(file);
        for (auto [player, goals] : {std::pair{"Ann", "12"}, {"bea", "3"}, {"Cal", "30"}})
            f.row("SKATERSTATS", {{"ID", "1"}, {"TEAM", "Otters"}, {"PLAYER", player}, {"G", goals}});
    }
    FrmSortSkaters& w = app->frmSortSkaters();
    app->dispatch([&] { w.Show(); });
    auto* list = qobject_cast<QListWidget*>(host.widgetOf(w.File1));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    QTableView* t = table(w.DataGrid1);
    ASSERT_NE(t, nullptr);
    // Before any file: the caption bar and the bold header row, no rows.
    EXPECT_EQ(t->model()->rowCount(), 0);
    EXPECT_EQ(t->model()->columnCount(), 17);
    EXPECT_EQ(t->model()->headerData(1, Qt::Horizontal).toString(), "         PLAYER");
    EXPECT_TRUE(t->horizontalHeader()->font().bold());
    auto* bar = host.widgetOf(w.DataGrid1)->findChild<QLabel*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), "SKATERS");
    EXPECT_TRUE(bar->isVisible());

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(t->model()->rowCount(), 3);
    EXPECT_EQ(column(t, 1), "Ann,bea,Cal");
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(look::Shown(host, w.Label2), "3 Records");

    QHeaderView* head = t->horizontalHeader();
    auto clickHeader = [&](int col) {
        QTest::mouseClick(head->viewport(), Qt::LeftButton, {},
                          QPoint(head->sectionViewportPosition(col) + 5, head->height() / 2));
    };
    clickHeader(3);  // "   G"
    EXPECT_EQ(column(t, 1), "bea,Ann,Cal");
    EXPECT_EQ(look::Shown(host, w.Label3), "Sorted by G ASCENDING");
    clickHeader(3);
    EXPECT_EQ(column(t, 1), "Cal,Ann,bea");
    EXPECT_EQ(column(t, 3), "30,12,3");

    // An edit tried every way a user or a view could: nothing changes, in sight or on disk.
    const std::string before = folder.read("League.mdb");
    const QModelIndex ann = t->model()->index(1, 1);
    EXPECT_FALSE(t->model()->flags(ann) & Qt::ItemIsEditable);
    EXPECT_FALSE(t->model()->setData(ann, "Zed"));
    const QRect at = t->visualRect(ann);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, at.center());
    QTest::keyClick(t->viewport(), Qt::Key_F2);
    QTest::keyClicks(t->viewport(), "Zed");
    QTest::keyClick(t->viewport(), Qt::Key_Return);
    QTest::keyClick(t->viewport(), Qt::Key_Delete);
    qt_testing::waitUntil([] { return false; }, 50);
    EXPECT_EQ(column(t, 1), "Cal,Ann,bea");
    EXPECT_EQ(w.DataGrid1.CellText(1, 1), "Ann");
    EXPECT_EQ(folder.read("League.mdb"), before);
}

// Every team name of the sample league shows whole in the TEAM column of each grid, as the
// grid's own font measures it.
TEST_F(SortGridQt, TheTeamColumnsHoldTheSampleLeaguesNamesWhole) {
    std::filesystem::copy_file(testing_support::ProgramDir() + "/Sample League.mdb", folder.file("Sample League.mdb"));
    SortGrid* grids[] = {&app->frmSortTeams(), &app->frmSortSkaters(), &app->frmSortGoalies()};
    for (SortGrid* w : grids) {
        SCOPED_TRACE(w->Caption);
        app->dispatch([&] { w->Show(); });
        w->File1.userSelect(0);
        QTableView* t = table(w->DataGrid1);
        ASSERT_GT(t->model()->rowCount(), 0);
        // The widest name in the grid's font, and what the view asks to show its cell
        // whole: the text, the cell's margins and the grid line.
        const QFontMetrics metrics(t->font());
        int widest = -1;
        QString name;
        for (int r = 0; r < t->model()->rowCount(); ++r) {
            const QString team = cell(t, r, 0);
            const int need = t->sizeHintForIndex(t->model()->index(r, 0)).width() + (t->showGrid() ? 1 : 0);
            if (metrics.horizontalAdvance(team) > metrics.horizontalAdvance(name)) name = team;
            widest = std::max(widest, need);
        }
        EXPECT_EQ(name, "Harborview Herons");
        EXPECT_LE(widest, t->columnWidth(0)) << name.toStdString();
        // The widened column still leaves every column in sight without scrolling.
        EXPECT_FALSE(t->horizontalScrollBar()->isVisible());
        app->dispatch([&] { w->Hide(); });
    }
}

// A header click that cannot sort (the file given up) marks nothing: no column is chosen.
TEST_F(SortGridQt, AHeaderClickThatCannotSortMarksNoColumn) {
    {
        LeagueFile f(folder.file("League.mdb"));
        for (auto [player, goals] : {std::pair{"Ann", "12"}, {"bea", "3"}})
            f.row("SKATERSTATS", {{"ID", "1"}, {"TEAM", "Otters"}, {"PLAYER", player}, {"G", goals}});
    }
    FrmSortSkaters& w = app->frmSortSkaters();
    app->dispatch([&] { w.Show(); });
    w.File1.userSelect(0);
    w.cmdNew.userClick();
    QTableView* t = table(w.DataGrid1);
    QHeaderView* head = t->horizontalHeader();
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, QPoint(head->sectionViewportPosition(3) + 5, head->height() / 2));
    EXPECT_EQ(look::Shown(host, w.Label3), "Can't sort!");
    EXPECT_EQ(t->model()->rowCount(), 2);  // the rows given up stay in sight
    EXPECT_TRUE(t->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_FALSE(t->selectionModel()->isColumnSelected(3, {}));
}

}  // namespace
