#include "platform/data/connection.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/runtime/basic.h"

namespace data::detail {

// ---- Connection ----------------------------------------------------------------------

Connection::~Connection() { Close(); }

void Connection::CheckOpen() const {
    if (closed || db == nullptr)
        throw Error(errc::kClosed, "The data file has been closed; open it again to use it.",
                    fileName);
}

void Connection::Close() noexcept {
    if (db == nullptr) return;
    if (sqlite3_get_autocommit(db) == 0) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        ++generation;
    }
    txDepth = 0;
    tablesStmt = Statement();
    // close_v2: statements still held by recordsets keep the connection as a zombie until
    // they are finalized; the `closed` flag stops every further use.
    sqlite3_close_v2(db);
    db = nullptr;
    closed = true;
}

// ---- Errors --------------------------------------------------------------------------

namespace {
constexpr std::string_view kDamaged = "The file is damaged: its contents are not a complete league data file.";
}  // namespace

std::string ReadOnlyCause(const Connection& c) {
    std::error_code ec;
    const std::string folder = std::filesystem::absolute(c.fileName, ec).parent_path().string();
    // Flagged when the file was opened, or, when the engine finds it out later, as it is now.
    bool fileReadOnly = c.readOnly && !c.folderReadOnly, folderReadOnly = c.folderReadOnly;
    if (!c.readOnly) {
        fileReadOnly = ::access(c.fileName.c_str(), W_OK) != 0;
        folderReadOnly = !fileReadOnly && !ec && ::access(folder.c_str(), W_OK) != 0;
    }
    if (folderReadOnly && !ec)
        return "The folder " + folder + " of the file cannot be written (a change is first kept there)";
    if (fileReadOnly) return "The file is read-only";
    return "The file cannot be written";
}

Error EngineError(const Connection& c, int rc, std::string_view action) {
    const int primary = rc & 0xff;
    std::string detail = c.db ? sqlite3_errmsg(c.db) : sqlite3_errstr(rc);
    int number = errc::kGeneric;
    std::string problem;
    switch (primary) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        number = errc::kLocked;
        problem = "The file is locked by another program or another open window, and the "
                  "lock was not released in time; this change was not made. Close the file "
                  "there and try again.";
        break;
    case SQLITE_READONLY:
        number = errc::kReadOnly;
        problem = ReadOnlyCause(c) + ", so the file cannot be changed; nothing was written.";
        break;
    case SQLITE_FULL:
        number = errc::kDiskFull;
        problem = "There is not enough space on the disk; the change was not written.";
        break;
    case SQLITE_CORRUPT:
        number = errc::kCorrupt;
        problem = kDamaged;
        break;
    case SQLITE_NOTADB:
        number = errc::kNotADatabase;
        problem = "The file is not a Rinkora league data file.";
        break;
    case SQLITE_IOERR:
        number = errc::kIoError;
        problem = "A disk error occurred.";
        break;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        number = errc::kCannotOpen;
        problem = "The file cannot be opened (no permission, or it is not a plain file).";
        break;
    case SQLITE_NOMEM:
        problem = "There is not enough memory.";
        break;
    default:
        if (detail.find("no such table") != std::string::npos) {
            number = errc::kTableNotFound;
            problem = "A table is missing from the file.";
        } else if (detail.find("no such column") != std::string::npos) {
            number = errc::kColumnNotFound;
            problem = "A column is missing from a table of the file.";
        } else if (detail.find("already exists") != std::string::npos) {
            number = errc::kTableExists;
            problem = "The table already exists.";
        } else if (detail.find("syntax error") != std::string::npos ||
                   detail.find("incomplete input") != std::string::npos) {
            number = errc::kSyntax;
            problem = "The statement cannot be run.";
        } else {
            problem = "The database engine reported an error.";
        }
    }
    std::string description = problem + " (" + std::string(action) + ": " + detail + ")";
    return Error(number, std::move(description), c.fileName, rc);
}

void ThrowEngine(const Connection& c, int rc, std::string_view action) {
    throw EngineError(c, rc, action);
}

Error Damaged(const Connection& c, std::string_view action, std::string_view what) {
    return Error(errc::kCorrupt, std::string(kDamaged) + " (" + std::string(action) + ": " + std::string(what) + ")",
                 c.fileName, SQLITE_CORRUPT);
}

// ---- Statement -----------------------------------------------------------------------

