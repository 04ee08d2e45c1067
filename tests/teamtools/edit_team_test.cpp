// The team editor on a small league file: the window and its choices, "Save Changes" with
// scripted answers (the questions, the rows written, the controls afterwards), the renaming
// across the six tables that carry a team's name, the renamings it refuses or undoes whole,
// a write that finds no row, the choices that a team choice drops, and the sample league
// renamed and recoloured, then seen in the standings and on the game board.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../platform/data/damage.h"
#include "game/flow/frm_game.h"
#include "game/road_driver.h"
#include "league/league_file.h"
#include "seasonstats/frm_standings.h"
#include "shell/frm_main.h"
#include "support/program_fixture.h"
#include "support/tool_driver.h"
#include "teamtools/frm_edit_team.h"

namespace edit_team_test {

using namespace tool_driver;
using league_test::Diff;
using league_test::LeagueFile;
using league_test::Snapshot;
using league_test::Sql;
using league_test::Take;
using Strings = std::vector<std::string>;

constexpr const char* kNamedTables[] = {"TEAM INFO", "TEAMSTATS", "GOALIES", "GOALIESTATS", "SKATERS", "SKATERSTATS"};

// Otters (1, division 2, the Canadian anthem), Bears (2, division 4) and Comets (3, no
// TEAMSTATS row, an anthem code of no anthem), in that order in TEAM INFO; the roster rows
// carry their team's name. Rows that only look like the Otters' name, a game result and a
// released player of theirs stand beside them.
void MakeLeague(const std::string& path) {
    LeagueFile f(path);
    f.fullTeam(1, "Otters", 3, 1);
    f.fullTeam(2, "Bears", 2, 1);
    f.fullTeam(3, "Comets", 1, 1);
    f.row("TEAMSTATS", {{"ID", "2"}, {"TEAMNAME", "Bears"}, {"DIV", "4"}});
    f.row("TEAMSTATS", {{"ID", "1"}, {"TEAMNAME", "Otters"}, {"DIV", "2"}});
    f.row("FASKATERS", {{"NAME", "Old Otter"}, {"TEAM", "Otters"}});
    f.row("LINES", {{"ID", "1"}});
    f.close();
    Sql(path, "CREATE TABLE RESULTS (NameID INTEGER PRIMARY KEY, ID TEXT, OPP TEXT, WONLOSS TEXT, SCORE TEXT);"
              "INSERT INTO RESULTS (ID, OPP, WONLOSS, SCORE) VALUES ('2', 'Otters', 'W', '3-1');"
              "UPDATE \"TEAM INFO\" SET SONG = 'usa' WHERE ID = 3;"
              "UPDATE \"TEAM INFO\" SET COL1 = '&H800000', COL2 = '&HFFFFFF', COL3 = '&HFF&', COL4 = '&H80000008' WHERE ID = 1;"
              "UPDATE SKATERS SET TEAM = CASE ID WHEN '1' THEN 'Otters' WHEN '2' THEN 'Bears' ELSE 'Comets' END;"
              "UPDATE SKATERSTATS SET TEAM = CASE ID WHEN '1' THEN 'Otters' WHEN '2' THEN 'Bears' ELSE 'Comets' END;"
              "UPDATE GOALIES SET TEAM = CASE ID WHEN '1' THEN 'Otters' WHEN '2' THEN 'Bears' ELSE 'Comets' END;"
              "UPDATE GOALIESTATS SET TEAM = CASE ID WHEN '1' THEN 'Otters' WHEN '2' THEN 'Bears' ELSE 'Comets' END;"
              "UPDATE SKATERS SET TEAM = 'otters' WHERE NAME = 'Bears S1';"
              "UPDATE SKATERSTATS SET TEAM = 'Otters ' WHERE PLAYER = 'Bears S2'");
}

// The file with every `column` of `table` that reads `from` changed to `to`.
void Change(Snapshot& s, const std::string& table, const std::string& column, const std::string& from, const std::string& to) {
    for (league_test::Texts& row : s.at(table))
        if (row.at(column) == from) row[column] = to;
}
void Renamed(Snapshot& s, const std::string& from, const std::string& to) {
    const char* columns[] = {"TEAM NAME", "TEAMNAME", "TEAM", "TEAM", "TEAM", "TEAM"};
    for (int t = 0; t < 6; ++t) Change(s, kNamedTables[t], columns[t], from, to);
}
void Set(Snapshot& s, const std::string& table, const std::string& nameColumn, const std::string& team,
         const std::string& column, const std::string& value) {
    for (league_test::Texts& row : s.at(table))
        if (row.at(nameColumn) == team) row[column] = value;
}

class EditTeamTest : public testing_support::ProgramTest {
protected:
    void SetUp() override { MakeLeague(path()); }
    std::string path(const std::string& name = "League.mdb") { return folder() + "/" + name; }

