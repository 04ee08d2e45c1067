#include "platform/data/recordset.h"
#include "platform/runtime/basic.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <new>
#include <unordered_map>

#include "platform/data/connection.h"

namespace data {

using detail::ColumnKind;
using detail::QuoteIdent;
using detail::Statement;
using detail::TextBuffer;

namespace {

constexpr int kPageRows = 256;

// The rows are read through an SQL function given the page and the row's values: SQLite
// hands a function its arguments more cheaply than a sqlite3_column_value call per column
// costs. The page travels as a bound pointer of this type, which no SQL text can supply.
constexpr const char* kRowFunction = "rinkora_recordset_row";
constexpr const char* kPagePointer = "rinkora_recordset_page";
// Its parameter number, after those of the statements' own (?1 from, ?2 rows).
constexpr int kPageParam = 3;

// Heterogeneous lookup, so that finding a column by a string_view allocates nothing.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct NameEq {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

}  // namespace

struct Recordset::Impl {
    // The rows of the current page: their values are texts laid end to end in `text`, each
    // located by a Cell; a row's cells are consecutive from `cell`.
    struct Row {
        int64_t rowid = 0;
        uint32_t cell = 0;
        bool deleted = false;
    };
    struct Cell {
        uint32_t start = 0;
        uint32_t length = 0;  // kNull for a Null
    };
    static constexpr uint32_t kNull = 0xffffffffu;

    std::shared_ptr<detail::Connection> conn;
    detail::TableInfo info;
    std::string quotedTable;
    // "rowid, rinkora_recordset_row(?3, 0, "A", "B" ...)": the columns in groups that keep
    // within SQLite's limit on a function's arguments, each with the index of its first.
    std::string columnList;
    Statement pageStmt, rowStmt, lastStmt, countStmt, deleteStmt;
    std::map<std::string, Statement> writeStmts;  // by SQL text
    std::unordered_map<std::string, int, NameHash, NameEq> nameCache;
    size_t hint = 0;

    std::vector<Row> page;
    std::vector<Cell> cells;
    TextBuffer text;
    size_t rowBase = 0;  // the first cell of the row being read
    size_t pos = 0;
    bool eof = true;
    uint64_t generation = 0;
    // The page read from the table's first row stays valid for MoveFirst while the file's
    // version (other connections' commits) and this connection's writes to the table are
    // those seen when it was read.
    bool firstPage = false;
    uint64_t seenChanges = 0;
    int64_t seenDataVersion = -1;
    std::string tableKey;  // upper-case name, for Connection::tableChanges
    Statement versionStmt;

    EditMode mode = EditMode::None;
    std::vector<std::optional<std::string>> buffer;
    std::vector<char> dirty;
    bool closed = false;

    const std::string& file() const { return conn->fileName; }

    // The copy-buffer slot of a column that may be written now.
    size_t WritableColumn(std::string_view column) {
        Impl& m = *this;
        m.CheckUsable();
        const int index = m.Column(column);
        if (m.mode == EditMode::None)
            throw Error(errc::kUpdateWithoutEdit,
                        "A value was written into the table " + QuoteIdent(m.info.name) +
                            " without Edit or AddNew first.",
                        m.file());
        return static_cast<size_t>(index);
    }

    void CheckUsable() const {
        if (closed)
            throw Error(errc::kClosed,
                        "The table " + QuoteIdent(info.name) + " has been closed.", file());
        conn->CheckOpen();
    }

