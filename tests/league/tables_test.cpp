// The descriptions of the league file's tables, and the walks that copy, blank, clear and
// compare rows by them: the pool and placeholder stories of the league tools, on a small
// file whose every cell holds a text of its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "league/frm_away.h"
#include "league/league_file.h"
#include "league/table_binding.h"
#include "league/tables.h"
#include "lineups/lineup_sheet.h"
#include "platform/data/schema.h"
#include "support/program_fixture.h"

namespace {

using league_test::LeagueFile;
using league_test::Row;
using league_test::Sql;
using testing_support::ProgramTest;
using Strings = std::vector<std::string>;

// What a description says of its columns beyond the schema, in one line; "kept" lists the
// columns a placeholder row keeps, in the tables that have placeholder rows.
std::string Summary(const tables::Table& t) {
    std::string team, kept;
    int blanked = 0, figures = 0, cells = 0, games = 0, boxes = 0;
    for (const tables::Column& c : t.columns) {
        if (c.team != tables::Team::None) team += " " + c.name + (c.team == tables::Team::Key ? "=key" : "=name");
        if (!c.blanked) kept += " " + c.name;
        blanked += c.blanked;
        figures += c.figure;
    }
    for (const tables::Binding& b : tables::Bound(t)) {
        cells += b.cells != nullptr;
        games += b.game != nullptr;
        boxes += b.box >= 0;
    }
    if (blanked == 0) kept.clear();
    return t.name + " player:" + t.playerColumn + " team:" + team + " kept:" + kept + " blanked:" + std::to_string(blanked) +
           " figures:" + std::to_string(figures) + " store:" + std::to_string(cells) + " game:" + std::to_string(games) +
           " boxes:" + std::to_string(boxes);
}

TEST(TableDescriptions, FollowTheSchemaAndSayWhatEachColumnIsToTheProgram) {
    const Strings expected = {
        "TEAM INFO player: team: ID=key TEAM NAME=name kept: blanked:0 figures:0 store:5 game:0 boxes:0",
        "SKATERS player:NAME team: ID=key TEAM=name kept: ID blanked:55 figures:0 store:55 game:0 boxes:0",
        "GOALIES player:NAME team: ID=key TEAM=name kept: ID blanked:63 figures:0 store:63 game:0 boxes:0",
        "SKATERSTATS player:PLAYER team: ID=key TEAM=name kept: ID TEAM blanked:17 figures:16 store:1 game:14 boxes:0",
        "GOALIESTATS player:PLAYER team: ID=key TEAM=name kept: ID TEAM blanked:16 figures:15 store:1 game:9 boxes:0",
        "TEAMSTATS player: team: ID=key TEAMNAME=name kept: blanked:0 figures:21 store:0 game:7 boxes:0",
        "RESULTS player: team: ID=key kept: blanked:0 figures:0 store:0 game:0 boxes:0",
        "LINES player: team: ID=key kept: blanked:0 figures:0 store:0 game:0 boxes:14",
        "FASKATERS player:NAME team: kept: blanked:0 figures:0 store:55 game:0 boxes:0",
        "FAGOALIES player:NAME team: kept: blanked:0 figures:0 store:63 game:0 boxes:0",
        "FASKATERSTATS player:PLAYER team: kept: blanked:0 figures:0 store:1 game:0 boxes:0",
        "FAGOALIESTATS player:PLAYER team: kept: blanked:0 figures:0 store:1 game:0 boxes:0",
    };
    Strings summaries;
    for (const tables::Table* t : tables::All()) summaries.push_back(Summary(*t));
    EXPECT_EQ(summaries, expected);

    // Every column of the schema, in its order and kind, and nothing else.
    ASSERT_EQ(tables::All().size(), data::LeagueTables().size());
    for (size_t i = 0; i < tables::All().size(); ++i) {
        const tables::Table& t = *tables::All()[i];
        const data::TableDef& def = data::LeagueTables()[i];
        EXPECT_EQ(t.name, def.name);
        ASSERT_EQ(t.columns.size(), def.columns.size()) << t.name;
        for (size_t k = 0; k < def.columns.size(); ++k) {
            EXPECT_EQ(t.columns[k].name, def.columns[k].name) << t.name;
            EXPECT_EQ(t.columns[k].kind, def.columns[k].type) << t.name << "." << def.columns[k].name;
        }
    }

    // A placeholder row blanks exactly what the player takes with him to the pool.
    const std::pair<const tables::Table*, const tables::Table*> pools[] = {
        {&tables::Skaters(), &tables::FreeSkaters()},
        {&tables::Goalies(), &tables::FreeGoalies()},
        {&tables::SkaterStats(), &tables::FreeSkaterStats()},
        {&tables::GoalieStats(), &tables::FreeGoalieStats()},
    };
    for (const auto& [team, pool] : pools) {
        Strings blanked, inPool;
        for (const tables::Column& c : team->columns)
            if (c.blanked) blanked.push_back(c.name);
        for (const tables::Column& c : pool->columns) inPool.push_back(c.name);
        EXPECT_EQ(blanked, inPool) << team->name;
    }

    // Each slot box of the lineup sheet saves into one column.
    std::vector<int> boxes;
    for (const tables::Binding& b : tables::Bound(tables::Lines()))
        if (b.box >= 0) boxes.push_back(b.box);
    for (int b = 0; b < lineup::kColumns; ++b) EXPECT_EQ(std::count(boxes.begin(), boxes.end(), b), 1) << b;
}

class TablesTest : public ProgramTest {
protected:
    std::string path() { return folder() + "/Walks.mdb"; }