    FrmEditTeam& open() {
        FromMainMenu(app(), &FrmMain::mnuEdit);
        return app().frmEditTeam();
    }
    void chooseFile(FrmEditTeam& w, const std::string& file = "League.mdb") { ChooseFile(w, file); }
    void chooseTeam(FrmEditTeam& w, const std::string& team) { Choose(w.lstTeams, team); }
    FrmEditTeam& openWith(const std::string& team) {
        FrmEditTeam& w = open();
        chooseFile(w);
        chooseTeam(w, team);
        return w;
    }
    void pickColour(ui::ComboBox& list, const std::string& name) { Choose(list, name); }
    // Presses "Save Changes" with the boxes answered in turn; returns every box it showed,
    // as "title: text".
    Strings save(FrmEditTeam& w, const std::vector<std::pair<std::string, int>>& answers) {
        for (const auto& [text, answer] : answers) host.expectMsgBox(text, answer);
        const size_t from = host.boxes().size();
        w.cmdSave.userClick();
        EXPECT_EQ(host.pendingScripts(), 0u);
        Strings r;
        for (size_t k = from; k < host.boxes().size(); ++k) r.push_back(host.boxes()[k].title + ": " + host.boxes()[k].prompt);
        return r;
    }
    static Strings prompts(FrmEditTeam& w) {
        return {w.cboColor1(1).Text, w.cboColor1(2).Text, w.cboColor2(1).Text, w.cboColor2(2).Text};
    }
    static Strings stores(FrmEditTeam& w) {
        return {w.lblNewB1.Caption, w.lblNewT1.Caption, w.lblNewB2.Caption, w.lblNewT2.Caption};
    }
    static bool choicesEnabled(FrmEditTeam& w) {
        return w.optUSA.Enabled && w.optDiv6.Enabled && w.cboColor1(1).Enabled && w.cboColor2(2).Enabled;
    }
    static bool anyChosen(FrmEditTeam& w) {
        for (ui::OptionButton* o : {&w.optUSA, &w.optCan, &w.optGBA, &w.optDiv1, &w.optDiv2, &w.optDiv3, &w.optDiv4,
                                    &w.optDiv5, &w.optDiv6})
            if (o->Value) return true;
        return false;
    }
};

const Strings kPrompts = {"Color #1 - Background", "Color #1 - Text", "Color #2 - Background", "Color #2 - Text"};
const Strings kResetStores = {"&HFFFFFF", "&H80000012", "&HFFFFFF", "&H80000012"};

TEST_F(EditTeamTest, TheWindowShowsTheChosenTeamAndAPickedColourAsItsLiteralReads) {
    FrmEditTeam& w = open();
    EXPECT_FALSE(app().frmMain().Visible());
    EXPECT_EQ(w.Caption, "Team Editor");
    EXPECT_EQ(w.fraDiv.Caption, "Change Division (5 Teams Max/Division)");
    EXPECT_EQ(w.optGBA.Caption, "God Bless America");
    EXPECT_EQ(w.optDiv6.Caption, "Division #6");
    EXPECT_EQ(prompts(w), kPrompts);
    EXPECT_EQ(w.cboColor2(1).ListCount(), 14);
    EXPECT_FALSE(w.cmdSave.Enabled);
    EXPECT_FALSE(w.optUSA.Enabled || w.optDiv1.Enabled || w.cboColor1(1).Enabled || w.cboColor2(2).Enabled);
    EXPECT_TRUE(w.txtTeam.Enabled);
    EXPECT_FALSE(w.cmdTeamOK.Visible || w.cmdAnthemOK.Visible || w.cmdDivOK.Visible || w.cmdColorsOK.Visible);

    chooseFile(w);
    EXPECT_EQ(w.lstTeams.items(), (Strings{"Bears", "Comets", "Otters"}));
    EXPECT_EQ(stores(w), kResetStores);
    EXPECT_FALSE(choicesEnabled(w));

    chooseTeam(w, "Otters");
    EXPECT_EQ(w.lblTeam.Caption, "Otters");
    EXPECT_EQ(w.lblAnthem.Caption, "Canada");
    EXPECT_EQ(w.lblDiv.Caption, "Division #2");
    EXPECT_EQ(stores(w), (Strings{"&H800000", "&HFFFFFF", "&HFF&", "&H80000008"}));
    EXPECT_EQ(w.lblColor1.BackColor, 0x800000u);
    EXPECT_EQ(w.lblColor1.ForeColor, 0xFFFFFFu);
    EXPECT_EQ(w.lblColor2.BackColor, 0x0000FFu);
    EXPECT_EQ(w.lblColor2.ForeColor, ui::sys::WindowText);
    EXPECT_TRUE(choicesEnabled(w));
    EXPECT_FALSE(w.cmdSave.Enabled);

    // An anthem code of no anthem and a team without TEAMSTATS row leave what was shown.
    chooseTeam(w, "Comets");
    EXPECT_EQ(w.lblAnthem.Caption, "Canada");
    EXPECT_EQ(w.lblDiv.Caption, "Division #2");
    chooseTeam(w, "Bears");
    EXPECT_EQ(w.lblDiv.Caption, "Division #4");

    // A pick stores its literal and previews the colour the literal reads as; the short
    // literals keep their closing "&".
    struct Pick {
        int colour, index;
        const char* name;
        const char* literal;
        ui::Color shown;
    } picks[] = {
        {1, 1, "Green", "&HFF00&", 0x00FF00},       {1, 2, "Orange", "&H80FF&", 0x0080FF},
        {2, 1, "Gold", "&HC0C0&", 0x00C0C0},        {2, 2, "Black", "&H80000008", ui::sys::WindowText},
        {2, 1, "Dark Green", "&H8000&", 0x008000},  {1, 1, "Red", "&HFF&", 0x0000FF},
        {1, 2, "Yellow", "&HFFFF&", 0x00FFFF},      {2, 2, "Dark Blue", "&H800000", 0x800000},
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.name);
        w.cmdSave.Enabled = false;
        pickColour((p.colour == 1 ? w.cboColor1 : w.cboColor2)(p.index), p.name);
        EXPECT_TRUE(w.cmdSave.Enabled);
        EXPECT_EQ(stores(w)[(p.colour - 1) * 2 + p.index - 1], p.literal);
        const ui::Label& preview = p.colour == 1 ? w.lblColor1 : w.lblColor2;
        EXPECT_EQ(p.index == 1 ? preview.BackColor : preview.ForeColor, p.shown);
    }
    // Text typed into a list chooses no colour and enables nothing.
    w.cmdSave.Enabled = false;
    w.cboColor1(1).userSetText("Blue");
    EXPECT_EQ(w.lblNewB1.Caption, "&HFF&");
    EXPECT_FALSE(w.cmdSave.Enabled);

