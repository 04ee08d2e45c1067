// The trade window on a league of three teams: choosing the players, the refused choices,
// the trades of each kind with every row of the file compared, and trades that cannot be
// made, fail or are killed half way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/frm_load_teams_a.h"
#include "league/league_file.h"
#include "shell/frm_main.h"
#include "support/program_fixture.h"
#include "transactions/frm_trade_players.h"
#include "transactions/trade.h"
#include "support/tool_driver.h"

namespace {

using league_test::Diff;
using league_test::LeagueFile;
using league_test::Snapshot;
using league_test::Sql;
using league_test::Take;
using Strings = std::vector<std::string>;

constexpr ui::Color kGrey = 0xE0E0E0;

// Every row of every table of a file, as text.
using Row = league_test::Texts;

// Every team's real players in each roster table, as "ID NAME" in table order.
Strings Rosters(const Snapshot& s) {
    Strings r;
    for (auto [table, player] : {std::pair{"SKATERS", "NAME"}, {"SKATERSTATS", "PLAYER"}, {"GOALIES", "NAME"}, {"GOALIESTATS", "PLAYER"}})
        for (const Row& row : s.at(table))
            if (row.at(player) != "0") r.push_back(std::string(table) + " " + row.at("ID") + " " + row.at(player));
    return r;
}

// The teams' real players and rows per table: "1: 24 real, 24 rows".
std::map<std::string, std::string> Counts(const Snapshot& s, const std::string& table, const char* player) {
    std::map<std::string, int> real, all;
    for (const Row& r : s.at(table)) {
        ++all[r.at("ID")];
        if (r.at(player) != "0") ++real[r.at("ID")];
    }
    std::map<std::string, std::string> out;
    for (auto& [id, n] : all) out[id] = std::to_string(real[id]) + " real, " + std::to_string(n) + " rows";
    return out;
}

// A row's new owner: the row at `position` of `table` gets `id` and `team`.
struct Moved {
    const char* table;
    int position;
    const char* id;
    const char* team;
};

Snapshot With(Snapshot s, const std::vector<Moved>& moved) {
    for (const Moved& m : moved) {
        Row& r = s.at(m.table).at(m.position);
        r["ID"] = m.id;
        r["TEAM"] = m.team;
    }
    return s;
}

// Three teams, in this order in every table: Otters (1) with 24 skaters and 3 goalies,
// Bears (2) with 23 and 2, Comets (3) with 20 and 2; placeholder rows after the players.
// So Otters' rows stand at 0..23 of the skater tables, Bears' at 24..47, Comets' at
// 48..71; in the goalie tables at 0..2, 3..5 and 6..8. With `wolves`, a fourth team as full
// as the Otters stands after them.
void MakeLeague(const std::string& path, bool wolves = false) {
    LeagueFile f(path);
    f.fullTeam(1, "Otters", 24, 3);
    f.fullTeam(2, "Bears", 23, 2);
    f.fullTeam(3, "Comets", 20, 2);
    if (wolves) f.fullTeam(4, "Wolves", 24, 3);
}

class TradeTest : public testing_support::ProgramTest {
protected:
    std::string path(const std::string& name = "League.mdb") { return folder() + "/" + name; }

