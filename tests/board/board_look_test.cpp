// The board through the Qt host, offscreen: substitutions made with the mouse (the list
// drops down at the name, a pick or Escape closes it, the card changes at once), and the
// board's looks at several strengths and with a pulled goalie. With RK_SCREENSHOTS set to a
// folder, the pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "board_test.h"
#include "game/flow/frm_fac.h"
#include "league/roster_store.h"
#include "support/look_fixture.h"

namespace {

using namespace board_test;

// A folder of the test's own with the built program's pictures and card file.
std::string WithPicturesAndCards(const testing_support::TempFolder& folder) {
    namespace fs = std::filesystem;
    const fs::path from = testing_support::ProgramDir();
    fs::copy(from / "pictures", fs::path(folder.path()) / "pictures", fs::copy_options::recursive);
    fs::copy(from / "FAC_Data.txt", fs::path(folder.path()) / "FAC_Data.txt");
    return folder.path();
}

class BoardLook : public ::testing::Test {
protected:
    BoardLook() : screen(WithPicturesAndCards(folder)) {
        screen.answerFirstButton();
        source = std::make_shared<TestDataSource>();
        app().dispatch([&] {
            LeagueChanges league;
            league.realRatings = true;
            league.overrides["Northfield"] = {{"COL1", "&H000080&"}, {"COL2", "&HFFFFFF"}, {"COL3", "&H80000008"}, {"COL4", "&HFFFFFF"}};
            LoadTeams(app(), folder.path(), league);
            FillLineups(*source);
            game().boardSource = source;
            PutStartersOn(app());
            game().Show();
        });
    }
    ~BoardLook() override {
        app().dispatch([&] { game().Hide(); });
    }

    Program& app() { return screen.app; }
    FrmGame& game() { return app().frmGame(); }
    GameState& st() { return app().state(); }
    QWidget* widget(const ui::Control& c) { return screen.widget(c); }
    QComboBox* combo(const ui::Control& c) { return qobject_cast<QComboBox*>(widget(c)); }
    std::string shown(const ui::Label& l) { return screen.shown(l); }