    // A name typed enables Save; a team choice empties the box and leaves it enabled.
    w.txtTeam.userSetText("X");
    EXPECT_TRUE(w.cmdSave.Enabled);
    chooseTeam(w, "Otters");
    EXPECT_EQ(w.txtTeam.Text, "");
    EXPECT_TRUE(w.cmdSave.Enabled);
    chooseTeam(w, "Otters");
    EXPECT_FALSE(w.cmdSave.Enabled);

    EXPECT_TRUE(w.userClose());
    EXPECT_TRUE(app().frmMain().Visible());
}

// "Save Changes" presses its four writes in order, each on its own condition and after its
// own question; an answer No leaves that choice pending and the file as it was.
TEST_F(EditTeamTest, SaveAsksAndWritesTheAnthemDivisionColoursAndNameInThatOrder) {
    struct Case {
        const char* name;
        bool anthem, division, colours;
        const char* newName;
        std::vector<std::pair<std::string, int>> answers;
        Strings boxes;
        std::function<void(Snapshot&)> written;
        bool anthemStays;
    };
    const Case cases[] = {
        {"every change, every answer Yes", true, true, true, "Sea Otters",
         {{"Anthem of", ui::vbYes}, {"", ui::vbOK}, {"Division", ui::vbYes}, {"", ui::vbOK}, {"colors", ui::vbYes},
          {"", ui::vbOK}, {"name", ui::vbYes}, {"", ui::vbOK}},
         {"RKA: Are you sure you want to change the Anthem of Otters to God Bless America?", "Anthem Change: Anthem Changed!",
          "RKA: Are you sure you want to change the Division for Otters to Division #5?", "Division Change: Division Changed!",
          "RKA: Are you sure you want to change the team colors of Otters?", "Team Colors: Team Colors Changed!",
          "RKA: Are you sure you want to change the name of Otters to Sea Otters?", "Team Name Change: Team Name Changed!"},
         [](Snapshot& s) {
             Set(s, "TEAM INFO", "TEAM NAME", "Otters", "SONG", "gba");
             Set(s, "TEAMSTATS", "TEAMNAME", "Otters", "DIV", "5");
             Set(s, "TEAM INFO", "TEAM NAME", "Otters", "COL1", "&HFF00&");
             Set(s, "TEAM INFO", "TEAM NAME", "Otters", "COL2", "&H80000008");
             Renamed(s, "Otters", "Sea Otters");
         },
         false},
        {"No to the anthem, Yes to the colours", true, false, true, "",
         {{"Anthem of", ui::vbNo}, {"colors", ui::vbYes}, {"", ui::vbOK}},
         {"RKA: Are you sure you want to change the Anthem of Otters to God Bless America?",
          "RKA: Are you sure you want to change the team colors of Otters?", "Team Colors: Team Colors Changed!"},
         [](Snapshot& s) {
             Set(s, "TEAM INFO", "TEAM NAME", "Otters", "COL1", "&HFF00&");
             Set(s, "TEAM INFO", "TEAM NAME", "Otters", "COL2", "&H80000008");
         },
         true},
        {"nothing pending", false, false, false, "", {}, {}, [](Snapshot&) {}, false},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "League" + std::to_string(++file) + ".mdb";
        MakeLeague(path(name));
        Snapshot expected = Take(path(name));
        c.written(expected);

        FrmEditTeam& w = open();
        chooseFile(w, name);
        chooseTeam(w, "Otters");
        if (c.anthem) w.optGBA.userClick();
        if (c.division) w.optDiv5.userClick();
        if (c.colours) {
            pickColour(w.cboColor1(1), "Green");
            pickColour(w.cboColor1(2), "Black");
        }
        w.txtTeam.userSetText(c.newName);
        w.cmdSave.Enabled = true;
        EXPECT_EQ(save(w, c.answers), c.boxes);
        EXPECT_EQ(Diff(Take(path(name)), expected), Strings{});

        EXPECT_FALSE(w.cmdSave.Enabled);
        EXPECT_EQ(w.lstTeams.ListIndex, -1);
        EXPECT_EQ(w.optGBA.Value, c.anthemStays);
        EXPECT_FALSE(w.optDiv5.Value);
        if (c.colours) {
            EXPECT_EQ(prompts(w), kPrompts);
            EXPECT_EQ(stores(w), kResetStores);
            EXPECT_FALSE(w.cboColor1(1).Enabled);
            EXPECT_EQ(w.lblColor1.BackColor, ui::vbWhite);
            EXPECT_EQ(w.lblColor1.ForeColor, ui::sys::ButtonText);
        }
        if (!std::string(c.newName).empty()) {
            // The list is read again: the new name in its sorted place, the old one gone.
            EXPECT_EQ(w.lstTeams.items(), (Strings{"Bears", "Comets", "Sea Otters"}));
            EXPECT_EQ(w.lblTeam.Caption, "");
            EXPECT_EQ(w.txtTeam.Text, "");
            EXPECT_EQ(w.lblAnthem.Caption, "");
            EXPECT_EQ(w.lblDiv.Caption, "");
            EXPECT_FALSE(choicesEnabled(w));
        }
        EXPECT_TRUE(w.userClose());
    }
}