    // Ottawa (3) with Ann and a placeholder, Hull (4) with Bo; every rating cell its own text
    // ("Ann.POS"), every figure of a season line its own number.
    void SetUp() override {
        LeagueFile f(path());
        f.team(3, "Ottawa");
        f.team(4, "Hull");
        f.skater(3, "Ann", {{"TEAM", "Ottawa"}});
        f.skaterPlaceholder(3);
        f.skater(4, "Bo", {{"TEAM", "Hull"}});
        f.row("SKATERSTATS", Line({{"ID", "3"}, {"TEAM", "Ottawa"}, {"PLAYER", "Ann"}}, 100));
        f.row("SKATERSTATS", {{"ID", "3"}, {"TEAM", "Ottawa"}, {"PLAYER", "0"}});
        f.row("SKATERSTATS", Line({{"ID", "4"}, {"TEAM", "Hull"}, {"PLAYER", "Bo"}}, 200));
        f.row("TEAMSTATS", Line({{"ID", "3"}, {"TEAMNAME", "Ottawa"}, {"DIV", "2"}}, 300, &tables::TeamStats()));
        f.close();
        db = data::Database::Open(path());
    }

    // Every figure of the table its own number, from base + 1 on, in the table's order.
    static Row Line(Row keys, int base, const tables::Table* table = &tables::SkaterStats()) {
        for (const tables::Column& c : table->columns)
            if (c.figure) keys[c.name] = std::to_string(++base);
        return keys;
    }

    // The recordset standing on the first row whose column reads `text`.
    data::Recordset at(const std::string& table, const std::string& column, const std::string& text) {
        data::Recordset rs = db.OpenTable(table);
        while (!rs.EOF_() && rs.Text(column) != text) rs.MoveNext();
        EXPECT_FALSE(rs.EOF_()) << table << " " << column << "=" << text;
        return rs;
    }
    // Every row of a table, as texts.
    std::vector<Strings> rows(const std::string& table) {
        std::vector<Strings> all;
        const tables::Table& t = *Find(table);
        for (data::Recordset rs = db.OpenTable(table); !rs.EOF_(); rs.MoveNext()) {
            Strings r;
            for (const auto& v : tables::Read(t, rs)) r.push_back(v.value_or("<Null>"));
            all.push_back(r);
        }
        return all;
    }
    static const tables::Table* Find(const std::string& name) {
        for (const tables::Table* t : tables::All())
            if (t->name == name) return t;
        return nullptr;
    }
    // The named columns of the current row, "COL=value ...".
    static std::string Cols(data::Recordset& rs, const Strings& columns) {
        std::string s;
        for (const std::string& c : columns) s += (s.empty() ? "" : " ") + c + "=" + rs.Value(c).value_or("<Null>");
        return s;
    }