    FrmTradePlayers& open() {
        FrmMain& menu = app().frmMain();
        menu.Show();
        menu.mnuTrade.userClick();
        return app().frmTradePlayers();
    }
    void chooseFile(FrmTradePlayers& w, const std::string& file = "League.mdb") {
        tool_driver::ChooseFile(w, file);
    }
    void chooseTeams(FrmTradePlayers& w, const std::string& left, const std::string& right) {
        if (!left.empty()) tool_driver::Choose(w.lstTeams, left);
        if (!right.empty()) tool_driver::Choose(w.lstTeams2, right);
    }
    // The label of a side showing `name` ("Otters S5" is a skater, "Otters G1" a goalie).
    static ui::Label& label(FrmTradePlayers& w, Side s, const std::string& name) {
        const bool goalie = name.find(" G") != std::string::npos;
        ui::Array<ui::Label>& a = s == Side::Away ? (goalie ? w.lblNameG : w.lblName) : (goalie ? w.lblNameG2 : w.lblName2);
        ui::Label* found = nullptr;
        a.each([&](int, ui::Label& l) {
            if (!found && l.Caption == name) found = &l;
        });
        if (!found) throw std::runtime_error(name + " is not shown");
        return *found;
    }
    static void click(FrmTradePlayers& w, Side s, const std::string& name) { label(w, s, name).userClick(); }
    static Strings captions(const ui::Array<ui::Label>& a) {
        Strings r;
        a.each([&](int, ui::Label& l) { r.push_back(l.Caption); });
        return r;
    }
    static Strings players(const std::string& team, const char* kind, std::vector<int> numbers, size_t slots) {
        Strings r;
        for (int k : numbers) r.push_back(team + kind + std::to_string(k));
        r.resize(slots);
        return r;
    }
    static std::vector<int> range(int from, int to, std::vector<int> skip = {}) {
        std::vector<int> r;
        for (int k = from; k <= to; ++k)
            if (std::find(skip.begin(), skip.end(), k) == skip.end()) r.push_back(k);
        return r;
    }
    // No choice on either side, and no name highlighted.
    static void expectNoChoice(FrmTradePlayers& w) {
        for (ui::TextBox* t : {&w.txtName, &w.txtNameG, &w.txtName2, &w.txtNameG2}) EXPECT_EQ(t->Text, "") << t->Name;
        EXPECT_EQ(w.Label1(3).Caption, "");
        EXPECT_EQ(w.Label1(4).Caption, "");
        for (ui::Array<ui::Label>* a : {&w.lblName, &w.lblNameG, &w.lblName2, &w.lblNameG2})
            a->each([](int i, ui::Label& l) { EXPECT_EQ(l.BackColor, ui::vbWhite) << l.Name << i; });
    }
    // The boxes shown since `from`, as "title: text".
    Strings boxesSince(size_t from) {
        Strings r;
        for (size_t k = from; k < host.boxes().size(); ++k) r.push_back(host.boxes()[k].title + ": " + host.boxes()[k].prompt);
        return r;
    }
    // The window opened from the main menu with a file and both teams chosen and a player
    // of each side clicked.
    FrmTradePlayers& choose(const std::string& file, const std::string& left, const std::string& leftPlayer,
                            const std::string& right, const std::string& rightPlayer) {
        FrmTradePlayers& w = open();
        chooseFile(w, file);
        chooseTeams(w, left, right);
        click(w, Side::Away, leftPlayer);
        click(w, Side::Home, rightPlayer);
        return w;
    }
    void trade(FrmTradePlayers& w) {
        host.expectMsgBox("Are you sure you want to make the trade?", ui::vbYes);
        host.expectMsgBox("Player trade complete!");
        w.cmdTrade.userClick();
    }
};

TEST_F(TradeTest, TheWindowOpensFromTheMainMenuInItsDesignStateAndCloses) {
    MakeLeague(path());
    FrmTradePlayers& w = open();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(app().frmMain().Visible());
    EXPECT_EQ(w.Caption, "Trade Players");
    EXPECT_EQ(w.Label1(2).Caption,
              "Instructions:" + std::string(36, ' ') + "1. Select Data File" + std::string(28, ' ') + "2. Select two teams" +
                  std::string(26, ' ') + "3. Choose one player from each team" + std::string(47, ' ') +
                  "4. Click the TRADE button");
    EXPECT_EQ(w.filData.items(), Strings{"League.mdb"});
    EXPECT_EQ(w.cmdTrade.Caption, "TRADE");
    for (ui::ListBox* l : {&w.lstTeams, &w.lstTeams2}) {
        EXPECT_EQ(l->ListCount(), 0);
        EXPECT_EQ(l->BackColor, ui::sys::MenuText);
        EXPECT_EQ(l->ForeColor, ui::vbWhite);
    }
    EXPECT_EQ(captions(w.lblName), Strings(24, ""));
    EXPECT_EQ(captions(w.lblNameG2), Strings(3, ""));
    for (ui::TextBox* t : {&w.txtDataFile, &w.txtName, &w.txtNameG, &w.txtName2, &w.txtNameG2}) EXPECT_FALSE(t->Visible);

    chooseFile(w);
    EXPECT_EQ(w.txtDataFile.Text, "League.mdb");
    EXPECT_EQ(w.lstTeams.items(), (Strings{"Bears", "Comets", "Otters"}));
    EXPECT_EQ(w.lstTeams2.items(), w.lstTeams.items());
    chooseFile(w);  // the same file again lists each team once
    EXPECT_EQ(w.lstTeams.ListCount(), 3);
    chooseTeams(w, "Comets", "Otters");
    EXPECT_EQ(w.lblTeam(1).Caption, "Comets");
    EXPECT_EQ(w.lblTeam2(1).Caption, "Otters");
    EXPECT_EQ(w.Label1(1).BackColor, 0xFF0000u);  // COL1 "&HFF0000"
    EXPECT_EQ(captions(w.lblName), players("Comets", " S", range(1, 20), 24));
    EXPECT_EQ(captions(w.lblNameG), players("Comets", " G", range(1, 2), 3));
    EXPECT_EQ(app().frmAway().lblTeamName(1).Caption, "Comets");
    EXPECT_EQ(app().frmHome().lblTeamName(1).Caption, "Otters");

    EXPECT_TRUE(w.userClose());
    EXPECT_TRUE(app().frmMain().Visible());
    EXPECT_FALSE(app().isLoaded<FrmAway>());
    EXPECT_FALSE(app().isLoaded<FrmHome>());
}

TEST_F(TradeTest, AClickChoosesOnePlayerPerSideAndAnEmptyLabelChoosesNothing) {
    MakeLeague(path());
    FrmTradePlayers& w = open();
    chooseFile(w);
    chooseTeams(w, "Comets", "Bears");
    click(w, Side::Away, "Comets S3");
    EXPECT_EQ(w.txtName.Text, "Comets S3");
    EXPECT_EQ(w.Label1(3).Caption, "Comets S3--->");
    EXPECT_EQ(label(w, Side::Away, "Comets S3").BackColor, kGrey);
    // Another player of the same side, of the other kind, replaces the choice.
    click(w, Side::Away, "Comets G2");
    EXPECT_EQ(w.txtName.Text, "");
    EXPECT_EQ(w.txtNameG.Text, "Comets G2");
    EXPECT_EQ(w.Label1(3).Caption, "Comets G2--->");
    EXPECT_EQ(label(w, Side::Away, "Comets S3").BackColor, ui::vbWhite);
    EXPECT_EQ(label(w, Side::Away, "Comets G2").BackColor, kGrey);

    click(w, Side::Home, "Bears G1");  // goalie for goalie: allowed
    EXPECT_EQ(w.Label1(4).Caption, "<---Bears G1");
    // Empty labels of either side leave both choices as they are.
    w.lblName(24).userClick();
    w.lblNameG2(3).userClick();
    EXPECT_EQ(w.txtNameG.Text, "Comets G2");
    EXPECT_EQ(w.txtNameG2.Text, "Bears G1");
    EXPECT_EQ(label(w, Side::Home, "Bears G1").BackColor, kGrey);

    // Loading a side again drops its choice only.
    chooseTeams(w, "Otters", "");
    EXPECT_EQ(w.txtNameG.Text, "");
    EXPECT_EQ(w.Label1(3).Caption, "");
    EXPECT_EQ(w.txtNameG2.Text, "Bears G1");
    host.expectMsgBox("Select another player for trade!");
    w.cmdTrade.userClick();

    // The next opening starts with nothing chosen.
    EXPECT_TRUE(w.userClose());
    FrmTradePlayers& again = open();
    chooseFile(again);
    chooseTeams(again, "Comets", "Bears");
    click(again, Side::Away, "Comets S1");
    host.expectMsgBox("Select another player for trade!");
    again.cmdTrade.userClick();
}

// Each refused choice: the message at the second click, once, then nothing chosen; the
// file is not touched and a TRADE then asks for two players.
TEST_F(TradeTest, ASkaterForAGoalieIsRefusedWhereTheReceivingTeamHasNoRoom) {
    MakeLeague(path(), true);
    const Snapshot before = Take(path());
    struct Case {
        const char* left;
        const char* leftPlayer;
        const char* right;
        const char* rightPlayer;
    } cases[] = {
        {"Otters", "Otters G1", "Bears", "Bears S1"},    // the Otters would get a 25th skater
        {"Bears", "Bears S1", "Otters", "Otters G1"},    // the same, the Otters on the right
        {"Otters", "Otters S1", "Comets", "Comets G1"},  // the Otters would get a 4th goalie
        {"Comets", "Comets G1", "Otters", "Otters S1"},  // the same, the Otters on the right
        {"Otters", "Otters G1", "Wolves", "Wolves S1"},  // both rules at once: one message
    };
    FrmTradePlayers& w = open();
    chooseFile(w);
    for (const Case& c : cases) {
        for (bool leftFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.leftPlayer) + " for " + c.rightPlayer + (leftFirst ? "" : ", right first"));
            chooseFile(w);  // both sides clear, so either team can go on either side
            chooseTeams(w, c.left, c.right);
            const size_t shown = host.boxes().size();
            host.expectMsgBox("Trade not possible, no roster space!");
            host.expectMsgBox("Select two players for trade!");
            if (leftFirst) click(w, Side::Away, c.leftPlayer);
            click(w, Side::Home, c.rightPlayer);
            if (!leftFirst) click(w, Side::Away, c.leftPlayer);
            EXPECT_EQ(boxesSince(shown), Strings{"Error Message: Trade not possible, no roster space!"});
            EXPECT_EQ(host.boxes().back().buttons, ui::vbInformation);
            expectNoChoice(w);
            EXPECT_NO_THROW(label(w, Side::Away, c.leftPlayer));  // the names stay
            w.cmdTrade.userClick();
            EXPECT_EQ(boxesSince(shown).back(), "Error Message: Select two players for trade!");
        }
    }
    // With room on both sides the same kind of choice stands.
    chooseFile(w);
    chooseTeams(w, "Comets", "Bears");
    click(w, Side::Away, "Comets S1");
    click(w, Side::Home, "Bears G1");
    EXPECT_EQ(w.txtName.Text, "Comets S1");
    EXPECT_EQ(w.txtNameG2.Text, "Bears G1");
    EXPECT_EQ(Diff(Take(path()), before), Strings{});
}