// The renaming writes every exact copy of the name in the six tables, in their order, and
// nothing else: names of another case or with a trailing blank, the results' opponents,
// the pool and the lines keep theirs.
TEST_F(EditTeamTest, ARenamingChangesTheExactNameInTheSixTablesAndNothingElse) {
    Snapshot expected = Take(path());
    Renamed(expected, "Otters", "Otters of the Bay");
    const Snapshot before = Take(path());
    FrmEditTeam& w = openWith("Otters");
    Strings written;
    w.afterRename = [&](const std::string& table) { written.push_back(table); };
    w.txtTeam.userSetText("Otters of the Bay");
    save(w, {{"Otters of the Bay?", ui::vbYes}, {"Team Name Changed!", ui::vbOK}});
    EXPECT_EQ(written, Strings(std::begin(kNamedTables), std::end(kNamedTables)));
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});
    // What it must not have touched, named.
    const Snapshot after = Take(path());
    EXPECT_EQ(after.at("RESULTS").at(0).at("OPP"), "Otters");
    EXPECT_EQ(after.at("FASKATERS").at(0).at("TEAM"), "Otters");
    EXPECT_EQ(after.at("SKATERS").at(24).at("TEAM"), "otters");  // Bears S1, after the Otters' 24 rows
    EXPECT_NE(Diff(after, before), Strings{});

    chooseTeam(w, "Otters of the Bay");
    EXPECT_EQ(w.lblDiv.Caption, "Division #2");
    EXPECT_EQ(w.lblAnthem.Caption, "Canada");
}