Statement::Statement(const Connection& c, std::string_view sql, std::string_view action)
    : conn_(&c), action_(action) {
    c.CheckOpen();
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(c.db, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        ThrowEngine(c, rc, action);
    }
    if (stmt_ == nullptr)
        throw Error(errc::kSyntax, "The statement is empty (" + std::string(action) + ").",
                    c.fileName);
    // A second statement after the first is never run: one call, one statement.
    if (tail != nullptr) {
        for (const char* p = tail; p < sql.data() + sql.size(); ++p) {
            if (!std::isspace(static_cast<unsigned char>(*p)) && *p != ';') {
                sqlite3_finalize(stmt_);
                stmt_ = nullptr;
                throw Error(errc::kSyntax,
                            "Only one statement can be run at a time (" + std::string(action) +
                                ").",
                            c.fileName);
            }
        }
    }
}

Statement::Statement(Statement&& o) noexcept
    : conn_(o.conn_), stmt_(o.stmt_), action_(std::move(o.action_)) {
    o.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        sqlite3_finalize(stmt_);
        conn_ = o.conn_;
        stmt_ = o.stmt_;
        action_ = std::move(o.action_);
        o.stmt_ = nullptr;
    }
    return *this;
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

bool Statement::Step() {
    conn_->CheckOpen();
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Error e = EngineError(*conn_, rc, action_);
    sqlite3_reset(stmt_);
    throw e;
}

void Statement::Reset() noexcept {
    if (stmt_ == nullptr) return;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

void Statement::BindInt(int index, int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
void Statement::BindNull(int index) { sqlite3_bind_null(stmt_, index); }
void Statement::BindDouble(int index, double value) { sqlite3_bind_double(stmt_, index, value); }
void Statement::BindText(int index, std::string_view text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Exec(const Connection& c, std::string_view sql, std::string_view action) {
    Statement s(c, sql, action);
    while (s.Step()) {
    }
}

// ---- Names ---------------------------------------------------------------------------

std::string QuoteIdent(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 2);
    out += '"';
    for (char ch : name) {
        if (ch == '"') out += '"';
        out += ch;
    }
    out += '"';
    return out;
}

ColumnKind KindFromDeclType(std::string_view declType) {
    // SQLite's own affinity rules, in its order.
    std::string t = rt::UCase(declType);
    if (t.find("INT") != std::string::npos) return ColumnKind::Number;
    if (t.find("CHAR") != std::string::npos || t.find("CLOB") != std::string::npos ||
        t.find("TEXT") != std::string::npos)
        return ColumnKind::Text;
    if (t.empty() || t.find("BLOB") != std::string::npos) return ColumnKind::Any;
    return ColumnKind::Number;  // REAL, FLOAT, DOUBLE, NUMERIC, DECIMAL, BOOLEAN, DATE ...
}

// ---- Values --------------------------------------------------------------------------

bool ParseNumber(std::string_view text, ParsedNumber& out) {
    size_t b = 0, e = text.size();
    auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);
    if (s.empty()) return false;

    // "&HFF", "&HFF&", "&O17": hexadecimal or octal integers, as the original's run time
    // converted them.
    if (s.size() >= 3 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        std::string_view digits = s.substr(2);
        if (!digits.empty() && digits.back() == '&') digits.remove_suffix(1);
        if (digits.empty() || digits.size() > 16) return false;
        uint64_t v = 0;
        for (char ch : digits) {
            int d;
            if (ch >= '0' && ch <= '9') d = ch - '0';
            else if (base == 16 && ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
            else if (base == 16 && ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
            else return false;
            if (d >= base) return false;
            v = v * base + static_cast<uint64_t>(d);
        }
        out.isInteger = true;
        out.integer = static_cast<int64_t>(v);
        out.real = static_cast<double>(out.integer);
        return true;
    }

    size_t i = 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
    size_t intDigits = 0, fracDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++intDigits;
    bool hasPoint = false, hasExp = false;
    if (i < s.size() && s[i] == '.') {
        hasPoint = true;
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++fracDigits;
    }
    if (intDigits + fracDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        hasExp = true;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;

    std::string copy(s);
    if (!hasPoint && !hasExp && intDigits <= 18) {
        int64_t v = 0;
        size_t j = (copy[0] == '+' || copy[0] == '-') ? 1 : 0;
        for (; j < copy.size(); ++j) v = v * 10 + (copy[j] - '0');
        out.isInteger = true;
        out.integer = negative ? -v : v;
        out.real = static_cast<double>(out.integer);
        return true;
    }
    // Val gives the nearest Double as strtod would in the "C" locale, whatever locale the
    // desktop set, and refuses one too large for a Double.
    double d;
    try {
        d = rt::Val(s);
    } catch (const std::overflow_error&) {
        return false;
    }
    out.isInteger = false;
    out.real = d;
    return true;
}

bool AppendColumnText(sqlite3_stmt* stmt, int col, TextBuffer& out, double& number, bool& isNumber) {
    isNumber = false;
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, col);
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.Append(buf, static_cast<size_t>(r.ptr - buf));
        number = static_cast<double>(v);
        isNumber = true;
        return true;
    }
    case SQLITE_FLOAT: {
        number = sqlite3_column_double(stmt, col);
        isNumber = true;
        const std::string s = rt::CStr(number);
        out.Append(s.data(), s.size());
        return true;
    }
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        if (p) out.Append(p, static_cast<size_t>(sqlite3_column_bytes(stmt, col)));
        return true;
    }
    }
}