    // The reading path of Value and Text. Most reads take the current row's next column: the
    // cell of `name` when it can be read at once (recordset and file open, no copy buffer, a
    // row that is there and current since the last rollback, `name` the column after the
    // last one read, or the first after the last); nullptr sends the read to ReadSlow.
    const Cell* FastCell(std::string_view name) {
        if (closed || conn->closed || mode != EditMode::None || eof ||
            generation != conn->generation)
            return nullptr;
        const Row& row = page[pos];
        const size_t next = hint < info.columns.size() ? hint : 0;
        if (row.deleted || next >= info.columns.size() || !SameName(info.columns[next], name))
            return nullptr;
        hint = next + 1;
        return &cells[row.cell + next];
    }
    static std::optional<std::string> CellValue(const TextBuffer& text, const Cell& c) {
        if (c.length == kNull) return std::nullopt;
        return std::string(text.data() + c.start, c.length);
    }
    // Every other read, with the checks in order and their errors.
    std::optional<std::string> ReadSlow(std::string_view name) {
        if (Unusable()) CheckUsable();
        const size_t index = ColumnFast(name);
        if (mode != EditMode::None) return buffer[index];
        return CellValue(CurrentFast(), index);
    }

    bool Unusable() const { return closed || conn->closed; }
    size_t ColumnFast(std::string_view name) {
        // Callers mostly read a row's columns in the same order row after row: try the
        // column after the last one found, by its exact name, before the lookup.
        if (hint < info.columns.size() && SameName(info.columns[hint], name)) return hint++;
        return static_cast<size_t>(Column(name));
    }
    static bool SameName(const std::string& a, std::string_view b) {
        // Column names are short: a few overlapping word loads cost less than memcmp.
        const size_t n = b.size();
        if (a.size() != n) return false;
        const char* x = a.data();
        const char* y = b.data();
        if (n >= 8) {
            for (size_t i = 0; i + 8 < n; i += 8)
                if (Load<uint64_t>(x + i) != Load<uint64_t>(y + i)) return false;
            return Load<uint64_t>(x + n - 8) == Load<uint64_t>(y + n - 8);
        }
        if (n >= 4)
            return Load<uint32_t>(x) == Load<uint32_t>(y) &&
                   Load<uint32_t>(x + n - 4) == Load<uint32_t>(y + n - 4);
        return n == 0 || (x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1]);
    }
    template <class T>
    static T Load(const char* p) {
        T v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    const Row& CurrentFast() {
        if (generation != conn->generation) [[unlikely]]
            Revalidate();
        if (eof || page[pos].deleted) [[unlikely]]
            Current();  // throws
        return page[pos];
    }

    int Column(std::string_view name) {
        auto it = nameCache.find(name);
        if (it != nameCache.end()) {
            hint = static_cast<size_t>(it->second) + 1;
            return it->second;
        }
        int index = info.Find(name);
        if (index < 0)
            throw Error(errc::kColumnNotFound,
                        "The table " + QuoteIdent(info.name) + " has no column " +
                            QuoteIdent(name) + ".",
                        file());
        nameCache.emplace(std::string(name), index);
        hint = static_cast<size_t>(index) + 1;
        return index;
    }

    // The SQL function rinkora_recordset_row(page, first, value ...): stores its values as
    // the cells first, first + 1 ... of the row being read into the page.
    static void RowFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
        auto* m = argc >= 2 ? static_cast<Impl*>(sqlite3_value_pointer(argv[0], kPagePointer))
                            : nullptr;
        const size_t first = m ? m->rowBase + static_cast<size_t>(sqlite3_value_int64(argv[1])) : 0;
        if (m == nullptr || first + static_cast<size_t>(argc - 2) > m->cells.size()) {
            sqlite3_result_error(ctx, "rinkora_recordset_row is for the recordsets' own use", -1);
            return;
        }
        try {
            TextBuffer& text = m->text;
            Cell* cell = &m->cells[first];
            for (int i = 2; i < argc; ++i, ++cell) {
                sqlite3_value* v = argv[i];
                cell->start = static_cast<uint32_t>(text.size());
                if (sqlite3_value_type(v) == SQLITE_TEXT) {  // the usual value, taken inline
                    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
                    if (p == nullptr) throw std::bad_alloc();  // SQLite's memory ran out
                    const size_t n = static_cast<size_t>(sqlite3_value_bytes(v));
                    text.Append(p, n);
                    cell->length = static_cast<uint32_t>(n);
                } else {
                    const bool value = detail::AppendValueText(v, text);
                    cell->length = value ? static_cast<uint32_t>(text.size()) - cell->start : kNull;
                }
            }
        } catch (const std::bad_alloc&) {  // nothing may be thrown through SQLite
            sqlite3_result_error_nomem(ctx);
        } catch (...) {
            sqlite3_result_error(ctx, "a row could not be read", -1);
        }
    }