// The renamings the window refuses, before its question: no team chosen (also before any
// file), a blank name, a name another team carries in any of the six tables.
TEST_F(EditTeamTest, ARenamingNeedsAChosenTeamAndANewNameNoOtherTeamHas) {
    Sql(path(), "UPDATE GOALIES SET TEAM = 'Islanders' WHERE NAME = 'Comets G1'");
    const Snapshot before = Take(path());
    struct Case {
        const char* name;
        bool file, team;
        const char* newName;
        const char* message;
    } cases[] = {
        {"no file", false, false, "Sea Otters", "Please choose a team first!"},
        {"no team", true, false, "Sea Otters", "Please choose a team first!"},
        {"blank", true, true, "   ", "Please enter the new name of Otters!"},
        {"another team's", true, true, "Bears", "There is already a team named Bears in this data file!"},
        {"a name in a roster table", true, true, "Islanders", "There is already a team named Islanders in this data file!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrmEditTeam& w = open();
        if (c.file) chooseFile(w);
        if (c.team) chooseTeam(w, "Otters");
        w.txtTeam.userSetText(c.newName);
        const Strings boxes = save(w, {{c.message, ui::vbOK}});
        EXPECT_EQ(boxes, Strings{std::string("Error: ") + c.message});
        EXPECT_EQ(Diff(Take(path()), before), Strings{});
        EXPECT_EQ(w.txtTeam.Text, c.newName);
        EXPECT_EQ(w.lblTeam.Caption, c.team ? "Otters" : "");
        EXPECT_TRUE(w.userClose());
    }
}

// A renaming that fails part way leaves every table as it was: a table without rows, a
// write that fails after three tables.
TEST_F(EditTeamTest, ARenamingThatFailsPartWayChangesNoTable) {
    struct Case {
        const char* name;
        const char* sql;
        bool failWrite;
        std::string message;
    } cases[] = {
        {"an empty table", "DELETE FROM SKATERSTATS", false, "No Records Found"},
        {"a failed write", "", true, "The team could not be renamed in \"Fail2.mdb\": disk full"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "Fail" + std::to_string(++n) + ".mdb";
        MakeLeague(path(name));
        if (*c.sql) Sql(path(name), c.sql);
        const Snapshot before = Take(path(name));
        FrmEditTeam& w = open();
        chooseFile(w, name);
        chooseTeam(w, "Otters");
        if (c.failWrite)
            w.afterRename = [](const std::string& table) {
                if (table == "GOALIES") throw data::Error(data::errc::kDiskFull, "disk full", "");
            };
        w.txtTeam.userSetText("Sea Otters");
        const Strings boxes = save(w, {{"Sea Otters?", ui::vbYes}, {c.message, ui::vbOK}});
        EXPECT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes.back().rfind("Error: " + c.message, 0), 0u) << boxes.back();
        EXPECT_EQ(Diff(Take(path(name)), before), Strings{});
        EXPECT_EQ(w.lblTeam.Caption, "Otters");
        EXPECT_EQ(w.txtTeam.Text, "Sea Otters");
        EXPECT_EQ(w.lstTeams.items(), (Strings{"Bears", "Comets", "Otters"}));
        EXPECT_TRUE(w.userClose());
    }
}

// A write that finds no row of the team says so, shows no success and keeps its choice;
// so does one whose team was renamed in the file behind the window's back.
TEST_F(EditTeamTest, AWriteThatFindsNoRowOfTheTeamIsReportedAsAFailure) {
    const Snapshot before = Take(path());
    FrmEditTeam& w = openWith("Comets");  // no TEAMSTATS row
    w.optDiv3.userClick();
    EXPECT_EQ(save(w, {{"Division #3?", ui::vbYes}, {"", ui::vbOK}}),
              (Strings{"RKA: Are you sure you want to change the Division for Comets to Division #3?",
                       "Error: No team named Comets was found in \"TEAMSTATS\": nothing was changed."}));
    EXPECT_TRUE(w.optDiv3.Value);
    EXPECT_EQ(w.lblNewDiv.Caption, "3");

    chooseTeam(w, "Bears");
    Sql(path(), "UPDATE \"TEAM INFO\" SET \"TEAM NAME\" = 'Brown Bears' WHERE ID = 2");
    pickColour(w.cboColor2(1), "Silver");
    EXPECT_EQ(save(w, {{"colors", ui::vbYes}, {"", ui::vbOK}}),
              (Strings{"RKA: Are you sure you want to change the team colors of Bears?",
                       "Error: No team named Bears was found in \"TEAM INFO\": nothing was changed."}));
    EXPECT_EQ(w.cboColor2(1).Text, "Silver");
    EXPECT_EQ(w.lblNewB2.Caption, "&HC0C0C0");
    Snapshot expected = before;
    Change(expected, "TEAM INFO", "TEAM NAME", "Bears", "Brown Bears");
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});
}

