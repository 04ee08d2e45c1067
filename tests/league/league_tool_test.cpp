// The league-tool frame on a small tool of its own, built as the roster tools are: a team
// list, the "TEAM" heading, the team label and the name labels of a side.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/league_file.h"
#include "league/league_tool.h"
#include "shell/frm_main.h"
#include "support/program_fixture.h"
#include "support/tool_driver.h"

namespace {

using league_test::LeagueFile;
using Strings = std::vector<std::string>;

class Roster : public LeagueTool {
public:
    Roster(Program& a, LeagueSetup setup) : LeagueTool(a, setup) {
        useFileList(filData, &txtDataFile);
        Label1.add(0);
        lblTeam.add(1);
        // 0 and 25 are not slots: the ratings viewer's cards.
        lblName.add(0);
        lblName.add(25);
        usePanel(Side::Away, {Label1(0), lblTeam(1), lblName, lblNameG}, onPanelPicture(120, false));
        useTeamList(lstTeams, Side::Away);
        if (setup.twoSides) {
            usePanel(Side::Home, {heading[1], team[1], names[1], goalies[1]}, {.left = 3000, .top = 120, .width = 2000,
                                                                              .skatersTop = 840, .goaliesTop = 7200});
            useTeamList(lstTeams2, Side::Home);
        }
    }
    ui::FileListBox filData{this, "filData"};
    ui::TextBox txtDataFile{this, "txtDataFile"};
    ui::ListBox lstTeams{this, "lstTeams"};
    ui::ListBox lstTeams2{this, "lstTeams2"};
    ui::Array<ui::Label> Label1{this, "Label1"};
    ui::Array<ui::Label> lblTeam{this, "lblTeam"};
    ui::Array<ui::Label> lblName{this, "lblName"};
    ui::Array<ui::Label> lblNameG{this, "lblNameG"};
    ui::Label heading[2] = {{this, "Heading0"}, {this, "Heading1"}};
    ui::Label team[2] = {{this, "Team0"}, {this, "Team1"}};
    ui::Array<ui::Label> names[2] = {{this, "Names0"}, {this, "Names1"}};
    ui::Array<ui::Label> goalies[2] = {{this, "Goalies0"}, {this, "Goalies1"}};

    Strings steps;
    int loadedSkaters = -1;

private:
    void teamChosen(Side s) override { steps.push_back("chosen " + std::to_string(static_cast<int>(s))); }
    void teamLoaded(Side s, const RosterData& r) override {
        steps.push_back("loaded " + std::to_string(static_cast<int>(s)));
        loadedSkaters = static_cast<int>(r.skaters.size());
    }
    void fileChosen() override {
        LeagueTool::fileChosen();
        steps.push_back("file");
    }
};

// The same tool with two sides, a window of its own.
class TwoSided : public Roster {
public:
    explicit TwoSided(Program& a) : Roster(a, {.twoSides = true}) {}
};

class LeagueToolTest : public testing_support::ProgramTest {
protected:
    Roster& tool(LeagueSetup setup = {}) { return show(app().form<Roster>("frmRoster", [&] { return std::make_unique<Roster>(app(), setup); })); }
    Roster& twoSided() { return show(app().form<TwoSided>("frmTwoSided", [&] { return std::make_unique<TwoSided>(app()); })); }
    static Roster& show(Roster& w) {
        if (!w.Visible()) w.Show();
        return w;
    }
    std::string path(const std::string& name) { return folder() + "/" + name; }
    static Strings captions(const ui::Array<ui::Label>& a, int first, int last) {
        Strings r;
        for (int k = first; k <= last; ++k) r.push_back(a(k).Caption);
        return r;
    }
    static Strings players(const std::string& team, int from, int to, const char* kind = " S") {
        Strings r;
        for (int k = from; k <= to; ++k) r.push_back(team + kind + std::to_string(k));
        return r;
    }
    // Every slot label and the heading and team label at rest.
    static void expectAtRest(ui::Label& heading, ui::Label& team, ui::Array<ui::Label>& names, ui::Array<ui::Label>& goalies) {
        EXPECT_EQ(heading.Caption, "TEAM");
        EXPECT_EQ(heading.BackColor, ui::vbWhite);
        EXPECT_EQ(heading.ForeColor, ui::sys::ButtonText);
        EXPECT_EQ(team.Caption, "");
        EXPECT_EQ(team.BackColor, ui::vbWhite);
        EXPECT_EQ(team.ForeColor, ui::sys::ButtonText);
        for (int k = 1; k <= 24; ++k) EXPECT_EQ(names(k).Caption, "") << k;
        for (int k = 1; k <= 24; ++k) EXPECT_EQ(names(k).BackColor, ui::vbWhite) << k;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(goalies(k).Caption, "") << k;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(goalies(k).BackColor, ui::vbWhite) << k;
    }