// One team on both sides would trade with itself: the team the other side shows is
// refused, on either side, and the side keeps what it showed, its list on that team (on
// none when it showed none) and its player chosen; the trade itself refuses
// two sides of one key.
TEST_F(TradeTest, TheTeamOfTheOtherSideIsRefused) {
    MakeLeague(path());
    const Snapshot before = Take(path());
    FrmTradePlayers& w = open();
    chooseFile(w);
    chooseTeams(w, "Otters", "");
    click(w, Side::Away, "Otters S1");
    const size_t shown = host.boxes().size();
    host.expectMsgBox("Otters is already the other team. Please choose another team.");
    chooseTeams(w, "", "Otters");
    EXPECT_EQ(boxesSince(shown), Strings{"Error: Otters is already the other team. Please choose another team."});
    EXPECT_EQ(host.boxes().back().buttons, ui::vbExclamation);
    EXPECT_EQ(w.lstTeams2.ListIndex, -1);
    EXPECT_EQ(w.lblTeam2(1).Caption, "");
    EXPECT_EQ(captions(w.lblName2), Strings(24, ""));
    EXPECT_EQ(w.txtName.Text, "Otters S1");

    chooseTeams(w, "", "Bears");
    click(w, Side::Home, "Bears S2");
    host.expectMsgBox("Bears is already the other team. Please choose another team.");
    chooseTeams(w, "Bears", "");
    EXPECT_EQ(w.lstTeams.Text(), "Otters");  // the list stays on the team its panel shows
    EXPECT_EQ(w.lblTeam(1).Caption, "Otters");
    EXPECT_EQ(captions(w.lblName), players("Otters", " S", range(1, 24), 24));
    EXPECT_EQ(w.txtName.Text, "Otters S1");
    EXPECT_EQ(label(w, Side::Away, "Otters S1").BackColor, kGrey);
    EXPECT_EQ(w.txtName2.Text, "Bears S2");
    EXPECT_EQ(app().frmAway().lblTeamName(1).Caption, "Otters");
    EXPECT_EQ(Diff(Take(path()), before), Strings{});
    trade(w);  // the two teams shown trade as ever
    EXPECT_EQ(Diff(Take(path()), before).size(), 8u);

    const Snapshot traded = Take(path());
    {
        data::Database db = data::Database::Open(path());
        EXPECT_THROW(trade::Carry(db, {.team = {"1", "Otters"}, .player = "Otters S2"},
                                  {.team = {"1", "Otters"}, .player = "Otters S3"}),
                     trade::Refused);
    }
    EXPECT_EQ(Diff(Take(path()), traded), Strings{});
}

