/*
 * Turns the league's CSV source into a new league data file. ReadCsv parses one file into its
 * header and rows. ReadLeagueSource calls it for each schema table marked inEveryFile, finding the
 * file through SourceFileName, and checks each header against the schema's columns. BuildLeague
 * takes those tables and writes every row in one transaction into a file created under a temporary
 * name, then links that file to the output name. The temporary file is removed whether the build
 * succeeds or throws.
 */
#include "league_source.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/data/database.h"
#include "platform/data/schema.h"

namespace league_maker {

// Only ASCII A to Z are lowered, by adding 32. Blanks become underscores and every other character
// passes unchanged, e.g. "Round 2" -> "round_2.csv".
std::string SourceFileName(const std::string& table) {
    std::string name;
    for (char ch : table) {
        if (ch == ' ') name += '_';
        else name += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
    }
    return name + ".csv";
}

SourceTable ReadCsv(const std::string& path) {
    // Binary mode keeps '\r' bytes, so the parser below handles CRLF line ends itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("The league source file " + path + " cannot be read.");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();

    SourceTable t;
    t.file = path;
    size_t i = 0;
    int line = 1;
    bool header = true;
    while (i < text.size()) {
        // At the start of a line: comments and empty lines.
        if (text[i] == '#' || text[i] == '\n' || text[i] == '\r') {
            while (i < text.size() && text[i] != '\n') ++i;
            // Steps past the newline. At the end of text without one, i becomes size+1, which
            // still ends the loop.
            ++i, ++line;
            continue;
        }
        std::vector<std::string> fields;
        std::string field;
        const int startLine = line;
        // Each pass reads one field. A quoted part is read first, then any unquoted text after it
        // is appended, so "ab"cd gives abcd.
        for (;;) {
            if (i < text.size() && text[i] == '"') {
                ++i;
                for (;;) {
                    if (i >= text.size())
                        throw std::runtime_error(path + ", line " + std::to_string(startLine) +
                                                 ": a quoted field is not closed.");
                    if (text[i] == '"') {
                        // A doubled quote yields one quote: "say ""hi""" gives say "hi".
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // A newline inside quotes stays in the field and is counted, so errors after
                    // it report the right line while startLine still names where the record began.
                    if (text[i] == '\n') ++line;
                    field += text[i++];
                }
            }
            while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                if (text[i] == '"')
                    throw std::runtime_error(path + ", line " + std::to_string(line) +
                                             ": a quote inside an unquoted field.");
                field += text[i++];
            }
            fields.push_back(std::move(field));
            field.clear();
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            // "\r\n" ends a record just as "\n" does.
            if (i < text.size() && text[i] == '\r') ++i;
            if (i < text.size() && text[i] == '\n') ++i, ++line;
            break;
        }
        // The first record not skipped becomes the header. Every later record must match its
        // count: with a 3-column header, the row a,b throws "2 fields, but the header names 3
        // columns".
        if (header) {
            t.columns = std::move(fields);
            header = false;
        } else {
            if (fields.size() != t.columns.size())
                throw std::runtime_error(path + ", line " + std::to_string(startLine) + ": " +
                                         std::to_string(fields.size()) + " fields, but the header names " +
                                         std::to_string(t.columns.size()) + " columns.");
            t.rows.push_back(std::move(fields));
        }
    }
    // Reached when the file is empty or holds only comments and blank lines.
    if (header) throw std::runtime_error(path + ": no header line naming the columns.");
    return t;
}

std::vector<SourceTable> ReadLeagueSource(const std::string& folder) {
    std::vector<SourceTable> tables;
    for (const data::TableDef& def : data::LeagueTables()) {
        if (!def.inEveryFile) continue;
        SourceTable t = ReadCsv(folder + "/" + SourceFileName(def.name));
        t.table = def.name;
        std::set<std::string> seen;
        for (const std::string& c : t.columns) {
            const data::ColumnDef* col = def.Find(c);
            // Find can return a column whose name differs from c. That is rejected too, so only
            // the schema's exact spelling passes.
            if (col == nullptr || col->name != c)
                throw std::runtime_error(t.file + ": \"" + c + "\" is no column of the table " +
                                         def.name + " (names are written exactly as in the schema).");
            if (!seen.insert(c).second)
                throw std::runtime_error(t.file + ": the column \"" + c + "\" is named twice.");
        }
        // Together with the checks above, this makes the header exactly the schema's columns in
        // any order. Order does not matter because values are set by column name.
        for (const data::ColumnDef& col : def.columns)
            if (!seen.count(col.name))
                throw std::runtime_error(t.file + ": the column \"" + col.name + "\" of the table " +
                                         def.name + " is missing.");
        tables.push_back(std::move(t));
    }
    return tables;
}

void BuildLeague(const std::string& folder, const std::string& outFile) {
    const std::vector<SourceTable> tables = ReadLeagueSource(folder);
    // This check fails fast. The link() below still guards against a file appearing during the
    // build.
    if (::access(outFile.c_str(), F_OK) == 0)
        throw std::runtime_error(outFile + " exists already; it is never replaced.");
    // The file is built under a name that no data-file list of the program shows
    // (those match "*.mdb" and "*.mdb*"), so a build cut short leaves nothing a user could pick.
    std::string stem = outFile;
    // "season.mdb" becomes "season.building-1234". A name without ".mdb" just gets the suffix
    // appended.
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".mdb") == 0) stem.resize(stem.size() - 4);
    const std::string temp = stem + ".building-" + std::to_string(::getpid());
    ::unlink(temp.c_str());
    try {
        data::Database db = data::CreateLeagueFile(temp);
        {
            auto tx = db.BeginTransaction();
            for (const SourceTable& t : tables) {
                data::Recordset rs = db.OpenTable(t.table);
                for (const auto& row : t.rows) {
                    rs.AddNew();
                    // row[c] belongs to columns[c]; ReadCsv already checked that the two have the
                    // same count.
                    for (size_t c = 0; c < t.columns.size(); ++c) rs.Set(t.columns[c], row[c]);
                    rs.Update();
                }
            }
            tx.Commit();
        }
        // The database is closed before linking, so the name only ever shows a complete file.
        db.Close();
        // link() puts the finished file in place and fails if a file of that name appeared
        // meanwhile: a data file is never overwritten.
        if (::link(temp.c_str(), outFile.c_str()) != 0) {
            // errno is saved first, because building the message string could change it.
            const int err = errno;
            throw std::runtime_error("Cannot put " + outFile + " in place: " + std::strerror(err) + ".");
        }
        ::unlink(temp.c_str());
    } catch (...) {
        ::unlink(temp.c_str());
        // Rethrows the original exception once the temporary file is gone.
        throw;
    }
}

}  // namespace league_maker
