// Saved lines: a team's 24 rows of LINES loaded into a lineup sheet box by box, and
// rewritten from it, on small league files whose teams' rows interleave; the button states;
// and the files and teams the lines are never written to.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/league_file.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "platform/data/database.h"
#include "sheet_driver.h"
#include "support/program_fixture.h"

namespace {

using namespace lineup;
using league_test::LeagueFile;
using league_test::Row;
using lineups_test::Box;
using lineups_test::ChooseDataFile;
using lineups_test::Erase;
using lineups_test::Type;
using testing_support::ProgramTest;

const std::array<const char*, 14> kColumns = {"LW1", "LD1", "C1", "RD1", "RW1", "LW2", "LD2",
                                              "C2",  "RD2", "RW2", "LW3", "LD3", "RD3", "RW3"};
using Lines = std::vector<std::array<std::string, 14>>;

// Valid lines as stored: forward lines 1-4 at LW in rows 1-4, C in rows 5-8, RW in rows
// 9-12; pairs 1-3 at LD in rows 13-15 and RD in rows 16-18; units 1 and 2 in the first two
// rows of each position; "0" everywhere else.
Lines ValidLines() {
    Lines l(24);
    for (auto& row : l) row.fill("0");
    auto put = [&](int row, Col c, int v) { l[row - 1][c] = std::to_string(v); };
    for (int k = 1; k <= 4; ++k) {
        put(k, LWEven, k);
        put(4 + k, CEven, k);
        put(8 + k, RWEven, k);
    }
    for (int k = 1; k <= 3; ++k) {
        put(12 + k, LDEven, k);
        put(15 + k, RDEven, k);
    }
    for (auto [c, first] : std::vector<std::pair<Col, int>>{
             {LWPP, 1}, {CPP, 5}, {RWPP, 9}, {LDPP, 13}, {RDPP, 16}, {LWSH, 1}, {RWSH, 9}, {LDSH, 13}, {RDSH, 16}}) {
        put(first, c, 1);
        put(first + 1, c, 2);
    }
    return l;
}

// Another team's rows, each cell a text of its own, so any change to them shows.
Lines OtherLines() {
    Lines l(24);
    for (int r = 0; r < 24; ++r)
        for (int c = 0; c < 14; ++c) l[r][c] = "b" + std::to_string(r + 1) + kColumns[c];
    return l;
}

void WriteLines(LeagueFile& f, int id, const std::array<std::string, 14>& row) {
    Row cells = {{"ID", std::to_string(id)}};
    for (int c = 0; c < 14; ++c) cells[kColumns[c]] = row[c];
    f.row("LINES", cells);
}

// Every row of LINES in table order: its ID and 14 values.
std::vector<std::vector<std::string>> ReadAll(const std::string& path) {
    data::Database db = data::Database::Open(path);
    data::Recordset rs = db.OpenTable("LINES");
    std::vector<std::vector<std::string>> rows;
    for (; !rs.EOF_(); rs.MoveNext()) {
        std::vector<std::string> row = {rs.Text("ID")};
        for (const char* c : kColumns) row.push_back(rs.Text(c));
        rows.push_back(row);
    }
    return rows;
}

class SavedLinesTest : public ProgramTest {
protected:
    // A league file of Alpha (1) and Beta (2) whose LINES rows alternate, Beta first.
    std::string makeFile(const std::string& name, const Lines& alpha, const Lines& beta = OtherLines()) {
        const std::string path = folder_.file(name);
        LeagueFile f(path);
        f.team(1, "Alpha");
        f.team(2, "Beta");
        for (size_t k = 0; k < std::max(alpha.size(), beta.size()); ++k) {
            if (k < beta.size()) WriteLines(f, 2, beta[k]);
            if (k < alpha.size()) WriteLines(f, 1, alpha[k]);
        }
        f.close();
        return path;
    }

    // The away sheet as the seeding leaves it for Alpha, whose key the store holds.
    FrmLineupA& alphaSheet(const std::string& key = "1") {
        FrmAway& store = app().frmAway();
        store.lblID.Caption = key;
        store.lblTeamName(1).Caption = "Alpha";
        FrmLineupA& s = app().frmLineupA();
        s.lblTeam(0).Caption = "Alpha";
        for (int r = 1; r <= 20; ++r) s.lblSkater(r).Caption = "A" + std::to_string(r);
        s.Show();
        return s;
    }