TEST_F(TradeTest, TradeAsksForTwoPlayersAndAnswerNoChangesNothing) {
    MakeLeague(path());
    const Snapshot before = Take(path());
    FrmTradePlayers& w = open();
    host.expectMsgBox("Select two players for trade!");
    w.cmdTrade.userClick();  // before any file
    chooseFile(w);
    chooseTeams(w, "Otters", "Bears");
    host.expectMsgBox("Select two players for trade!");
    w.cmdTrade.userClick();
    click(w, Side::Home, "Bears S2");
    host.expectMsgBox("Select another player for trade!");
    w.cmdTrade.userClick();
    click(w, Side::Away, "Otters S9");
    host.expectMsgBox("Are you sure you want to make the trade?", ui::vbNo);
    const size_t shown = host.boxes().size();
    w.cmdTrade.userClick();
    EXPECT_EQ(boxesSince(shown), Strings{"RKA: Are you sure you want to make the trade?"});
    EXPECT_EQ(host.boxes().back().buttons, ui::vbYesNo);
    EXPECT_EQ(Diff(Take(path()), before), Strings{});
    EXPECT_EQ(w.txtName.Text, "Otters S9");
    EXPECT_EQ(w.Label1(4).Caption, "<---Bears S2");
    EXPECT_EQ(label(w, Side::Away, "Otters S9").BackColor, kGrey);
}