std::optional<std::string> ColumnValue(sqlite3_stmt* stmt, int col) {
    TextBuffer text;
    double number = 0;
    bool isNumber = false;
    if (!AppendColumnText(stmt, col, text, number, isNumber)) return std::nullopt;
    return text.size() ? std::string(text.data(), text.size()) : std::string();
}

bool AppendValueText(sqlite3_value* v, TextBuffer& out) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        if (p) out.Append(p, static_cast<size_t>(sqlite3_value_bytes(v)));
        return true;
    }
    case SQLITE_INTEGER: {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, sqlite3_value_int64(v));
        out.Append(buf, static_cast<size_t>(r.ptr - buf));
        return true;
    }
    case SQLITE_FLOAT: {
        const std::string s = rt::CStr(sqlite3_value_double(v));
        out.Append(s.data(), s.size());
        return true;
    }
    default:  // SQLITE_NULL
        return false;
    }
}

void BindForColumn(const Connection& c, Statement& s, int index, ColumnKind kind,
                   const std::optional<std::string>& text, std::string_view table,
                   std::string_view column) {
    if (!text) {
        s.BindNull(index);
        return;
    }
    if (kind == ColumnKind::Any) {
        // An untyped column (the team key): a whole number in its plain form is stored as
        // that number, anything else as the text it is, so "012" keeps its zero.
        const std::string& t = *text;
        size_t d = (!t.empty() && t[0] == '-') ? 1 : 0;
        bool plain = t.size() > d && t.size() - d <= 18 && (t[d] != '0' || t.size() == d + 1);
        for (size_t i = d; plain && i < t.size(); ++i) plain = t[i] >= '0' && t[i] <= '9';
        if (plain && t != "-0") s.BindInt(index, std::stoll(t));
        else s.BindText(index, t);
        return;
    }
    if (kind != ColumnKind::Number) {
        s.BindText(index, *text);
        return;
    }
    // A number column takes numbers only: an empty text is no number either, and storing
    // it as Null would hand a later reader a Null where it expects a figure.
    ParsedNumber n;
    const bool blank = text->find_first_not_of(" \t") == std::string::npos;
    if (blank || !ParseNumber(*text, n))
        throw Error(errc::kConversion,
                    "The text \"" + *text + "\" is not a number, and the column " +
                        QuoteIdent(column) + " of the table " + QuoteIdent(table) +
                        " holds numbers; nothing was written.",
                    c.fileName);
    if (n.isInteger)
        s.BindInt(index, n.integer);
    else if (n.real == std::floor(n.real) && std::fabs(n.real) < 9.0e15)
        s.BindInt(index, static_cast<int64_t>(n.real));
    else
        s.BindDouble(index, n.real);
}

// ---- Tables --------------------------------------------------------------------------

int TableInfo::Find(std::string_view column) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (rt::EqualsNoCase(columns[i], column)) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> ListTables(const Connection& c) {
    Statement& s = c.tablesStmt;
    if (!s)
        s = Statement(c,
                      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                      "'sqlite\\_%' ESCAPE '\\' ORDER BY rowid",
                      "listing the tables");
    std::vector<std::string> names;
    try {
        while (s.Step()) names.push_back(ColumnValue(s.get(), 0).value_or(""));
    } catch (...) {
        s.Reset();
        throw;
    }
    s.Reset();
    return names;
}

std::string StoredTableName(const Connection& c, std::string_view table) {
    for (const std::string& name : ListTables(c))
        if (rt::EqualsNoCase(name, table)) return name;
    throw Error(errc::kTableNotFound, "The table " + QuoteIdent(table) + " does not exist in this file.",
                c.fileName);
}

TableInfo ReadTableInfo(const Connection& c, std::string_view table) {
    TableInfo info;
    info.name = StoredTableName(c, table);
    // The stored name, quoted: no text of the caller enters the SQL. The pragma itself costs
    // much less than the table-valued pragma_table_info, which runs it inside.
    const std::string quoted = QuoteIdent(info.name);
    Statement s(c, "PRAGMA main.table_info(" + quoted + ")", "reading the columns of " + quoted);
    while (s.Step()) {
        info.columns.push_back(ColumnValue(s.get(), 1).value_or(""));
        info.declTypes.push_back(ColumnValue(s.get(), 2).value_or(""));
        info.kinds.push_back(KindFromDeclType(info.declTypes.back()));
    }
    return info;
}

}  // namespace data::detail