    data::Database db;
};

TEST_F(TablesTest, AReleasedSkaterGoesToThePoolWholeAndLeavesPlaceholderRows) {
    const auto boBefore = rows("SKATERS")[2];
    const auto boLineBefore = rows("SKATERSTATS")[2];
    {
        data::Recordset ann = at("SKATERS", "NAME", "Ann"), pool = db.OpenTable("FASKATERS");
        pool.AddNew();
        tables::CopyRow(tables::Skaters(), tables::Read(tables::Skaters(), ann), tables::FreeSkaters(), pool);
        pool.Update();
        data::Recordset line = at("SKATERSTATS", "PLAYER", "Ann"), poolLine = db.OpenTable("FASKATERSTATS");
        poolLine.AddNew();
        tables::CopyRow(tables::SkaterStats(), tables::Read(tables::SkaterStats(), line), tables::FreeSkaterStats(), poolLine);
        poolLine.Update();

        data::Recordset added = at("FASKATERS", "NAME", "Ann");
        EXPECT_EQ(tables::Differences(tables::Skaters(), ann, tables::FreeSkaters(), added), Strings{});
        EXPECT_EQ(Cols(added, {"NAME", "TEAM", "POS", "AST0", "EVEN5", "SHRANK", "STATS"}),
                  "NAME=Ann TEAM=Ottawa POS=Ann.POS AST0=Ann.AST0 EVEN5=Ann.EVEN5 SHRANK=Ann.SHRANK STATS=Ann.STATS");
        data::Recordset addedLine = at("FASKATERSTATS", "PLAYER", "Ann");
        EXPECT_EQ(tables::Differences(tables::SkaterStats(), line, tables::FreeSkaterStats(), addedLine), Strings{});
        EXPECT_EQ(Cols(addedLine, {"GAMES", "G", "PTS", "+/-", "GAMESINJ"}), "GAMES=101 G=102 PTS=106 +/-=115 GAMESINJ=116");

        ann.Edit();
        tables::Blank(tables::Skaters(), ann);
        ann.Update();
        line.Edit();
        tables::Blank(tables::SkaterStats(), line);
        line.Update();
    }
    // His rows stay his team's, every other column "0"; nobody else's row changed.
    Strings ann = rows("SKATERS")[0];
    EXPECT_EQ(ann[0], "3");
    EXPECT_EQ(std::count(ann.begin(), ann.end(), "0"), 55);
    EXPECT_EQ(rows("SKATERS")[2], boBefore);
    data::Recordset line = db.OpenTable("SKATERSTATS");
    EXPECT_EQ(Cols(line, {"ID", "TEAM", "PLAYER", "GAMES", "PTS", "GAMESINJ"}), "ID=3 TEAM=Ottawa PLAYER=0 GAMES=0 PTS=0 GAMESINJ=0");
    EXPECT_EQ(rows("SKATERSTATS")[2], boLineBefore);
}

TEST_F(TablesTest, ASigningFillsThePlaceholderRowAndAMoveKeepsTheTeamColumns) {
    {
        data::Recordset bo = at("SKATERS", "NAME", "Bo"), pool = db.OpenTable("FASKATERS");
        pool.AddNew();
        tables::CopyRow(tables::Skaters(), tables::Read(tables::Skaters(), bo), tables::FreeSkaters(), pool);
        pool.Update();
    }
    // The pool row into Ottawa's placeholder row: every column but the team's.
    data::Recordset pool = at("FASKATERS", "NAME", "Bo"), slot = at("SKATERS", "NAME", "0");
    slot.Edit();
    tables::CopyRow(tables::FreeSkaters(), tables::Read(tables::FreeSkaters(), pool), tables::Skaters(), slot, true);
    slot.Update();
    EXPECT_EQ(Cols(slot, {"ID", "TEAM", "NAME", "POS", "STATS"}), "ID=3 TEAM=<Null> NAME=Bo POS=Bo.POS STATS=Bo.STATS");
    EXPECT_EQ(tables::Differences(tables::FreeSkaters(), pool, tables::Skaters(), slot), Strings{"TEAM"});

    // Between two rows of one table: Ann's line over Bo's keeps Bo's team in ID and TEAM.
    data::Recordset ann = at("SKATERSTATS", "PLAYER", "Ann"), bo = at("SKATERSTATS", "PLAYER", "Bo");
    bo.Edit();
    tables::CopyRow(tables::SkaterStats(), tables::Read(tables::SkaterStats(), ann), tables::SkaterStats(), bo, true);
    bo.Update();
    EXPECT_EQ(Cols(bo, {"ID", "TEAM", "PLAYER", "G", "GAMESINJ"}), "ID=4 TEAM=Hull PLAYER=Ann G=102 GAMESINJ=116");
    EXPECT_EQ(tables::Differences(tables::SkaterStats(), ann, tables::SkaterStats(), bo), (Strings{"ID", "TEAM"}));
}

TEST_F(TablesTest, TheClearWritesZeroIntoTheFiguresOnly) {
    data::Recordset team = db.OpenTable("TEAMSTATS");
    team.Edit();
    tables::ClearFigures(tables::TeamStats(), team);
    team.Update();
    Strings r = rows("TEAMSTATS")[0];
    EXPECT_EQ(Strings(r.begin(), r.begin() + 3), (Strings{"3", "Ottawa", "2"}));
    EXPECT_EQ(Strings(r.begin() + 3, r.end()), Strings(21, "0"));
}

TEST_F(TablesTest, ARowGoesIntoAStoreSlotAndBackAndANullChangesNoCell) {
    RosterStore& store = app().frmAway();
    data::Recordset ann = at("SKATERS", "NAME", "Ann");
    tables::Load(tables::Skaters(), tables::Read(tables::Skaters(), ann), store, 2);
    EXPECT_EQ(store.lblName(2).Caption, "Ann");
    EXPECT_EQ(store.lblTeam(2).Caption, "Ottawa");
    EXPECT_EQ(store.lblPP3(2).Caption, "Ann.PP3");
    EXPECT_EQ(store.lblInj(2).Caption, "Ann.INJ");
    EXPECT_EQ(store.lblName(1).Caption, "");
    data::Recordset team = at("TEAM INFO", "TEAM NAME", "Hull");
    tables::Load(tables::TeamInfo(), tables::Read(tables::TeamInfo(), team), store, 1);
    EXPECT_EQ(store.lblTeamName(1).Caption + " " + store.lblCol1(1).Caption + " " + store.lblCol4(1).Caption, "Hull &HFF0000 &H0&");

    data::Recordset pool = db.OpenTable("FASKATERS");
    pool.AddNew();
    tables::CopyRow(tables::FreeSkaters(), tables::StoreRow(tables::FreeSkaters(), store, 2), tables::FreeSkaters(), pool);
    pool.Update();
    data::Recordset added = at("FASKATERS", "NAME", "Ann");
    EXPECT_EQ(tables::Differences(tables::Skaters(), ann, tables::FreeSkaters(), added), Strings{});

    // A Null among the columns: the store keeps every cell it had.
    Sql(path(), "UPDATE SKATERS SET SHRANK = NULL WHERE NAME = 'Bo'");
    Strings before;
    for (const tables::Binding& b : tables::Bound(tables::Skaters()))
        if (b.cells) before.push_back((store.*b.cells)(2).Caption);
    data::Recordset bo = at("SKATERS", "NAME", "Bo");
    try {
        tables::Load(tables::Skaters(), tables::Read(tables::Skaters(), bo), store, 2);
        FAIL() << "a Null was loaded";
    } catch (const tables::NullValue& e) {
        EXPECT_NE(std::string(e.what()).find("\"SHRANK\" of \"SKATERS\""), std::string::npos) << e.what();
    }
    Strings after;
    for (const tables::Binding& b : tables::Bound(tables::Skaters()))
        if (b.cells) after.push_back((store.*b.cells)(2).Caption);
    EXPECT_EQ(after, before);
}

TEST_F(TablesTest, ACopyThatCannotBeStoredChangesNothingAndAMissingColumnIsNamed) {
    // A figure of the pool's line that no number column takes.
    {
        data::Recordset ann = at("SKATERSTATS", "PLAYER", "Ann"), pool = db.OpenTable("FASKATERSTATS");
        pool.AddNew();
        tables::CopyRow(tables::SkaterStats(), tables::Read(tables::SkaterStats(), ann), tables::FreeSkaterStats(), pool);
        pool.Update();
    }
    Sql(path(), "UPDATE FASKATERSTATS SET \"WDS\" = 'eleven'");
    const auto before = rows("SKATERSTATS");
    {
        data::Recordset pool = db.OpenTable("FASKATERSTATS"), slot = at("SKATERSTATS", "PLAYER", "0");
        slot.Edit();
        try {
            tables::CopyRow(tables::FreeSkaterStats(), tables::Read(tables::FreeSkaterStats(), pool), tables::SkaterStats(), slot, true);
            FAIL() << "a text went into a number column";
        } catch (const data::Error& e) {
            EXPECT_EQ(e.number, data::errc::kConversion);
        }
        slot.CancelUpdate();
    }
    EXPECT_EQ(rows("SKATERSTATS"), before);

    EXPECT_FALSE(tables::Lacking(db, tables::Lines()));
    db.Close();
    Sql(path(), "ALTER TABLE LINES DROP COLUMN \"RD2\"");
    db = data::Database::Open(path());
    const std::optional<tables::Lack> lack = tables::Lacking(db, tables::Lines());
    ASSERT_TRUE(lack);
    EXPECT_EQ(lack->ofTheFile(), "the table \"LINES\" has no column \"RD2\".");
}

}  // namespace