// A trade of each kind: exactly the rows named change their ID and TEAM, nothing else in
// the file changes, every team keeps 24 and 3 rows, the window shows the new rosters and
// both teams load again with their new players.
TEST_F(TradeTest, EachKindOfTradeMovesThePlayersRowsAndKeepsEveryTeamsRows) {
    struct Case {
        const char* name;
        const char* left;
        const char* leftPlayer;
        const char* right;
        const char* rightPlayer;
        std::vector<Moved> moved;
        // The window after the trade: the left side's skaters and goalies, the right's.
        Strings leftSkaters, leftGoalies, rightSkaters, rightGoalies;
        // The two teams loaded again, left and right.
        Strings leftReloaded, leftGoaliesReloaded, rightReloaded, rightGoaliesReloaded;
    };
    Strings otters = players("Otters", " S", range(1, 24), 24), bears = players("Bears", " S", range(1, 23), 24);
    Strings ottersBack = otters, bearsBack = bears;
    ottersBack[4] = "Bears S3";
    bearsBack[2] = "Otters S5";
    // Loaded again, each stands where his row stands in the table.
    Strings ottersReloaded = players("Otters", " S", range(1, 24, {5}), 24), bearsReloaded = players("Bears", " S", range(1, 23, {3}), 24);
    ottersReloaded[23] = "Bears S3";
    bearsReloaded.insert(bearsReloaded.begin(), "Otters S5");
    bearsReloaded.resize(24);
    Strings comets = players("Comets", " S", range(1, 20, {4}), 24);
    Strings cometsShown = players("Comets", " S", range(1, 20), 24);
    cometsShown[3] = "";
    Strings bearsGot = bears;
    bearsGot[23] = "Comets S4";
    const Case cases[] = {
        {"skater for skater",
         "Otters", "Otters S5", "Bears", "Bears S3",
         {{"SKATERS", 4, "2", "Bears"}, {"SKATERS", 26, "1", "Otters"},
          {"SKATERSTATS", 4, "2", "Bears"}, {"SKATERSTATS", 26, "1", "Otters"}},
         ottersBack, players("Otters", " G", range(1, 3), 3), bearsBack, players("Bears", " G", range(1, 2), 3),
         ottersReloaded, players("Otters", " G", range(1, 3), 3), bearsReloaded, players("Bears", " G", range(1, 2), 3)},
        {"goalie for goalie",
         "Otters", "Otters G1", "Bears", "Bears G2",
         {{"GOALIES", 0, "2", "Bears"}, {"GOALIES", 4, "1", "Otters"},
          {"GOALIESTATS", 0, "2", "Bears"}, {"GOALIESTATS", 4, "1", "Otters"}},
         otters, {"Bears G2", "Otters G2", "Otters G3"}, bears, {"Bears G1", "Otters G1", ""},
         otters, {"Otters G2", "Otters G3", "Bears G2"}, bears, {"Otters G1", "Bears G1", ""}},
        {"skater for goalie",
         "Comets", "Comets S4", "Bears", "Bears G1",
         // Each player's rows, and the receiving team's first empty slot of his kind.
         {{"SKATERS", 51, "2", "Bears"}, {"SKATERS", 47, "3", "Comets"},
          {"SKATERSTATS", 51, "2", "Bears"}, {"SKATERSTATS", 47, "3", "Comets"},
          {"GOALIES", 3, "3", "Comets"}, {"GOALIES", 8, "2", "Bears"},
          {"GOALIESTATS", 3, "3", "Comets"}, {"GOALIESTATS", 8, "2", "Bears"}},
         cometsShown, {"Comets G1", "Comets G2", "Bears G1"}, bearsGot, {"", "Bears G2", ""},
         comets, {"Bears G1", "Comets G1", "Comets G2"}, bearsGot, {"Bears G2", "", ""}},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "League" + std::to_string(++file) + ".mdb";
        MakeLeague(path(name));
        const Snapshot before = Take(path(name));
        FrmTradePlayers& w = choose(name, c.left, c.leftPlayer, c.right, c.rightPlayer);
        const size_t shown = host.boxes().size();
        trade(w);
        EXPECT_EQ(boxesSince(shown), (Strings{"RKA: Are you sure you want to make the trade?", "Trade Players: Player trade complete!"}));

        const Snapshot after = Take(path(name));
        EXPECT_EQ(Diff(after, With(before, c.moved)), Strings{});
        for (auto [table, player] : {std::pair{"SKATERS", "NAME"}, {"SKATERSTATS", "PLAYER"}})
            for (auto& [id, count] : Counts(after, table, player)) EXPECT_EQ(count.substr(count.find(", ")), ", 24 rows") << table << id;
        for (auto [table, player] : {std::pair{"GOALIES", "NAME"}, {"GOALIESTATS", "PLAYER"}})
            for (auto& [id, count] : Counts(after, table, player)) EXPECT_EQ(count.substr(count.find(", ")), ", 3 rows") << table << id;

        EXPECT_EQ(captions(w.lblName), c.leftSkaters);
        EXPECT_EQ(captions(w.lblNameG), c.leftGoalies);
        EXPECT_EQ(captions(w.lblName2), c.rightSkaters);
        EXPECT_EQ(captions(w.lblNameG2), c.rightGoalies);
        for (ui::TextBox* t : {&w.txtName, &w.txtNameG, &w.txtName2, &w.txtNameG2}) EXPECT_EQ(t->Text, "");
        EXPECT_EQ(w.Label1(3).Caption, "");
        EXPECT_EQ(w.Label1(4).Caption, "");

        chooseTeams(w, c.left, c.right);  // any message box fails the test
        EXPECT_EQ(captions(w.lblName), c.leftReloaded);
        EXPECT_EQ(captions(w.lblNameG), c.leftGoaliesReloaded);
        EXPECT_EQ(captions(w.lblName2), c.rightReloaded);
        EXPECT_EQ(captions(w.lblNameG2), c.rightGoaliesReloaded);
        EXPECT_TRUE(w.userClose());
    }
}