    void SetUp() override {
        LeagueFile f(path("League.mdb"));
        f.team(1, "otters", {{"COL1", "&HFF0000"}, {"COL2", "&HFFFF&"}, {"COL3", "&HC0C0C0"}, {"COL4", "255"}});
        // 20 skaters with placeholder rows among them, 2 goalies.
        for (int k = 1; k <= 24; ++k) {
            if (k % 6 == 0) {
                f.skaterPlaceholder(1);
                f.skaterStats(1, "0");
            }
            if (k <= 20) {
                f.skater(1, "otters S" + std::to_string(k), k == 1 ? league_test::Row{{"SO", "0"}} : league_test::Row{});
                f.skaterStats(1, "otters S" + std::to_string(k));
            }
        }
        f.goalie(1, "otters G1");
        f.goaliePlaceholder(1);
        f.goalie(1, "otters G2");
        for (const char* p : {"otters G1", "0", "otters G2"}) f.goalieStats(1, p);
        f.fullTeam(2, "Bears");
        f.fullTeam(3, "Comets");
        f.team(4, "Broken");  // no roster rows
        LeagueFile empty(path("Empty.mdb"));
    }
};

TEST_F(LeagueToolTest, ATeamShowsInItsColoursWithEachLoadedPlayerInTheLabelOfHisSlot) {
    Roster& w = tool();
    tool_driver::Choose(w.filData, "League.mdb");
    EXPECT_EQ(w.lstTeams.items(), (Strings{"Bears", "Broken", "Comets", "otters"}));  // sorted, case ignored
    EXPECT_EQ(w.lstTeams2.ListCount(), 0);  // no second side

    tool_driver::Choose(w.lstTeams, "Bears");
    tool_driver::Choose(w.lstTeams, "otters");
    EXPECT_EQ(w.steps, (Strings{"file", "chosen 0", "loaded 0", "chosen 0", "loaded 0"}));
    EXPECT_EQ(w.loadedSkaters, 20);
    EXPECT_EQ(w.Label1(0).BackColor, 0xFF0000u);
    EXPECT_EQ(w.Label1(0).ForeColor, 0x00FFFFu);
    EXPECT_EQ(w.lblTeam(1).Caption, "otters");
    EXPECT_EQ(w.lblTeam(1).BackColor, 0xC0C0C0u);
    EXPECT_EQ(w.lblTeam(1).ForeColor, 0x0000FFu);
    // The placeholder rows among them take no slot; the slots after the last player, shown
    // by the team before, are blank.
    EXPECT_EQ(captions(w.lblName, 1, 20), players("otters", 1, 20));
    EXPECT_EQ(captions(w.lblName, 21, 24), Strings(4, ""));
    EXPECT_EQ(captions(w.lblNameG, 1, 3), (Strings{"otters G1", "otters G2", ""}));
    // The cells that are no slots are not the frame's.
    EXPECT_EQ(w.lblName(0).Caption, "");
    EXPECT_EQ(w.lblName(25).Caption, "");
    // The store holds the team, its "0"s blanked.
    EXPECT_EQ(app().frmAway().lblID.Caption, "1");
    EXPECT_EQ(app().frmAway().lblSO(1).Caption, "");
    EXPECT_EQ(app().frmAway().lblName(20).Caption, "otters S20");
}

TEST_F(LeagueToolTest, AToolMayKeepTheStoresZeros) {
    Roster& w = tool({.blankZeros = false});
    tool_driver::Choose(w.filData, "League.mdb");
    tool_driver::Choose(w.lstTeams, "otters");
    EXPECT_EQ(app().frmAway().lblSO(1).Caption, "0");
    EXPECT_EQ(w.lblName(1).Caption, "otters S1");
}

TEST_F(LeagueToolTest, ATeamThatCannotBeLoadedIsReportedAndItsSideStaysClear) {
    Roster& w = tool();
    tool_driver::Choose(w.filData, "League.mdb");
    tool_driver::Choose(w.lstTeams, "Bears");
    w.lblName(3).BackColor = 0xE0E0E0;  // a tool's highlight
    host.expectMsgBox("The team \"Broken\" could not be loaded: ");
    tool_driver::Choose(w.lstTeams, "Broken");
    EXPECT_EQ(host.boxes().back().title, "Error");
    expectAtRest(w.Label1(0), w.lblTeam(1), w.lblName, w.lblNameG);
    EXPECT_EQ(w.steps.back(), "chosen 0");  // no "loaded"
    EXPECT_EQ(app().frmAway().lblTeamName(1).Caption, "Bears");
}

TEST_F(LeagueToolTest, EveryFileChoiceEmptiesTheListsAndClearsBothSides) {
    Roster& w = twoSided();
    tool_driver::Choose(w.filData, "League.mdb");
    EXPECT_EQ(w.lstTeams2.items(), w.lstTeams.items());
    tool_driver::Choose(w.lstTeams, "otters");
    tool_driver::Choose(w.lstTeams2, "Comets");
    EXPECT_EQ(captions(w.names[1], 1, 24), players("Comets", 1, 24));
    EXPECT_EQ(app().frmHome().lblTeamName(1).Caption, "Comets");

    // A file without teams lists none: nothing of the file before can be chosen in it.
    host.expectMsgBox("No Records Found");
    tool_driver::Choose(w.filData, "Empty.mdb");
    EXPECT_EQ(w.lstTeams.ListCount(), 0);
    EXPECT_EQ(w.lstTeams2.ListCount(), 0);
    expectAtRest(w.Label1(0), w.lblTeam(1), w.lblName, w.lblNameG);
    expectAtRest(w.heading[1], w.team[1], w.names[1], w.goalies[1]);
    // The stores are the close's to drop.
    EXPECT_EQ(app().frmHome().lblTeamName(1).Caption, "Comets");
}

TEST_F(LeagueToolTest, TheCloseShowsTheMainMenuAndDropsTheStoresOfItsSides) {
    for (bool two : {false, true}) {
        SCOPED_TRACE(two);
        app().frmMain().Show();
        app().frmAway().lblID.Caption = "away";
        app().frmHome().lblID.Caption = "home";
        Roster& w = two ? twoSided() : tool();
        EXPECT_FALSE(app().frmMain().Visible());
        EXPECT_TRUE(w.userClose());
        EXPECT_TRUE(app().frmMain().Visible());
        EXPECT_FALSE(app().isLoaded<FrmAway>());
        EXPECT_EQ(app().isLoaded<FrmHome>(), !two);
    }
}

// The panel at the place a window gives: the team label under the heading, each name
// under the one before, every label as wide as the place, names on one line.
TEST_F(LeagueToolTest, APanelStandsAtItsPlace) {
    Roster& w = twoSided();
    auto at = [](const ui::Label& l) { return ui::Rect{l.Left, l.Top, l.Width, l.Height}; };
    EXPECT_EQ(at(w.heading[1]), (ui::Rect{3000, 120, 2000, 255}));
    EXPECT_EQ(w.heading[1].Caption, "TEAM");
    EXPECT_EQ(at(w.team[1]), (ui::Rect{3000, 375, 2000, 315}));
    EXPECT_EQ(at(w.names[1](1)), (ui::Rect{3000, 840, 2000, 240}));
    EXPECT_EQ(at(w.names[1](24)), (ui::Rect{3000, 840 + 23 * 255, 2000, 240}));
    EXPECT_EQ(at(w.goalies[1](3)), (ui::Rect{3000, 7200 + 2 * 255, 2000, 240}));
    EXPECT_TRUE(w.names[1](24).Ellipsis);
    EXPECT_TRUE(w.team[1].Ellipsis);
    EXPECT_FALSE(w.names[1](24).Overlay);
    // On the panel picture: inside its frame, the names under its bands, over it.
    EXPECT_EQ(at(w.Label1(0)), (ui::Rect{240, 240, 2280, 255}));
    EXPECT_EQ(at(w.lblNameG(1)), (ui::Rect{240, 7680, 2280, 240}));
    EXPECT_EQ(LeagueTool::onPanelPicture(120, true).overlay, true);
    // The cells that are no slots are not the panel's.
    EXPECT_EQ(at(w.lblName(0)), (ui::Rect{}));
    EXPECT_EQ(at(w.lblName(25)), (ui::Rect{}));
}

// A team's colour literal as every window paints it: the number it reads as, a text
// without a number black, and the fallback for a number that is no colour or one past 32
// bits.
TEST(TeamColourOr, ReadsTheLiteralsOfTheDataFileAndFallsBackWhereOneHoldsNoColour) {
    struct Case {
        const char* literal;
        ui::Color colour;
    };
    constexpr ui::Color kFallback = 0x123456;
    for (const Case& c : {Case{"&HFF00&", 0x00FF00}, Case{"&HFF&", 0xFF}, Case{"&HFFFFFF", 0xFFFFFF},
                          Case{"&H80000008", ui::sys::WindowText}, Case{"16711680", 0xFF0000}, Case{"", 0},
                          Case{"red", 0}, Case{"&HFF00", kFallback} /* -256 */, Case{"&H12345678", kFallback},
                          Case{"&H80000019", kFallback} /* no system colour */, Case{"99999999999", kFallback},
                          Case{"-99999999999", kFallback}, Case{"3000000000", kFallback},
                          Case{"&H100000000", kFallback}, Case{"1e309", kFallback}})
        EXPECT_EQ(TeamColourOr(c.literal, kFallback), c.colour) << c.literal;
    // The game board paints a number that is no colour as it reads; past 32 bits is none.
    EXPECT_EQ(TeamColourOr("&H00FFFF", kFallback, NotAColour::AsRead), 0xFFFFFFFFu);  // -1
    EXPECT_EQ(TeamColourOr("&H12345678", kFallback, NotAColour::AsRead), 0x12345678u);
    EXPECT_EQ(TeamColourOr("&HFF00&", kFallback, NotAColour::AsRead), 0x00FF00u);
    EXPECT_EQ(TeamColourOr("3000000000", kFallback, NotAColour::AsRead), kFallback);
}

}  // namespace