    void loadLines(LineupSheet& s, const std::string& file) {
        ChooseDataFile(s, file);
        ASSERT_EQ(s.lstTeams.ListCount(), 1);
        s.lstTeams.userSelect(0);
    }

    // Every box of the sheet as it would be saved.
    static Lines SheetLines(LineupSheet& s) {
        Lines l(24);
        for (int r = 1; r <= 24; ++r)
            for (int c = 0; c < 14; ++c) {
                const std::string& t = Box(s, static_cast<Col>(c), r).Text;
                l[r - 1][c] = t.empty() ? "0" : t;
            }
        return l;
    }
};

TEST_F(SavedLinesTest, ARoundTripRewritesOnlyTheTeamsRowsInTheirPlaces) {
    Lines stored = ValidLines();
    stored[20][LWEven] = "5";  // outside the box's numbers: loads empty, saves as "0"
    stored[21][CPP] = "3";
    const std::string path = makeFile("Two.mdb", stored);
    const auto before = ReadAll(path);
    FrmLineupA& s = alphaSheet();

    loadLines(s, "Two.mdb");
    Lines expected = ValidLines();
    EXPECT_EQ(SheetLines(s), expected);
    EXPECT_EQ(s.invalidColumns(), 0);
    EXPECT_TRUE(s.cmdClear.Enabled);
    EXPECT_TRUE(s.cmdEdit.Enabled);
    EXPECT_FALSE(s.cmdSave.Enabled);
    // The marking pass: a defence entry paints all six defence boxes of its row, the empty
    // right-defence box included, and a row with lines has its name placed.
    for (Col c : {LDEven, LDPP, LDSH, RDEven, RDPP, RDSH}) EXPECT_EQ(Box(s, c, 13).BackColor, SlotFilledColor) << c;
    EXPECT_EQ(Box(s, CEven, 13).BackColor, EvenSlotRestColor);
    EXPECT_EQ(s.lblSkater(13).BackColor, NamePlacedColor);
    EXPECT_FALSE(Box(s, RWSH, 1).Locked);
    EXPECT_EQ(s.lblSkater(20).BackColor, NameRestColor);

    // The user moves line 4 at left wing from row 4 to row 20, then saves.
    Erase(Box(s, LWEven, 4));
    Type(Box(s, LWEven, 20), "4");
    expected[3][LWEven] = "0";
    expected[19][LWEven] = "4";
    s.cmdEdit.userClick();
    EXPECT_TRUE(s.EditMode);
    host.expectMsgBox("Are you sure you want to save the lines of Alpha in Two.mdb?", ui::vbYes);
    s.cmdSave.userClick();
    EXPECT_EQ(host.boxes().back().buttons, ui::vbYesNo);
    EXPECT_EQ(host.boxes().back().title, "RKA");
    EXPECT_FALSE(s.cmdSave.Enabled);
    EXPECT_FALSE(s.cmdClear.Enabled);
    EXPECT_FALSE(s.cmdEdit.Enabled);
    EXPECT_EQ(s.lstTeams.ListCount(), 1);
    EXPECT_EQ(s.lstTeams.ListIndex, -1);

    const auto after = ReadAll(path);
    ASSERT_EQ(after.size(), before.size());
    int k = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i][0], before[i][0]);  // every row keeps its place
        if (after[i][0] != "1") {
            EXPECT_EQ(after[i], before[i]);  // Beta's rows are untouched
            continue;
        }
        for (int c = 0; c < 14; ++c) EXPECT_EQ(after[i][c + 1], expected[k][c]) << kColumns[c] << " of row " << k + 1;
        ++k;
    }
    EXPECT_EQ(k, 24);

    // A click on the team reloads what was written.
    s.lstTeams.userSelect(0);
    EXPECT_EQ(SheetLines(s), expected);
}

TEST_F(SavedLinesTest, ASaveRunsInOneTransactionAndAFailureLeavesTheFileAsItWas) {
    const std::string path = makeFile("Two.mdb", ValidLines());
    FrmLineupA& s = alphaSheet();
    loadLines(s, "Two.mdb");
    Erase(Box(s, LWEven, 1));
    Type(Box(s, LWEven, 21), "1");
    const auto before = ReadAll(path);
    // The 30th row of the table (Alpha's 15th) refuses to change.
    league_test::Sql(path, "CREATE TRIGGER no_change BEFORE UPDATE ON LINES WHEN OLD.rowid = 30 "
                           "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;");
    s.cmdEdit.userClick();
    host.expectMsgBox("Are you sure", ui::vbYes);
    host.expectMsgBox("could not be saved; the data file is unchanged.");
    s.cmdSave.userClick();
    EXPECT_EQ(host.boxes().back().title, "Error");
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(Box(s, LWEven, 21).Text, "1");  // the sheet keeps the user's lines
}