TEST_F(TradeTest, APlayerJustReceivedCanBeTradedBack) {
    MakeLeague(path());
    const Snapshot before = Take(path());
    FrmTradePlayers& w = choose("League.mdb", "Comets", "Comets S4", "Bears", "Bears G1");
    trade(w);
    // The window shows each where he went: the skater is the Bears', the goalie the Comets'.
    click(w, Side::Away, "Bears G1");
    click(w, Side::Home, "Comets S4");
    trade(w);
    // Each is his first team's again; the empty slots given in exchange may be others.
    const Snapshot after = Take(path());
    EXPECT_EQ(Rosters(after), Rosters(before));
    for (const char* table : {"SKATERS", "GOALIES"})
        EXPECT_EQ(Counts(after, table, "NAME"), Counts(before, table, "NAME"));
}

// Two players of one name on two teams: only the giving team's row moves. A name that
// differs in letter case alone is another player's.
TEST_F(TradeTest, ARowOfAnotherTeamWithThePlayersNameStaysWithItsTeam) {
    struct Case {
        const char* name;
        const char* rightPlayer;
        std::vector<Moved> moved;
    } cases[] = {
        // Skaters at 0..23 (the Otters) and 24..47 (the Bears); "Sam Same" is the first of
        // each team, "sam same" the second.
        {"for another player", "Bears S3",
         {{"SKATERS", 0, "2", "Bears"}, {"SKATERS", 26, "1", "Otters"},
          {"SKATERSTATS", 0, "2", "Bears"}, {"SKATERSTATS", 26, "1", "Otters"}}},
        {"for his namesake", "Sam Same",
         {{"SKATERS", 0, "2", "Bears"}, {"SKATERS", 24, "1", "Otters"},
          {"SKATERSTATS", 0, "2", "Bears"}, {"SKATERSTATS", 24, "1", "Otters"}}},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "Same" + std::to_string(++file) + ".mdb";
        {
            LeagueFile f(path(name));
            for (int id : {1, 2}) {
                const std::string team = id == 1 ? "Otters" : "Bears";
                f.team(id, team);
                f.skater(id, "Sam Same", {{"POS", team}});
                f.skaterStats(id, "Sam Same", std::to_string(id));
                f.skater(id, "sam same");
                f.skaterStats(id, "sam same");
                for (int k = 3; k <= 24; ++k) {
                    f.skater(id, team + " S" + std::to_string(k));
                    f.skaterStats(id, team + " S" + std::to_string(k));
                }
                for (int k = 1; k <= 3; ++k) {
                    f.goalie(id, team + " G" + std::to_string(k));
                    f.goalieStats(id, team + " G" + std::to_string(k));
                }
            }
        }
        const Snapshot before = Take(path(name));
        FrmTradePlayers& w = choose(name, "Otters", "Sam Same", "Bears", c.rightPlayer);
        trade(w);
        EXPECT_EQ(Diff(Take(path(name)), With(before, c.moved)), Strings{});
        EXPECT_TRUE(w.userClose());
    }
}