// A standings block shows six teams: a division that holds six other teams is refused,
// by its number, before any question, and the choice goes; a sixth team, or a team of the
// division itself, is let in.
TEST_F(EditTeamTest, ADivisionThatHoldsSixTeamsIsRefused) {
    for (int k = 1; k <= 5; ++k)
        Sql(path(), "INSERT INTO TEAMSTATS (ID, TEAMNAME, DIV) VALUES ('" + std::to_string(10 + k) + "', 'Five " +
                        std::to_string(k) + "', '" + (k == 5 ? " 5" : "5") + "')");
    FrmEditTeam& w = openWith("Otters");
    w.optDiv5.userClick();
    EXPECT_EQ(save(w, {{"", ui::vbYes}, {"", ui::vbOK}}),
              (Strings{"RKA: Are you sure you want to change the Division for Otters to Division #5?",
                       "Division Change: Division Changed!"}));
    const Snapshot before = Take(path());

    chooseTeam(w, "Bears");
    w.optDiv5.userClick();
    EXPECT_EQ(save(w, {{"", ui::vbOK}}), Strings{"Error: Division #5 already holds 6 teams. Please choose another division."});
    EXPECT_EQ(host.boxes().back().buttons, ui::vbExclamation);
    EXPECT_FALSE(anyChosen(w));
    EXPECT_EQ(w.lblNewDiv.Caption, "");
    EXPECT_EQ(Diff(Take(path()), before), Strings{});
    w.optDiv6.userClick();
    EXPECT_EQ(save(w, {{"Division #6?", ui::vbYes}, {"", ui::vbOK}}).size(), 2u);

    chooseTeam(w, "Otters");  // in the division already: it stays one of the six
    w.optDiv5.userClick();
    EXPECT_EQ(save(w, {{"Division #5?", ui::vbYes}, {"Division Changed!", ui::vbOK}}).size(), 2u);
}

