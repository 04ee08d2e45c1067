#pragma once
// Internal to the data layer: the SQLite connection shared by a Database, its recordsets
// and its transactions; statements; identifier quoting; the conversions between SQLite
// values and the texts the program reads and writes. Nothing outside src/platform/data
// includes this file.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/error.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace data::detail {

struct Connection;

// A prepared statement, finalized on destruction.
class Statement {
public:
    Statement() = default;
    Statement(const Connection& c, std::string_view sql, std::string_view action);
    Statement(Statement&& o) noexcept;
    Statement& operator=(Statement&& o) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }
    // Steps once: true for a row, false when done; throws Error on failure.
    bool Step();
    // Resets (releasing the read lock it held) and clears the bindings.
    void Reset() noexcept;
    void BindInt(int index, int64_t value);
    void BindNull(int index);
    void BindText(int index, std::string_view text);
    void BindDouble(int index, double value);

private:
    const Connection* conn_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::string action_;
};

// One open SQLite connection. Shared (std::shared_ptr) by the Database that opened it and
// by every Recordset and Transaction made from it, so that none of them dangles when the
// Database object is moved or closed first.
struct Connection {
    sqlite3* db = nullptr;
    std::string fileName;  // as the caller named it; used in messages
    bool readOnly = false;
    bool folderReadOnly = false;  // read-only because the file's folder cannot be written
    bool closed = false;
    // Raised on every rollback: recordsets re-read their cached rows when it changes.
    uint64_t generation = 0;
    // Open transaction scopes (0: none; 1: BEGIN; more: savepoints inside it).
    int txDepth = 0;
    // Writes made through this connection, by table (upper-case name): a recordset keeps its
    // cached first page across MoveFirst only while nothing else changed its table.
    std::unordered_map<std::string, uint64_t> tableChanges;
    // Whether the SQL function through which recordsets read their rows is defined.
    bool rowFunction = false;
    // The statement of ListTables, prepared at its first use: nearly every step asks for the
    // tables. Each run reads the schema as it is then, and SQLite prepares the statement
    // again by itself when the schema has changed.
    mutable Statement tablesStmt;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // Throws Error kClosed when the Database was closed.
    void CheckOpen() const;
    // Closes the SQLite connection (rolling back an open transaction); idempotent.
    void Close() noexcept;
};

// Why the file cannot be written, as the start of a sentence: "The file is read-only" or
// "The folder ... of the file cannot be written" (SQLite writes its journal there).
std::string ReadOnlyCause(const Connection& c);

// The data::Error for a failed SQLite call: the number and a clear description chosen from
// the result code, with `action` ("reading table SKATERS") saying what was being done.
Error EngineError(const Connection& c, int rc, std::string_view action);
[[noreturn]] void ThrowEngine(const Connection& c, int rc, std::string_view action);
// The error of a damaged file that the layer finds itself (SQLite answered without an error,
// but with what no whole file holds): the same number and words as SQLite's own report of
// damage, `what` saying what was seen.
Error Damaged(const Connection& c, std::string_view action, std::string_view what);

// Runs one statement without results (BEGIN, COMMIT, PRAGMA ...); throws Error.
void Exec(const Connection& c, std::string_view sql, std::string_view action);

// What Database::Execute runs for kResultsCreateStatement: the same statement in SQLite's
// terms (the Jet counter an INTEGER PRIMARY KEY the engine numbers; Text (20) kept as the
// declared type).
inline constexpr std::string_view kResultsCreateSqlite =
    "CREATE TABLE RESULTS (NameID INTEGER CONSTRAINT PrimaryKey PRIMARY KEY, ID Text (20), "
    "OPP Text (20), WONLOSS Text (20), SCORE Text (20))";

// "TEAM INFO" -> "\"TEAM INFO\"" (inner quotes doubled).
std::string QuoteIdent(std::string_view name);

// How a column's values are written.
enum class ColumnKind {
    Number,  // declared INTEGER, NUMERIC, REAL ...: the text is read as a number
    Text,    // declared TEXT, CHAR ...: the text is stored as it is
    Any,     // no declared type: the text is stored as it is
};
ColumnKind KindFromDeclType(std::string_view declType);

// Reads a number from a whole text: blanks around it allowed, an optional sign, digits with
// an optional decimal point and exponent, or "&H"/"&O" with hexadecimal/octal digits.
// Returns false when the text is not such a number.
struct ParsedNumber {
    bool isInteger = false;
    int64_t integer = 0;
    double real = 0;
};
bool ParseNumber(std::string_view text, ParsedNumber& out);

// The value of result column `col` of the current row as the program reads it: an integer
// in decimal ("12"), a real number in its shortest form of up to 15 digits ("0.29"), a
// text as it is; std::nullopt for Null.
std::optional<std::string> ColumnValue(sqlite3_stmt* stmt, int col);
class TextBuffer;
// Appends the same text of result column `col` to `out`; false (nothing appended) for Null.
// A stored number also gives its value in `number`, and sets `isNumber`.
bool AppendColumnText(sqlite3_stmt* stmt, int col, TextBuffer& out, double& number, bool& isNumber);
// Texts laid end to end (a recordset's page). Plainer than std::string's append, which
// costs more than the copy itself for the many short values of a page.
class TextBuffer {
public:
    size_t size() const { return size_; }
    const char* data() const { return bytes_.data(); }
    void clear() { size_ = 0; }
    void Append(const char* p, size_t n) {
        if (bytes_.size() - size_ < n) bytes_.resize(std::max(2 * bytes_.size(), size_ + n));
        if (n != 0) std::memcpy(bytes_.data() + size_, p, n);
        size_ += n;
    }
    // The texts, handed over; the buffer is empty afterwards.
    std::vector<char> take() {
        bytes_.resize(size_);
        size_ = 0;
        return std::move(bytes_);
    }
    void swap(TextBuffer& o) noexcept {
        bytes_.swap(o.bytes_);
        std::swap(size_, o.size_);
    }

private:
    std::vector<char> bytes_;  // its size is the capacity
    size_t size_ = 0;
};
// Appends the same text of a value to `out`; false (nothing appended) for Null.
bool AppendValueText(sqlite3_value* value, TextBuffer& out);

// Binds `text` as the value of a column of kind `kind` (see Recordset::Set). Throws Error
// kConversion, naming the column and table, for a text that is no number in a Number column.
void BindForColumn(const Connection& c, Statement& s, int index, ColumnKind kind,
                   const std::optional<std::string>& text, std::string_view table,
                   std::string_view column);

// A table's name as stored in the file and its columns in physical order.
struct TableInfo {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::string> declTypes;
    std::vector<ColumnKind> kinds;
    // Index of a column by name, ignoring case; -1 when absent.
    int Find(std::string_view column) const;
};
// The table whose name equals `table` ignoring case; throws Error kTableNotFound.
TableInfo ReadTableInfo(const Connection& c, std::string_view table);
// That table's name as stored in the file; throws Error kTableNotFound.
std::string StoredTableName(const Connection& c, std::string_view table);
// Every user table of the file, in creation order.
std::vector<std::string> ListTables(const Connection& c);

}  // namespace data::detail