// A file whose "TEAM INFO" is empty after one with teams: nothing of the first file can
// be chosen or traded. A listed name that the file no longer holds, and a team that breaks
// the row counts, are refused when loaded, and their side stays clear.
TEST_F(TradeTest, NoTeamOfAnotherFileOrOutsideTheTeamTableCanBeTraded) {
    MakeLeague(path());
    {
        LeagueFile empty(path("Empty.mdb"));
    }
    const Snapshot before = Take(path());
    FrmTradePlayers& w = open();
    chooseFile(w);
    chooseTeams(w, "Otters", "Bears");
    click(w, Side::Away, "Otters S1");
    click(w, Side::Home, "Bears S1");
    host.expectMsgBox("No Records Found");
    chooseFile(w, "Empty.mdb");
    EXPECT_EQ(host.boxes().back().title, "Error");
    EXPECT_EQ(w.lstTeams.ListCount(), 0);
    EXPECT_EQ(w.lstTeams2.ListCount(), 0);
    EXPECT_EQ(w.lblTeam(1).Caption, "");
    EXPECT_EQ(captions(w.lblName2), Strings(24, ""));
    expectNoChoice(w);
    host.expectMsgBox("Select two players for trade!");
    w.cmdTrade.userClick();

    // Back in the league; the Comets are renamed and the Bears get a 25th skater row behind
    // the window's back.
    chooseFile(w);
    Sql(path(), "UPDATE \"TEAM INFO\" SET \"TEAM NAME\" = 'Rockets' WHERE ID = 3");
    Sql(path(), "INSERT INTO SKATERS (ID, NAME) VALUES (2, '0')");
    chooseTeams(w, "Otters", "");
    click(w, Side::Away, "Otters S1");
    for (const char* team : {"Comets", "Bears"}) {
        SCOPED_TRACE(team);
        host.expectMsgBox(std::string("The team \"") + team + "\" could not be loaded: ");
        chooseTeams(w, "", team);
        EXPECT_EQ(host.boxes().back().title, "Error");
        EXPECT_EQ(w.lblTeam2(1).Caption, "");
        EXPECT_EQ(captions(w.lblName2), Strings(24, ""));
        EXPECT_EQ(w.txtName.Text, "Otters S1");  // the other side's choice stays
        host.expectMsgBox("Select another player for trade!");
        w.cmdTrade.userClick();
    }
    Sql(path(), "DELETE FROM SKATERS WHERE rowid = (SELECT MAX(rowid) FROM SKATERS)");
    Sql(path(), "UPDATE \"TEAM INFO\" SET \"TEAM NAME\" = 'Comets' WHERE ID = 3");
    EXPECT_EQ(Diff(Take(path()), before), Strings{});
}

// The file changed behind the window's back, so the trade cannot be made as the window
// shows it: it says so and writes nothing; the choice stays for another try.
TEST_F(TradeTest, ATradeTheFileDoesNotAllowIsRefusedAndWritesNothing) {
    struct Case {
        const char* name;
        const char* sql;
        const char* message;
    } cases[] = {
        {"the Bears have no empty skater slot left", "UPDATE SKATERS SET NAME = 'Bears S24' WHERE ID = 2 AND NAME = '0'",
         "The trade could not be made in \"League.mdb\": \"Bears\" has no empty skater slot in \"SKATERS\".\r\nNothing "
         "was changed in that file."},
        {"the goalie's season line is gone", "DELETE FROM GOALIESTATS WHERE PLAYER = 'Bears G1'",
         "The trade could not be made in \"League.mdb\": \"Bears G1\" is not a goalie of \"Bears\" in \"GOALIESTATS\"."},
        {"the skater is another team's now", "UPDATE SKATERSTATS SET ID = 1 WHERE PLAYER = 'Comets S4'",
         "\"Comets S4\" is not a skater of \"Comets\" in \"SKATERSTATS\"."},
        {"a table is empty", "DELETE FROM GOALIESTATS", "No Records Found"},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "League" + std::to_string(++file) + ".mdb";
        MakeLeague(path(name));
        FrmTradePlayers& w = choose(name, "Comets", "Comets S4", "Bears", "Bears G1");
        Sql(path(name), c.sql);
        const Snapshot before = Take(path(name));
        host.expectMsgBox("Are you sure you want to make the trade?", ui::vbYes);
        std::string message = c.message;
        const size_t at = message.find("League.mdb");
        if (at != std::string::npos) message.replace(at, 10, name);
        host.expectMsgBox(message);
        const size_t shown = host.boxes().size();
        w.cmdTrade.userClick();
        EXPECT_EQ(host.boxes().size(), shown + 2);  // no "Player trade complete!"
        EXPECT_EQ(host.boxes().back().title, "Error");
        EXPECT_EQ(Diff(Take(path(name)), before), Strings{});
        EXPECT_EQ(w.txtName.Text, "Comets S4");
        EXPECT_EQ(w.txtNameG2.Text, "Bears G1");
        EXPECT_EQ(captions(w.lblName)[3], "Comets S4");
        EXPECT_TRUE(w.userClose());
    }
}

TEST_F(TradeTest, AFailureHalfWayLeavesTheFileAsItWasAndSaysSo) {
    MakeLeague(path());
    const Snapshot before = Take(path());
    FrmTradePlayers& w = choose("League.mdb", "Comets", "Comets S4", "Bears", "Bears G1");
    int rows = 0;
    w.afterRow = [&](const std::string&) {
        if (++rows == 5) throw data::Error(data::errc::kDiskFull, "The disk is full.", "League.mdb");
    };
    host.expectMsgBox("Are you sure you want to make the trade?", ui::vbYes);
    host.expectMsgBox("The trade could not be made in \"League.mdb\": The disk is full.\r\nNothing was changed in that file.");
    w.cmdTrade.userClick();
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(Diff(Take(path()), before), Strings{});
    EXPECT_EQ(captions(w.lblName)[3], "Comets S4");

    // Tried again, it is made.
    w.afterRow = nullptr;
    trade(w);
    EXPECT_EQ(Diff(Take(path()), before).size(), 16u);  // 8 rows, ID and TEAM of each
}

