// The trade window through the Qt host, offscreen: the team lists moved with the keyboard.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "league/league_file.h"
#include "support/look_fixture.h"
#include "transactions/frm_trade_players.h"

namespace {

namespace fs = std::filesystem;

// The row of a team or file in a list.
template <class List>
int RowOf(const List& list, const std::string& item) {
    const std::vector<std::string>& items = list.items();
    return static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin());
}

// The rows a list widget shows selected.
std::vector<int> SelectedRows(const QListWidget& list) {
    std::vector<int> rows;
    for (const QListWidgetItem* it : list.selectedItems()) rows.push_back(list.row(it));
    return rows;
}

// A key that moves the home list onto the away side's team is refused: after the message,
// the list is back on the team its panel shows, highlighted there.
TEST(TradeLook, AKeyThatMovesAListOntoTheOtherSidesTeamLeavesItOnItsOwn) {
    testing_support::TempFolder folder;
    fs::copy(fs::path(testing_support::ProgramDir()) / "pictures", folder.file("pictures"), fs::copy_options::recursive);
    {
        league_test::LeagueFile f(folder.file("League.mdb"));
        f.fullTeam(1, "Bears", 20, 2);
        f.fullTeam(2, "Comets", 20, 2);
        f.fullTeam(3, "Otters", 20, 2);
    }
    look::OnScreen s(folder.path());
    s.answerFirstButton();
    FrmTradePlayers& w = s.app.frmTradePlayers();
    s.app.dispatch([&] { w.Show(); });
    w.filData.Refresh();
    w.filData.userSelect(RowOf(w.filData, "League.mdb"));
    auto* home = qobject_cast<QListWidget*>(s.widget(w.lstTeams2));
    ASSERT_NE(home, nullptr);

    const struct {
        const char* name;
        Qt::Key key;
        const char* away;
    } roads[] = {{"Home", Qt::Key_Home, "Bears"}, {"Up", Qt::Key_Up, "Bears"}, {"Down", Qt::Key_Down, "Otters"}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        w.lstTeams.userSelect(RowOf(w.lstTeams, road.away));
        w.lstTeams2.userSelect(RowOf(w.lstTeams2, "Comets"));
        const int comets = RowOf(w.lstTeams2, "Comets");
        ASSERT_EQ(home->currentRow(), comets);
        s.boxes.clear();
        home->setFocus();
        QTest::keyClick(home, road.key);
        EXPECT_EQ(s.boxes, std::vector<std::string>{std::string("Error: ") + road.away +
                                                     " is already the other team. Please choose another team."});
        QCoreApplication::processEvents();
        EXPECT_EQ(w.lblTeam2(1).Caption, "Comets");
        EXPECT_EQ(w.lstTeams2.ListIndex, comets);
        EXPECT_EQ(home->currentRow(), comets);
        EXPECT_EQ(SelectedRows(*home), std::vector<int>{comets});
    }
    look::Keep(s.window(w), "trade_refused_by_key.png");
}

}  // namespace
