// Injuries before the game: a click on a name opens "Player Injury", whose "Close" keeps
// the games in the sheet's hidden cells and marks the name red, and whose "Cancel" keeps
// nothing; and the team's injury report from the roster store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/frm_away.h"
#include "league/frm_home.h"
#include "lineups/frm_goalie_card.h"
#include "lineups/frm_inj_player.h"
#include "lineups/frm_injury_report.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "lineups/frm_player_card.h"
#include "platform/runtime/basic.h"
#include "sheet_driver.h"
#include "support/program_fixture.h"

namespace {

using namespace lineup;
using lineups_test::Erase;
using lineups_test::Type;
using lineups_test::TypeValidLines;
using testing_support::ProgramTest;

class InjuriesTest : public ProgramTest {
protected:
    LineupSheet& named(Side side) {
        LineupSheet& s = app().lineup(side);
        for (int r = 1; r <= 20; ++r) s.lblSkater(r).Caption = "P" + std::to_string(r);
        for (int g = 1; g <= 2; ++g) s.lblGoalie(g).Caption = "G" + std::to_string(g);
        s.Show();
        return s;
    }
    FrmInjPlayer* entry() { return app().peek<FrmInjPlayer>(); }
};

TEST_F(InjuriesTest, AnInjuryEnteredIsKeptInTheSheetAndTheNameTurnsRed) {
    LineupSheet& s = named(Side::Away);
    s.lblSkater(7).userClick();
    EXPECT_FALSE(s.Visible());
    ASSERT_NE(entry(), nullptr);
    FrmInjPlayer& e = *entry();
    EXPECT_TRUE(e.Visible());
    EXPECT_EQ(e.Caption, "Player Injury");
    EXPECT_FALSE(e.ControlBox);
    EXPECT_EQ(e.Label1(0).Caption, "P7 is injured.");
    EXPECT_EQ(e.Label1(1).Caption, "Enter number of games the player must miss:");
    EXPECT_EQ(e.Label1(2).Caption, "Away");
    EXPECT_FALSE(e.Label1(2).Visible);
    EXPECT_EQ(s.lblInjury(0).Caption, "7");
    EXPECT_FALSE(e.cmdClose.Enabled);

    // Only a whole number of games lets the entry be kept, and only while it stands there.
    struct Typed {
        const char* text;
        bool accepted;
    };
    for (const Typed& t : {Typed{"0", false}, Typed{"-2", false}, Typed{"x", false}, Typed{"2 games", false},
                           Typed{"1.5", false}, Typed{"1000", false}, Typed{"3", true}, Typed{"", false}, Typed{" 12 ", true}}) {
        e.txtGames.userSetText(t.text);
        EXPECT_EQ(e.cmdClose.Enabled, t.accepted) << "\"" << t.text << "\"";
    }
    e.txtGames.userSetText("");
    Type(e.txtGames, "2");
    EXPECT_TRUE(e.cmdClose.Enabled);
    e.cmdClose.userClick();
    EXPECT_EQ(entry(), nullptr);
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(s.lblInjury(7).Caption, "2");
    EXPECT_EQ(s.lblSkater(7).ForeColor, InjuredColor);
    for (int r : {1, 6, 8, 24}) EXPECT_EQ(s.lblInjury(r).Caption, "0") << r;

    // A second entry replaces the first; the next opening starts empty and disabled.
    s.lblSkater(7).userClick();
    EXPECT_EQ(entry()->txtGames.Text, "");
    EXPECT_FALSE(entry()->cmdClose.Enabled);
    entry()->txtGames.userSetText("05");
    entry()->cmdClose.userClick();
    EXPECT_EQ(s.lblInjury(7).Caption, "5");
    EXPECT_EQ(rt::Val(s.lblInjury(7).Caption), 5);  // as the statistics save will read it

    // The entry is carried with the sheet when the user goes on to the home sheet.
    TypeValidLines(s);
    s.cmdClose.userClick();
    EXPECT_FALSE(s.Visible());
    EXPECT_EQ(app().frmLineupA().lblInjury(7).Caption, "5");
    EXPECT_EQ(app().frmLineupA().lblSkater(7).ForeColor, InjuredColor);
}

TEST_F(InjuriesTest, AGoalieInjuryOfTheHomeSheetTouchesOnlyItsGoalieCells) {
    LineupSheet& h = named(Side::Home);
    LineupSheet& a = named(Side::Away);
    a.Hide();
    h.lblGoalie(2).userClick();
    EXPECT_EQ(entry()->Label1(2).Caption, "HomeH");
    EXPECT_EQ(entry()->Label1(0).Caption, "G2 is injured.");
    EXPECT_EQ(h.lblInjuryG(0).Caption, "2");
    EXPECT_EQ(h.lblInjury(0).Caption, "");
    entry()->txtGames.userSetText("4");
    entry()->cmdClose.userClick();
    EXPECT_EQ(h.lblInjuryG(2).Caption, "4");
    EXPECT_EQ(h.lblGoalie(2).ForeColor, InjuredColor);
    EXPECT_EQ(h.lblInjuryG(1).Caption, "");
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(h.lblInjury(r).Caption, "0") << r;
    EXPECT_EQ(a.lblInjuryG(2).Caption, "");
    EXPECT_TRUE(h.Visible());
    EXPECT_FALSE(a.Visible());
}

TEST_F(InjuriesTest, CancelKeepsNothingAndARowWithoutAPlayerOpensNothing) {
    LineupSheet& s = named(Side::Home);
    s.lblSkater(3).userClick();
    EXPECT_EQ(entry()->Label1(2).Caption, "Home");
    entry()->txtGames.userSetText("6");
    entry()->cmdCancel.userClick();
    EXPECT_EQ(entry(), nullptr);
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(s.lblInjury(3).Caption, "0");
    EXPECT_EQ(s.lblSkater(3).ForeColor, ui::sys::WindowText);

    s.lblSkater(22).userClick();
    s.lblGoalie(3).userClick();
    EXPECT_EQ(entry(), nullptr);
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(s.lblInjury(0).Caption, "3");  // still the row of the cancelled entry
    EXPECT_EQ(s.lblInjury(22).Caption, "0");
}

TEST_F(InjuriesTest, OpeningTheEntryClosesAShownCard) {
    LineupSheet& s = named(Side::Away);
    app().frmAway().lblName(2).Caption = "P1";
    s.lblSkater(1).userMouseMove(0, 0, 0, 0);
    ASSERT_TRUE(app().isLoaded<FrmPlayerCard>());
    s.lblSkater(1).userClick();
    EXPECT_FALSE(app().isLoaded<FrmPlayerCard>());
    EXPECT_FALSE(app().isLoaded<FrmGoalieCard>());
    EXPECT_TRUE(entry()->Visible());
}

TEST_F(InjuriesTest, TheReportListsTheStoresInjuriesInSlotOrderEachTimeAfresh) {
    FrmHome& store = app().frmHome();
    store.lblName(2).Caption = "Ann";
    store.lblInjury(2).Caption = "3";
    store.lblName(9).Caption = "Bob";
    store.lblInjury(9).Caption = "1.5";
    store.lblName(4).Caption = "Cal";
    store.lblInjury(4).Caption = "0";
    store.lblName(5).Caption = "Dan";
    store.lblInjury(5).Caption = "";
    store.lblNameG(3).Caption = "Gus";
    store.lblInjuryG(3).Caption = "2";
    LineupSheet& s = named(Side::Home);
    s.lblInjury(1).Caption = "4";  // entered on the sheet: not in the report
    s.cmdInjury.userClick();
    FrmInjuryReport& report = app().frmInjuryReport();
    EXPECT_TRUE(report.Visible());
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(report.Caption, "Injury Report");
    const std::vector<std::string> expected = {"Ann - 3 Games", "Bob - 1.5 Games", "Gus - 2 Games"};
    EXPECT_EQ(report.lstInjuries.items(), expected);
    s.cmdInjury.userClick();
    EXPECT_EQ(report.lstInjuries.items(), expected);

    // The away sheet's report reads the away store: nobody injured there.
    LineupSheet& a = named(Side::Away);
    a.cmdInjury.userClick();
    EXPECT_TRUE(report.lstInjuries.items().empty());
}

}  // namespace