    // Binds the page for the row function; again after every Reset, which clears it.
    void BindPage(Statement& s) {
        sqlite3_bind_pointer(s.get(), kPageParam, this, kPagePointer, nullptr);
    }

    // Steps `s` (a statement selecting columnList, its page bound) and appends its row to the
    // page's texts, pointing `row` at it; false, with nothing appended, after the last row.
    bool ReadRow(Statement& s, Row& row) {
        rowBase = cells.size();
        cells.resize(rowBase + info.columns.size());
        bool found = false;
        try {
            found = s.Step();
        } catch (...) {
            cells.resize(rowBase);
            throw;
        }
        if (!found) {
            cells.resize(rowBase);
            return false;
        }
        row.rowid = sqlite3_column_int64(s.get(), 0);
        row.cell = static_cast<uint32_t>(rowBase);
        row.deleted = false;
        return true;
    }

    // A row read again (Edit, Update) is appended anew; when many re-reads have made the
    // page's texts large, they are laid out again without the old copies.
    void CompactIfLarge() {
        if (text.size() < (1u << 24)) return;
        TextBuffer newText;
        std::vector<Cell> newCells;
        newCells.reserve(page.size() * info.columns.size());
        for (Row& row : page) {
            const uint32_t first = static_cast<uint32_t>(newCells.size());
            for (size_t i = 0; i < info.columns.size(); ++i) {
                Cell c = cells[row.cell + i];
                if (c.length != kNull) {
                    const uint32_t start = static_cast<uint32_t>(newText.size());
                    newText.Append(text.data() + c.start, c.length);
                    c.start = start;
                }
                newCells.push_back(c);
            }
            row.cell = first;
        }
        text.swap(newText);
        cells.swap(newCells);
    }

    std::optional<std::string> CellValue(const Row& row, size_t column) const {
        return CellValue(text, cells[row.cell + column]);
    }

    // Reads the page of rows whose rowid is at least `from`.
    void FetchFrom(int64_t from) {
        // The buffers keep their capacity from page to page.
        page.clear();
        cells.clear();
        text.clear();
        pos = 0;
        if (!pageStmt)
            pageStmt = Statement(*conn,
                                 "SELECT " + columnList + " FROM " + quotedTable +
                                     " WHERE rowid >= ?1 ORDER BY rowid LIMIT ?2",
                                 "reading the table " + quotedTable);
        pageStmt.BindInt(1, from);
        pageStmt.BindInt(2, kPageRows);
        BindPage(pageStmt);
        try {
            Row row;
            // Rows in rising rowid order from `from` on: a damaged b-tree page can answer
            // rows before `from` without an error, and a walk would then read the same page
            // again and again.
            int64_t floor = from;
            while (ReadRow(pageStmt, row)) {
                if (row.rowid < floor) throw detail::Damaged(*conn, "reading the table " + quotedTable, "rows out of order");
                floor = row.rowid == std::numeric_limits<int64_t>::max() ? row.rowid : row.rowid + 1;
                page.push_back(row);
            }
        } catch (...) {
            page.clear();
            cells.clear();
            text.clear();
            eof = true;
            pageStmt.Reset();
            throw;
        }
        pageStmt.Reset();  // releases the read lock between calls
        eof = page.empty();
        generation = conn->generation;
        firstPage = from == std::numeric_limits<int64_t>::min();
        seenChanges = conn->tableChanges[tableKey];
        if (firstPage) seenDataVersion = DataVersion();
    }