// The team choice reads TEAM INFO and TEAMSTATS: a file that lacks one of them, or a
// column the choice reads, is named with what it lacks; the team shown before stays.
TEST_F(EditTeamTest, ATeamChoiceOnAFileWithoutWhatItReadsNamesTheFileAndWhatItLacks) {
    const std::pair<const char*, const char*> cases[] = {
        {"DROP TABLE TEAMSTATS", "it has no table \"TEAMSTATS\"."},
        {"ALTER TABLE TEAMSTATS DROP COLUMN DIV", "its table \"TEAMSTATS\" has no column \"DIV\"."},
        {"ALTER TABLE TEAMSTATS DROP COLUMN TEAMNAME", "its table \"TEAMSTATS\" has no column \"TEAMNAME\"."},
        {"ALTER TABLE \"TEAM INFO\" DROP COLUMN SONG", "its table \"TEAM INFO\" has no column \"SONG\"."},
        {"ALTER TABLE \"TEAM INFO\" DROP COLUMN COL3", "its table \"TEAM INFO\" has no column \"COL3\"."},
    };
    FrmEditTeam& w = open();
    int file = 0;
    for (const auto& [sql, lacks] : cases) {
        SCOPED_TRACE(sql);
        const std::string name = "Broken" + std::to_string(++file) + ".mdb";
        MakeLeague(path(name));
        chooseFile(w, name);
        chooseTeam(w, "Otters");
        Sql(path(name), sql);
        const std::string box = "\"" + name + "\" is not a league data file: " + lacks;
        host.expectMsgBox(box);
        const size_t shown = host.boxes().size();
        chooseTeam(w, "Bears");
        ASSERT_EQ(host.boxes().size(), shown + 1);
        EXPECT_EQ(host.boxes().back().prompt, box);
        EXPECT_EQ(host.boxes().back().title, "Error");
        EXPECT_EQ(w.lblTeam.Caption, "Otters");
        EXPECT_EQ(w.lblDiv.Caption, "Division #2");
        EXPECT_EQ(w.lstTeams.ListIndex, -1);
        EXPECT_TRUE(choicesEnabled(w));
    }
}