    // A click on a name cell, waiting for its list to drop down.
    QComboBox* openList(const ui::Label& name, const ui::ComboBox& list) {
        QTest::mouseClick(widget(name), Qt::LeftButton);
        QComboBox* c = combo(list);
        EXPECT_TRUE(qt_testing::waitUntil([&] { return c->view()->isVisible(); }));
        return c;
    }
    void choose(QComboBox* c, const std::string& entry) {
        const int i = c->findText(QString::fromStdString(entry));
        ASSERT_GE(i, 0) << entry;
        QAbstractItemView* view = c->view();
        view->scrollTo(c->model()->index(i, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(c->model()->index(i, 0)).center());
        qt_testing::waitUntil([] { return false; }, 50);
    }

    // The window, and over it an open list where it drops down.
    void save(const char* name, QComboBox* open = nullptr) {
        if (!std::getenv("RK_SCREENSHOTS")) return;
        QWidget* window = screen.window(game());
        QImage image = window->grab().toImage();
        if (open && open->view()->isVisible()) {
            QWidget* popup = open->view()->window();
            QPainter p(&image);
            p.drawPixmap(window->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
        }
        look::Keep(image, name);
    }

    testing_support::TempFolder folder;
    look::OnScreen screen;
    std::shared_ptr<TestDataSource> source;
};

TEST_F(BoardLook, TheMouseSubstitutesAtTheNameAndTheCardFollowsAtOnce) {
    save("board_even.png");
    QComboBox* list = openList(game().lblNameAway(3), game().cboNameAway(3));
    // The list drops down where the name is: its top edge at the name cell's foot or over
    // it, its left edge at the name's.
    const QRect name(widget(game().lblNameAway(3))->mapToGlobal(QPoint(0, 0)), widget(game().lblNameAway(3))->size());
    const QRect popup(list->view()->window()->mapToGlobal(QPoint(0, 0)), list->view()->window()->size());
    EXPECT_NEAR(popup.left(), name.left(), 4);
    EXPECT_GE(popup.top(), name.top() - popup.height());
    EXPECT_LE(popup.top(), name.bottom() + 6);
    save("board_dropdown.png", list);

    choose(list, "H. Sato");
    EXPECT_EQ(game().lblNameAway(3).Caption, "H. Sato");
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(shown(game().lblNameAway(3)), "H. Sato");
    EXPECT_EQ(shown(game().lblShot0Away(3)), app().roster(kAway).lblEven0(7).Caption);

    // Escape: the list goes and the position keeps its player.
    list = openList(game().lblNameHome(1), game().cboNameHome(1));
    QTest::keyClick(list->view(), Qt::Key_Escape);
    EXPECT_TRUE(qt_testing::waitUntil([&] { return !list->isVisible(); }));
    EXPECT_FALSE(game().cboNameHome(1).Visible);
    EXPECT_EQ(game().lblNameHome(1).Caption, "N. Lind");

    // Vacant: the position's panel covers its card.
    list = openList(game().lblNameHome(5), game().cboNameHome(5));
    choose(list, "");
    EXPECT_TRUE(widget(game().ImgHomeSH(5))->isVisible());
    save("board_vacant.png");
}

TEST_F(BoardLook, CardsAtEveryStrengthAndTheGoaliePulledForAnExtraSkater) {
    // A power play: the away team's unit cells say PP, the home team's SH.
    app().dispatch([&] {
        GameState& st = app().state();
        st.AwayPPUnit = 1;
        st.HomePKUnit = 1;
        game().modeRatingsPPA();
        game().modeRatingsSHH();
        game().lblPenBoxH(1).Caption = "N. Cole";
        game().lblPenTimeH(1).Caption = "1:40";
    });
    EXPECT_EQ(shown(game().lblShot0Away(1)), app().roster(kAway).lblPP0(1).Caption);
    EXPECT_EQ(shown(game().lblIceH(1)), app().roster(kHome).lblIce(1).Caption);
    save("board_pp_sh.png");

    // Late in the third period the away team pulls its goalie.
    app().dispatch([&] {
        FrmFAC& deck = app().frmFAC();
        for (int s = 1200; s > 60; s -= 20) deck.cmdFlip.press();
        game().lblPeriod(0).Caption = "3";
        st().AwayPPUnit = 0;
        st().HomePKUnit = 0;
    });
    QComboBox* list = openList(game().lblNameAway(6), game().cboNameAway(6));
    save("board_goalie_list.png", list);
    choose(list, board::kPullTheGoalie);
    EXPECT_EQ(screen.boxes, std::vector<std::string>{"Remove Goalie: Select Extra Skater"});
    EXPECT_TRUE(widget(game().fraExtraSkaterA)->isVisible());
    // The prompt is longer than the name cell: it keeps to one line, shortened visibly.
    EXPECT_EQ(game().lblNameAway(0).Caption, board::kSelectExtraSkater);
    const std::string prompt = shown(game().lblNameAway(0));
    EXPECT_EQ(prompt.rfind("Select Extra", 0), 0u) << prompt;
    EXPECT_TRUE(prompt.ends_with("\u2026")) << prompt;
    save("board_pulled.png");

    // The extra skater from the frame's name cell; the home player in the box makes the
    // away team the stronger.
    list = openList(game().lblNameAway(0), game().cboNameAway(0));
    choose(list, "H. Okafor");
    EXPECT_EQ(shown(game().lblShot0Away(0)), app().roster(kAway).lblPP0(6).Caption);
    EXPECT_EQ(shown(game().lblShot0Home(1)), app().roster(kHome).lblSH0(1).Caption);
    save("board_extra_skater.png");

    list = openList(game().lblNameAway(0), game().cboNameAway(0));
    choose(list, board::kRemoveExtraSkater);
    EXPECT_FALSE(widget(game().fraExtraSkaterA)->isVisible());
    EXPECT_EQ(shown(game().lblNameAway(6)), "H. Halloran");
    save("board_goalie_back.png");
}

}  // namespace