    // PRAGMA data_version: changes when another connection commits to the file.
    int64_t DataVersion() {
        if (!versionStmt) versionStmt = Statement(*conn, "PRAGMA data_version", "reading the file's version");
        int64_t v = -1;
        try {
            if (versionStmt.Step()) v = sqlite3_column_int64(versionStmt.get(), 0);
        } catch (...) {
            versionStmt.Reset();
            throw;
        }
        versionStmt.Reset();
        return v;
    }

    // Whether the cached first page still shows the table as it is.
    bool FirstPageValid() {
        return firstPage && generation == conn->generation &&
               seenChanges == conn->tableChanges[tableKey] && seenDataVersion == DataVersion();
    }

    // After a write through this recordset: other recordsets of the table read it again;
    // this one's cache is up to date when `cacheCurrent`.
    void Wrote(bool cacheCurrent) {
        const uint64_t n = ++conn->tableChanges[tableKey];
        if (cacheCurrent) seenChanges = n;
    }

    // After a rollback the cached rows may be stale: read again from the current row.
    void Revalidate() {
        if (generation == conn->generation || eof) {
            generation = conn->generation;
            return;
        }
        FetchFrom(page[pos].rowid);
    }

    void CancelBuffer() {
        mode = EditMode::None;
        buffer.clear();
        dirty.clear();
    }

    Row& Current() {
        if (eof)
            throw Error(errc::kNoCurrentRecord,
                        "There is no current row in the table " + QuoteIdent(info.name) +
                            " (the end of the table was reached, or it is empty).",
                        file());
        Row& row = page[pos];
        if (row.deleted)
            throw Error(errc::kRecordDeleted,
                        "The current row of the table " + QuoteIdent(info.name) +
                            " has been deleted.",
                        file());
        return row;
    }

    // Re-reads the current row from the file; false when it no longer exists.
    bool RefreshCurrent() {
        if (!rowStmt)
            rowStmt = Statement(*conn,
                                "SELECT " + columnList + " FROM " + quotedTable +
                                    " WHERE rowid = ?1",
                                "reading a row of the table " + quotedTable);
        Row& row = page[pos];
        const int64_t asked = row.rowid;
        rowStmt.BindInt(1, asked);
        BindPage(rowStmt);
        bool found = false;
        try {
            found = ReadRow(rowStmt, row);
            if (found && row.rowid != asked) {
                row.rowid = asked;
                throw detail::Damaged(*conn, "reading a row of the table " + quotedTable, "another row answered");
            }
        } catch (...) {
            rowStmt.Reset();
            throw;
        }
        rowStmt.Reset();
        if (!found) row.deleted = true;
        CompactIfLarge();
        return found;
    }

    Statement& WriteStatement(const std::string& sql, const std::string& action) {
        auto it = writeStmts.find(sql);
        if (it == writeStmts.end()) it = writeStmts.emplace(sql, Statement(*conn, sql, action)).first;
        return it->second;
    }

    void RunWrite(Statement& s) {
        try {
            s.Step();
        } catch (...) {
            s.Reset();
            throw;
        }
        s.Reset();
    }
};