TEST_F(SavedLinesTest, NoIsNoSaveAndTheButtonStaysForAnotherTry) {
    const std::string path = makeFile("Two.mdb", ValidLines());
    FrmLineupA& s = alphaSheet();
    loadLines(s, "Two.mdb");
    Erase(Box(s, LWEven, 1));
    const auto before = ReadAll(path);
    s.cmdEdit.userClick();
    host.expectMsgBox("Are you sure", ui::vbNo);
    s.cmdSave.userClick();
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_TRUE(s.cmdSave.Enabled);
}

TEST_F(SavedLinesTest, SaveBeforeEditAndSaveAfterAnotherFileWriteNothing) {
    const std::string one = makeFile("One.mdb", ValidLines());
    const std::string two = makeFile("Two.mdb", ValidLines());
    FrmLineupA& s = alphaSheet();

    // A file chosen: "Edit Lines" off, "Save Lines" on, but nothing to save yet.
    ChooseDataFile(s, "One.mdb");
    EXPECT_EQ(s.txtDataFile.Text, "One.mdb");
    EXPECT_FALSE(s.cmdEdit.Enabled);
    EXPECT_TRUE(s.cmdSave.Enabled);
    s.cmdSave.userClick();
    EXPECT_FALSE(s.cmdSave.Enabled);

    s.lstTeams.userSelect(0);
    Erase(Box(s, LWEven, 1));
    s.cmdEdit.userClick();
    const auto before = ReadAll(two);
    // Another file ends the permission to rewrite: it belonged to the lines of One.mdb.
    ChooseDataFile(s, "Two.mdb");
    EXPECT_FALSE(s.EditMode);
    EXPECT_TRUE(s.cmdSave.Enabled);
    s.cmdSave.userClick();
    EXPECT_EQ(ReadAll(two), before);
    // Also back in the first file, until the lines are loaded and "Edit Lines" pressed again.
    const auto first = ReadAll(one);
    ChooseDataFile(s, "One.mdb");
    s.cmdSave.userClick();
    EXPECT_EQ(ReadAll(one), first);
}

TEST_F(SavedLinesTest, LinesGoNowhereButTheFileAndTeamTheyCameFrom) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> spoil;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"the key belongs to another team",
         [](const std::string& p) {
             league_test::Sql(p, "UPDATE \"TEAM INFO\" SET ID = 3 WHERE \"TEAM NAME\" = 'Alpha'; "
                                 "UPDATE \"TEAM INFO\" SET ID = 1 WHERE \"TEAM NAME\" = 'Beta'");
         },
         "in this data file the team key \"1\" belongs to \"Beta\""},
        {"no team has the key",
         [](const std::string& p) { league_test::Sql(p, "UPDATE \"TEAM INFO\" SET ID = 7 WHERE ID = 1"); },
         "no team of this data file has the team key \"1\""},
        {"23 rows", [](const std::string& p) { league_test::Sql(p, "DELETE FROM LINES WHERE rowid = 6"); },
         "the table \"LINES\" holds 23 rows for the team; a team has exactly 24"},
        {"25 rows",
         [](const std::string& p) { league_test::Sql(p, "INSERT INTO LINES SELECT * FROM LINES WHERE rowid = 6"); },
         "the table \"LINES\" holds 25 rows for the team; a team has exactly 24"},
        {"no LINES", [](const std::string& p) { league_test::Sql(p, "DROP TABLE LINES"); },
         "the data file has no table \"LINES\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app_ = std::make_unique<Program>(host);
        const std::string path = makeFile("Spoilt.mdb", ValidLines());
        c.spoil(path);
        FrmLineupA& s = alphaSheet();
        Type(Box(s, LWEven, 3), "2");
        ChooseDataFile(s, "Spoilt.mdb");
        ASSERT_EQ(s.lstTeams.ListCount(), 1);
        host.expectMsgBox("The lines of \"Alpha\" cannot be loaded: " + c.message);
        s.lstTeams.userSelect(0);
        EXPECT_EQ(Box(s, LWEven, 3).Text, "2");  // nothing of the file reached the sheet
        EXPECT_EQ(Box(s, LWEven, 1).Text, "");
        EXPECT_FALSE(s.cmdEdit.Enabled);
        EXPECT_EQ(host.pendingScripts(), 0u);
        std::filesystem::remove(path);
    }

    // Loaded from one file, the lines are not written into another that gives the key to
    // another team, even when both files were chosen in one life of the sheet.
    app_ = std::make_unique<Program>(host);
    const std::string good = makeFile("Good.mdb", ValidLines());
    const std::string other = makeFile("Other.mdb", ValidLines());
    league_test::Sql(other, "UPDATE \"TEAM INFO\" SET \"TEAM NAME\" = 'Gamma' WHERE ID = 1; "
                            "UPDATE \"TEAM INFO\" SET \"TEAM NAME\" = 'Alpha' WHERE ID = 2");
    FrmLineupA& s = alphaSheet();
    loadLines(s, "Good.mdb");
    s.cmdEdit.userClick();
    const auto before = ReadAll(other);
    ChooseDataFile(s, "Other.mdb");
    ASSERT_EQ(s.lstTeams.ListCount(), 1);  // Alpha is there, under key 2
    host.expectMsgBox("belongs to \"Gamma\"");
    s.lstTeams.userSelect(0);
    s.cmdEdit.Enabled = true;  // even were the button pressed again
    s.cmdEdit.userClick();
    host.expectMsgBox("The lines of \"Alpha\" cannot be saved: load them from this data file first.");
    s.cmdSave.userClick();
    EXPECT_EQ(ReadAll(other), before);
}