// The trade in a child process of its own, killed (SIGKILL) after its row killAt is
// written, or left to finish when killAt is 0; its wait status.
int TradeInChild(const std::string& path, int killAt) {
    const pid_t child = fork();
    if (child == 0) {
        data::Database db = data::Database::Open(path);
        int rows = 0;
        trade::Carry(db, {.team = {"3", "Comets"}, .player = "Comets S4", .kind = trade::Kind::Skater},
                     {.team = {"2", "Bears"}, .player = "Bears G1", .kind = trade::Kind::Goalie}, [&](const std::string&) {
                         if (++rows == killAt) raise(SIGKILL);
                     });
        _exit(0);
    }
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return status;
}

TEST_F(TradeTest, ATradeKilledHalfWayLeavesTheFileWhollyBeforeOrAfter) {
    MakeLeague(path());
    const Snapshot before = Take(path());
    // The first row, one of each table, the last before the commit.
    for (int killAt : {1, 3, 5, 7, 8}) {
        const int status = TradeInChild(path(), killAt);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << killAt;
        EXPECT_EQ(Diff(Take(path()), before), Strings{}) << killAt;
    }
    const int status = TradeInChild(path(), 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Diff(Take(path()), With(before, {{"SKATERS", 51, "2", "Bears"}, {"SKATERS", 47, "3", "Comets"},
                                              {"SKATERSTATS", 51, "2", "Bears"}, {"SKATERSTATS", 47, "3", "Comets"},
                                              {"GOALIES", 3, "3", "Comets"}, {"GOALIES", 8, "2", "Bears"},
                                              {"GOALIESTATS", 3, "3", "Comets"}, {"GOALIESTATS", 8, "2", "Bears"}})),
              Strings{});
}

// From the main menu on the sample league: a trade between its first two teams shows on
// both rosters, stays when they are loaded again, and every team still loads into a game.
TEST_F(TradeTest, ATradeInTheSampleLeagueAndEveryTeamStillLoadsIntoAGame) {
    copyFromProgramFolder("Sample League.mdb");
    if (HasFatalFailure()) return;
    const std::string file = "Sample League.mdb";
    FrmTradePlayers& w = open();
    chooseFile(w, file);
    const Strings teams = w.lstTeams.items();
    ASSERT_GE(teams.size(), 2u);
    chooseTeams(w, teams[0], teams[1]);
    const std::string left = w.lblName(1).Caption, right = w.lblName2(1).Caption;
    const std::string leftGoalie = w.lblNameG(1).Caption, rightGoalie = w.lblNameG2(1).Caption;
    ASSERT_FALSE(left.empty() || right.empty() || leftGoalie.empty() || rightGoalie.empty());
    w.lblName(1).userClick();
    w.lblName2(1).userClick();
    trade(w);
    EXPECT_EQ(w.lblName(1).Caption, right);
    EXPECT_EQ(w.lblName2(1).Caption, left);
    w.lblNameG(1).userClick();
    w.lblNameG2(1).userClick();
    trade(w);
    EXPECT_EQ(w.lblNameG(1).Caption, rightGoalie);

    chooseFile(w, file);  // both sides clear: each team may go to the other side
    chooseTeams(w, teams[1], teams[0]);
    auto shows = [](const ui::Array<ui::Label>& a, const std::string& name) {
        bool found = false;
        a.each([&](int, ui::Label& l) { found = found || l.Caption == name; });
        return found;
    };
    EXPECT_TRUE(shows(w.lblName, left));
    EXPECT_TRUE(shows(w.lblNameG, leftGoalie));
    EXPECT_TRUE(shows(w.lblName2, right));
    EXPECT_TRUE(shows(w.lblNameG2, rightGoalie));
    EXPECT_FALSE(shows(w.lblName2, left));
    EXPECT_TRUE(w.userClose());
    EXPECT_TRUE(app().frmMain().Visible());

    FrmLoadTeamsA& game = app().frmLoadTeamsA();
    game.Show();
    tool_driver::Choose(game.filData, file);
    ASSERT_EQ(game.lstTeams.items(), teams);
    for (int i = 0; i < game.lstTeams.ListCount(); ++i) {
        game.lstTeams.userSelect(i);  // any message box fails the test
        EXPECT_EQ(app().frmAway().lblTeamName(1).Caption, teams[i]);
        EXPECT_TRUE(game.cmdHome.Visible);
    }
}

}  // namespace