Recordset::Recordset(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

const std::string& Recordset::TableName() const { return impl_->info.name; }

std::vector<std::string> Recordset::ColumnNames() const { return impl_->info.columns; }

bool Recordset::HasColumn(std::string_view column) const { return impl_->info.Find(column) >= 0; }

long Recordset::RecordCount() {
    Impl& m = *impl_;
    m.CheckUsable();
    if (!m.countStmt)
        m.countStmt = Statement(*m.conn, "SELECT count(*) FROM " + m.quotedTable,
                                "counting the rows of " + m.quotedTable);
    long n = 0;
    try {
        if (m.countStmt.Step()) n = static_cast<long>(sqlite3_column_int64(m.countStmt.get(), 0));
    } catch (...) {
        m.countStmt.Reset();
        throw;
    }
    m.countStmt.Reset();
    return n;
}

void Recordset::MoveFirst() {
    Impl& m = *impl_;
    m.CheckUsable();
    m.CancelBuffer();
    if (m.FirstPageValid()) {  // a walk from the first row again: no need to read it again
        m.pos = 0;
        m.eof = m.page.empty();
        return;
    }
    m.FetchFrom(std::numeric_limits<int64_t>::min());
}

void Recordset::MoveLast() {
    Impl& m = *impl_;
    m.CheckUsable();
    m.CancelBuffer();
    if (!m.lastStmt)
        m.lastStmt = Statement(*m.conn,
                               "SELECT " + m.columnList + " FROM " + m.quotedTable +
                                   " ORDER BY rowid DESC LIMIT 1",
                               "reading the table " + m.quotedTable);
    m.page.clear();
    m.cells.clear();
    m.text.clear();
    m.pos = 0;
    m.firstPage = false;
    m.BindPage(m.lastStmt);
    try {
        Impl::Row row;
        if (m.ReadRow(m.lastStmt, row)) m.page.push_back(row);
    } catch (...) {
        m.lastStmt.Reset();
        throw;
    }
    m.lastStmt.Reset();
    m.eof = m.page.empty();
    m.generation = m.conn->generation;
}

void Recordset::MoveNext() {
    Impl& m = *impl_;
    m.CheckUsable();
    if (m.eof)
        throw Error(errc::kNoCurrentRecord,
                    "MoveNext at the end of the table " + QuoteIdent(m.info.name) +
                        ": there is no next row.",
                    m.file());
    m.CancelBuffer();
    m.Revalidate();
    if (m.eof) return;
    if (m.pos + 1 < m.page.size()) {
        ++m.pos;
        return;
    }
    const Impl::Row& last = m.page.back();
    // A deleted row is gone from the file, so a row that now has its rowid is a new one.
    int64_t from = last.deleted ? last.rowid : last.rowid + 1;
    if (!last.deleted && last.rowid == std::numeric_limits<int64_t>::max()) {
        m.page.clear();
        m.eof = true;
        return;
    }
    m.FetchFrom(from);
}

bool Recordset::EOF_() const {
    const Impl& m = *impl_;
    m.CheckUsable();
    return m.eof;
}

std::optional<std::string> Recordset::Value(std::string_view column) {
    Impl& m = *impl_;
    if (const Impl::Cell* c = m.FastCell(column)) [[likely]]
        return Impl::CellValue(m.text, *c);
    return m.ReadSlow(column);
}

std::string Recordset::Text(std::string_view column) {
    Impl& m = *impl_;
    if (const Impl::Cell* c = m.FastCell(column)) [[likely]] {
        if (c->length == Impl::kNull) return std::string();
        return std::string(m.text.data() + c->start, c->length);
    }
    return m.ReadSlow(column).value_or(std::string());
}

double Recordset::Number(std::string_view column) { return rt::Val(Text(column)); }

void Recordset::Edit() {
    Impl& m = *impl_;
    m.CheckUsable();
    m.CancelBuffer();
    m.Revalidate();
    m.Current();
    if (!m.RefreshCurrent())
        throw Error(errc::kRecordDeleted,
                    "The current row of the table " + QuoteIdent(m.info.name) +
                        " no longer exists; it was deleted.",
                    m.file());
    m.buffer.resize(m.info.columns.size());
    for (size_t i = 0; i < m.buffer.size(); ++i) m.buffer[i] = m.CellValue(m.page[m.pos], i);
    m.dirty.assign(m.buffer.size(), 0);
    m.mode = EditMode::Edit;
}

void Recordset::AddNew() {
    Impl& m = *impl_;
    m.CheckUsable();
    m.CancelBuffer();
    m.buffer.assign(m.info.columns.size(), std::nullopt);
    m.dirty.assign(m.buffer.size(), 0);
    m.mode = EditMode::AddNew;
}


void Recordset::Set(std::string_view column, const std::string& text) {
    Impl& m = *impl_;
    const size_t i = m.WritableColumn(column);
    if (m.info.kinds[i] == ColumnKind::Number) {
        // An empty text is no number either: the original refused it the same way.
        const bool blank = text.find_first_not_of(" \t") == std::string::npos;
        detail::ParsedNumber n;
        if (blank || !detail::ParseNumber(text, n))
            throw Error(errc::kConversion,
                        "The text \"" + text + "\" is not a number, and the column " +
                            QuoteIdent(m.info.columns[i]) + " of the table " +
                            QuoteIdent(m.info.name) + " holds numbers; nothing was written.",
                        m.file());
    }
    m.buffer[i] = text;
    m.dirty[i] = 1;
}

void Recordset::SetNull(std::string_view column) {
    Impl& m = *impl_;
    const size_t i = m.WritableColumn(column);
    m.buffer[i] = std::nullopt;
    m.dirty[i] = 1;
}

void Recordset::SetNumber(std::string_view column, double value) { Set(column, rt::CStr(value)); }

double Recordset::Add(std::string_view column, double n) {
    const double sum = Number(column) + n;
    SetNumber(column, sum);
    return sum;
}

void Recordset::Update() {
    Impl& m = *impl_;
    m.CheckUsable();
    if (m.mode == EditMode::None)
        throw Error(errc::kUpdateWithoutEdit,
                    "Update of the table " + QuoteIdent(m.info.name) +
                        " without Edit or AddNew first.",
                    m.file());
    std::vector<size_t> changed;
    for (size_t i = 0; i < m.dirty.size(); ++i)
        if (m.dirty[i]) changed.push_back(i);

    if (m.mode == EditMode::Edit) {
        if (changed.empty()) {
            m.CancelBuffer();
            return;
        }
        std::string sql = "UPDATE " + m.quotedTable + " SET ";
        for (size_t k = 0; k < changed.size(); ++k) {
            if (k) sql += ", ";
            sql += QuoteIdent(m.info.columns[changed[k]]) + " = ?" + std::to_string(k + 1);
        }
        sql += " WHERE rowid = ?" + std::to_string(changed.size() + 1);
        Statement& s = m.WriteStatement(sql, "changing a row of the table " + m.quotedTable);
        for (size_t k = 0; k < changed.size(); ++k)
            detail::BindForColumn(*m.conn, s, static_cast<int>(k) + 1, m.info.kinds[changed[k]],
                                  m.buffer[changed[k]], m.info.name, m.info.columns[changed[k]]);
        s.BindInt(static_cast<int>(changed.size()) + 1, m.page[m.pos].rowid);
        m.RunWrite(s);
        if (sqlite3_changes(m.conn->db) == 0) {
            m.page[m.pos].deleted = true;
            m.CancelBuffer();
            throw Error(errc::kRecordDeleted,
                        "The row being changed in the table " + QuoteIdent(m.info.name) +
                            " was deleted meanwhile; the change was not written.",
                        m.file());
        }
        m.CancelBuffer();
        m.RefreshCurrent();  // the stored form of each value ("05" in a number column is 5)
        m.Wrote(true);
        return;
    }

    // AddNew
    std::string sql = "INSERT INTO " + m.quotedTable;
    if (changed.empty()) {
        sql += " DEFAULT VALUES";
    } else {
        sql += " (";
        for (size_t k = 0; k < changed.size(); ++k) {
            if (k) sql += ", ";
            sql += QuoteIdent(m.info.columns[changed[k]]);
        }
        sql += ") VALUES (";
        for (size_t k = 0; k < changed.size(); ++k) {
            if (k) sql += ", ";
            sql += "?" + std::to_string(k + 1);
        }
        sql += ")";
    }
    Statement& s = m.WriteStatement(sql, "adding a row to the table " + m.quotedTable);
    for (size_t k = 0; k < changed.size(); ++k)
        detail::BindForColumn(*m.conn, s, static_cast<int>(k) + 1, m.info.kinds[changed[k]],
                              m.buffer[changed[k]], m.info.name, m.info.columns[changed[k]]);
    m.RunWrite(s);
    const int64_t newRowid = sqlite3_last_insert_rowid(m.conn->db);
    m.CancelBuffer();
    m.Wrote(false);  // the cached first page may end where the new row now follows
    // The new row lies at the end of the table; rows cached beyond the current one are
    // dropped when it could fall among them, so MoveNext reads it in its place.
    if (!m.eof && newRowid <= m.page.back().rowid) m.page.resize(m.pos + 1);
}

void Recordset::CancelUpdate() {
    Impl& m = *impl_;
    m.CheckUsable();
    m.CancelBuffer();
}

Recordset::EditMode Recordset::GetEditMode() const { return impl_->mode; }

void Recordset::Delete() {
    Impl& m = *impl_;
    m.CheckUsable();
    m.CancelBuffer();
    m.Revalidate();
    Impl::Row& row = m.Current();
    if (!m.deleteStmt)
        m.deleteStmt = Statement(*m.conn, "DELETE FROM " + m.quotedTable + " WHERE rowid = ?1",
                                 "deleting a row of the table " + m.quotedTable);
    m.deleteStmt.BindInt(1, row.rowid);
    m.RunWrite(m.deleteStmt);
    const bool existed = sqlite3_changes(m.conn->db) > 0;
    row.deleted = true;
    m.Wrote(false);  // the page now holds a deleted row: read it again from the first row
    if (!existed)
        throw Error(errc::kRecordDeleted,
                    "The current row of the table " + QuoteIdent(m.info.name) +
                        " had already been deleted.",
                    m.file());
}

void Recordset::Close() {
    if (!impl_) return;
    Impl& m = *impl_;
    m.pageStmt = Statement();
    m.rowStmt = Statement();
    m.lastStmt = Statement();
    m.countStmt = Statement();
    m.deleteStmt = Statement();
    m.versionStmt = Statement();
    m.writeStmts.clear();
    m.page.clear();
    m.cells.clear();
    m.text.clear();
    m.CancelBuffer();
    m.eof = true;
    m.closed = true;
}

Recordset Recordset::Open(std::shared_ptr<detail::Connection> conn, std::string_view table) {
    auto m = std::make_unique<Impl>();
    m->conn = std::move(conn);
    m->info = detail::ReadTableInfo(*m->conn, table);
    m->quotedTable = QuoteIdent(m->info.name);
    m->tableKey = rt::UCase(m->info.name);
    if (!m->conn->rowFunction) {
        const int rc = sqlite3_create_function_v2(m->conn->db, kRowFunction, -1,
                                                  SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr,
                                                  &Impl::RowFunction, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) detail::ThrowEngine(*m->conn, rc, "reading the table " + m->quotedTable);
        m->conn->rowFunction = true;
    }
    // The page and the group's first index take two of a call's arguments.
    const int argLimit = sqlite3_limit(m->conn->db, SQLITE_LIMIT_FUNCTION_ARG, -1);
    const size_t group = argLimit > 2 ? static_cast<size_t>(argLimit - 2) : 1;
    m->columnList = "rowid";
    const std::vector<std::string>& columns = m->info.columns;
    for (size_t first = 0; first < columns.size(); first += group) {
        m->columnList += std::string(", ") + kRowFunction + "(?" + std::to_string(kPageParam) +
                         ", " + std::to_string(first);
        for (size_t i = first; i < columns.size() && i < first + group; ++i)
            m->columnList += ", " + QuoteIdent(columns[i]);
        m->columnList += ")";
    }
    m->FetchFrom(std::numeric_limits<int64_t>::min());
    return Recordset(std::move(m));
}

}  // namespace data
