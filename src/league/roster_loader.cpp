#include "league/roster_loader.h"

#include <optional>

#include "league/tables.h"
#include "platform/data/database.h"

namespace {

constexpr const char* kTeamInfo = "TEAM INFO";

class Reader {
public:
    Reader(data::Database& db, const std::string& name, const RosterColumns& columns)
        : db_(db), name_(name), columns_(columns) {}

    [[noreturn]] void fail(const std::string& why) const {
        throw RosterLoadError("The team \"" + name_ + "\" could not be loaded: " + why);
    }

    // Opens a table after checking that it and the columns the loader reads exist, so the
    // user learns which one is missing.
    data::Recordset open(const std::string& table, const std::vector<std::string>& columns) {
        if (const std::optional<tables::Lack> lack = tables::Lacking(db_, table, columns)) fail(lack->ofTheFile());
        return db_.OpenTable(table);
    }

    // A cell that is copied into the store: Null has no text to copy.
    std::string copied(data::Recordset& rs, const std::string& table, const std::string& column, long row) {
        std::optional<std::string> v = rs.Value(column);
        if (!v) fail("the column \"" + column + "\" of \"" + table + "\" is empty (Null) in row " + std::to_string(row) + ".");
        return *v;
    }

    struct Pass {
        int real = 0;
        int placeholders = 0;
    };

    // One pass over a roster table in table order. For every real row of the team
    // (tables::OfTeam), `take` copies what it needs; placeholder rows ("0" in the player
    // column) are counted.
    template <class Take>
    void pass(const tables::Table& t, int slots, const std::string& id, const std::vector<std::string>& columns, Take&& take) {
        const std::string& table = t.name;
        data::Recordset rs = open(table, columns);
        Pass p;
        long row = 0;
        while (!rs.EOF_()) {
            ++row;
            if (tables::OfTeam(t, rs, id)) {
                std::optional<std::string> player = rs.Value(t.playerColumn);
                if (player && *player == tables::kPlaceholder) {
                    ++p.placeholders;
                } else {
                    if (p.real == slots)
                        fail("it has more than " + std::to_string(slots) + " players in \"" + table + "\"; a team holds at most " +
                             std::to_string(slots) + ".");
                    ++p.real;
                    take(rs, row);
                }
            }
            rs.MoveNext();
        }
        // A full set of real rows may come with further placeholder rows; otherwise real and
        // placeholder rows together are the team's exact number of slots.
        if (p.real < slots && p.real + p.placeholders != slots)
            fail("it has " + std::to_string(p.real + p.placeholders) + " rows in \"" + table + "\" (" + std::to_string(p.real) +
                 " players and " + std::to_string(p.placeholders) + " empty slots); a team needs exactly " +
                 std::to_string(slots) + ".");
    }

    RosterData read(bool withSong) {
        RosterData r;
        r.chosenName = name_;
        readTeam(r, withSong);

        std::vector<std::string> skaterColumns = {"ID"};
        for (const std::string& c : columns_.skaters) skaterColumns.push_back(c);
        pass(tables::Skaters(), kTeamSkaters, r.id, skaterColumns, [&](data::Recordset& rs, long row) {
            std::vector<std::string> values;
            for (const std::string& c : columns_.skaters) values.push_back(copied(rs, "SKATERS", c, row));
            r.skaters.push_back(std::move(values));
        });
        pass(tables::SkaterStats(), kTeamSkaters, r.id, {"ID", "PLAYER", "GAMESINJ"},
             [&](data::Recordset& rs, long row) { r.skaterInjuries.push_back(copied(rs, "SKATERSTATS", "GAMESINJ", row)); });

        std::vector<std::string> goalieColumns = {"ID"};
        for (const std::string& c : columns_.goalies) goalieColumns.push_back(c);
        pass(tables::Goalies(), kTeamGoalies, r.id, goalieColumns, [&](data::Recordset& rs, long row) {
            std::vector<std::string> values;
            for (const std::string& c : columns_.goalies) values.push_back(copied(rs, "GOALIES", c, row));
            r.goalies.push_back(std::move(values));
        });
        pass(tables::GoalieStats(), kTeamGoalies, r.id, {"ID", "PLAYER", "GAMESINJ"},
             [&](data::Recordset& rs, long row) { r.goalieInjuries.push_back(copied(rs, "GOALIESTATS", "GAMESINJ", row)); });
        return r;
    }

private:
    // The team's row of TEAM INFO; with several rows of the chosen name the last one wins.
    void readTeam(RosterData& r, bool withSong) {
        std::vector<std::string> columns = {"ID", "TEAM NAME", "COL1", "COL2", "COL3", "COL4"};
        if (withSong) columns.push_back("SONG");
        data::Recordset rs = open(kTeamInfo, columns);
        bool found = false;
        long row = 0;
        while (!rs.EOF_()) {
            ++row;
            std::optional<std::string> teamName = rs.Value("TEAM NAME");
            if (teamName && *teamName == name_) {
                found = true;
                r.id = copied(rs, kTeamInfo, "ID", row);
                r.teamName = *teamName;
                r.col1 = copied(rs, kTeamInfo, "COL1", row);
                r.col2 = copied(rs, kTeamInfo, "COL2", row);
                r.col3 = copied(rs, kTeamInfo, "COL3", row);
                r.col4 = copied(rs, kTeamInfo, "COL4", row);
                if (withSong) r.song = copied(rs, kTeamInfo, "SONG", row);
            }
            rs.MoveNext();
        }
        if (!found) fail("no team of that name is in \"TEAM INFO\".");
    }

    data::Database& db_;
    std::string name_;
    const RosterColumns& columns_;
};

}  // namespace

RosterData ReadRoster(data::Database& db, const std::string& name, bool withSong, const RosterColumns& columns) {
    Reader reader(db, name, columns);
    try {
        return reader.read(withSong);
    } catch (const data::Error& e) {
        reader.fail(e.description);
    }
}