// One damaged byte in TEAMSTATS of the sample league: every team click names the file and
// the damage as the other tools do, once, the team shown before stays, and nothing is written.
TEST_F(EditTeamTest, ATeamChoiceOnADamagedPageNamesTheFileAndWritesNothing) {
    copyFromProgramFolder("Sample League.mdb");
    if (HasFatalFailure()) return;
    const std::string damaged = path("Sample League.mdb");
    data_test::DamageTableKind(damaged, "TEAMSTATS");
    auto bytes = [&] {
        std::ifstream in(damaged, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    FrmEditTeam& w = openWith("Otters");
    chooseFile(w, "Sample League.mdb");
    const Strings teams = w.lstTeams.items();
    ASSERT_GE(teams.size(), 2u);
    for (const std::string& team : {teams[0], teams[1], teams[0]}) {
        SCOPED_TRACE(team);
        host.expectMsgBox("The data file \"Sample League.mdb\" could not be opened: The file is damaged");
        const size_t shown = host.boxes().size();
        chooseTeam(w, team);
        ASSERT_EQ(host.boxes().size(), shown + 1);
        EXPECT_EQ(host.boxes().back().title, "Error");
        EXPECT_EQ(w.lblTeam.Caption, "");
        EXPECT_EQ(w.lstTeams.ListIndex, -1);
        EXPECT_FALSE(choicesEnabled(w));
    }
    w.txtTeam.userSetText("New Name");
    EXPECT_EQ(save(w, {{"Please choose a team first!", ui::vbOK}}).size(), 1u);
    EXPECT_EQ(bytes(), before);
    chooseFile(w);
    chooseTeam(w, "Bears");
    EXPECT_EQ(w.lblDiv.Caption, "Division #4");
}

// A choice belongs to the team it was made for: a team choice or a file choice drops what
// was chosen and not written, and a written division is no choice any more.
TEST_F(EditTeamTest, ATeamChoiceOrAWriteDropsThePendingChoices) {
    FrmEditTeam& w = openWith("Otters");
    w.optDiv3.userClick();
    w.optUSA.userClick();
    pickColour(w.cboColor1(1), "Gold");
    EXPECT_EQ(save(w, {{"Anthem", ui::vbNo}, {"Division", ui::vbNo}, {"colors", ui::vbNo}}).size(), 3u);
    EXPECT_TRUE(anyChosen(w));

    chooseTeam(w, "Bears");
    EXPECT_FALSE(anyChosen(w));
    EXPECT_EQ(prompts(w), kPrompts);
    EXPECT_EQ(w.lblNewDiv.Caption, "");
    EXPECT_EQ(w.lblNewAnthem.Caption, "");
    w.optDiv1.userClick();
    EXPECT_EQ(save(w, {{"Division #1?", ui::vbYes}, {"Division Changed!", ui::vbOK}}).size(), 2u);
    EXPECT_FALSE(w.optDiv1.Value);
    EXPECT_FALSE(w.optDiv1.Enabled);

    // Only the anthem is asked about for the next team.
    chooseTeam(w, "Otters");
    w.optCan.userClick();
    EXPECT_EQ(save(w, {{"", ui::vbYes}, {"", ui::vbOK}}),
              (Strings{"RKA: Are you sure you want to change the Anthem of Otters to Canada?", "Anthem Change: Anthem Changed!"}));

    w.optGBA.userClick();
    chooseFile(w);
    EXPECT_FALSE(anyChosen(w));
    EXPECT_FALSE(choicesEnabled(w));
    EXPECT_EQ(save(w, {}), Strings{});
}

// From the main menu on a copy of the sample league: a team renamed, recoloured and moved
// to another division shows so in the standings and on the game board.
TEST_F(EditTeamTest, ARenamedAndRecolouredTeamShowsInTheStandingsAndOnTheBoard) {
    copyFromProgramFolder("Sample League.mdb");
    copyFromProgramFolder("sounds");
    copyFromProgramFolder("FAC_Data.txt");
    if (HasFatalFailure()) return;
    FrmEditTeam& w = open();
    chooseFile(w, "Sample League.mdb");
    const Strings teams = w.lstTeams.items();
    ASSERT_GE(teams.size(), 2u);
    chooseTeam(w, teams[0]);
    w.optDiv6.userClick();
    pickColour(w.cboColor1(1), "Purple");
    pickColour(w.cboColor1(2), "Yellow");
    w.txtTeam.userSetText("AAA Renamed");
    host.alwaysAnswer("Are you sure", ui::vbYes);
    host.alwaysAnswer("Changed!", ui::vbOK);
    w.cmdSave.userClick();
    EXPECT_EQ(w.lstTeams.items().at(0), "AAA Renamed");
    EXPECT_TRUE(w.userClose());

    app().frmMain().mnuStandings.userClick();
    FrmStandings& standings = app().frmStandings();
    Choose(standings.filData, "Sample League.mdb");
    bool shown = false;
    for (int r = 1; r <= FrmStandings::kRows; ++r) shown = shown || standings.block(6, 0)(r).Caption == "AAA Renamed";
    EXPECT_TRUE(shown);
    EXPECT_TRUE(standings.userClose());

    game_test::FromMainMenuToTheBoard(app());
    FrmGame& game = app().frmGame();
    ASSERT_TRUE(game.Visible());
    EXPECT_EQ(game.lblTeamA(1).Caption, "AAA Renamed");
    EXPECT_EQ(game.side(Side::Away).lblName(1).BackColor, 0x800080u);
    EXPECT_EQ(game.side(Side::Away).lblName(1).ForeColor, 0x00FFFFu);
}

}  // namespace edit_team_test