TEST_F(SavedLinesTest, TheTeamListHoldsOnlyTheSheetsTeamByItsExactName) {
    const std::string path = folder_.file("Names.mdb");
    {
        LeagueFile f(path);
        f.team(1, "ALPHA");
        f.team(2, "Alpha ");
        f.team(3, "Beta");
    }
    folder_.write("Empty.mdb", "");
    {
        LeagueFile f(folder_.file("NoTeams.mdb"));
    }
    FrmLineupA& s = alphaSheet();
    ChooseDataFile(s, "Names.mdb");
    EXPECT_EQ(s.lstTeams.ListCount(), 0);

    league_test::Sql(path, "INSERT INTO \"TEAM INFO\" (ID, \"TEAM NAME\") VALUES (4, 'Alpha'), (5, 'Alpha')");
    ChooseDataFile(s, "Names.mdb");
    EXPECT_EQ(s.lstTeams.items(), (std::vector<std::string>{"Alpha", "Alpha"}));

    // A file without teams says so and leaves the list as it was.
    host.expectMsgBox("No Records Found");
    ChooseDataFile(s, "NoTeams.mdb");
    EXPECT_EQ(host.boxes().back().title, "Error");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbOKOnly);
    EXPECT_EQ(s.lstTeams.ListCount(), 2);

    // A file that is no data file cannot be opened; nothing can be loaded from it.
    host.expectMsgBox("The data file \"Empty.mdb\" could not be opened");
    ChooseDataFile(s, "Empty.mdb");
    EXPECT_EQ(s.lstTeams.ListCount(), 0);
}

TEST_F(SavedLinesTest, TheHomeSheetReadsAndWritesTheHomeTeamsRows) {
    const std::string path = makeFile("Two.mdb", ValidLines());
    FrmHome& store = app().frmHome();
    store.lblID.Caption = "2";
    FrmLineupH& s = app().frmLineupH();
    s.lblTeam(0).Caption = "Beta";
    loadLines(s, "Two.mdb");
    EXPECT_EQ(Box(s, LWEven, 1).Text, "");  // "b1LW1" is no line
    s.cmdEdit.userClick();
    host.expectMsgBox("save the lines of Beta in Two.mdb", ui::vbYes);
    s.cmdSave.userClick();
    const Lines alpha = ValidLines();
    size_t k = 0;
    const auto rows = ReadAll(path);
    EXPECT_EQ(rows.size(), 48u);
    for (const auto& row : rows) {
        const std::vector<std::string> values(row.begin() + 1, row.end());
        if (row[0] == "2") EXPECT_EQ(values, std::vector<std::string>(14, "0"));
        else {
            EXPECT_EQ(values, std::vector<std::string>(alpha[k].begin(), alpha[k].end())) << k;  // Alpha's stay
            ++k;
        }
    }
}

}  // namespace
