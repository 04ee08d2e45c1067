#include "platform/data/database.h"
#include "platform/runtime/basic.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/data/connection.h"
#include "platform/data/schema.h"

namespace data {

using detail::Connection;
using rt::EqualsNoCase;
using detail::QuoteIdent;
using detail::Statement;

namespace {

const std::string kNoName;

uint32_t BigEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// The first 100 bytes of a file (its header when it is a database) and its length.
struct Header {
    unsigned char bytes[100] = {};
    size_t got = 0;
    unsigned long long size = 0;
};

Header ReadHeader(const std::string& fileName, unsigned long long size) {
    Header h;
    h.size = size;
    int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        throw Error(errc::kCannotOpen,
                    std::string("The file cannot be read: ") + std::strerror(err) + ".", fileName);
    }
    while (h.got < sizeof h.bytes) {
        ssize_t n = ::read(fd, h.bytes + h.got, sizeof h.bytes - h.got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        h.got += static_cast<size_t>(n);
    }
    ::close(fd);
    return h;
}

Error Truncated(const std::string& fileName, unsigned long long size) {
    return Error(errc::kCorrupt,
                 "The file is truncated: only " + std::to_string(size) +
                     " bytes of a data file are left.",
                 fileName);
}

// The checks made before SQLite sees the file, so that a file that is not a data file is
// reported clearly and is never touched (SQLite would take an empty file for a new
// database). They look only at what no interrupted save can leave behind: a save writes the
// header whole, so a crash never turns a data file into one of these. Returns whether the
// file is to be opened for reading only, and why.
struct Access {
    bool readOnly = false, folderReadOnly = false;
};
Access CheckBeforeOpening(const std::string& fileName) {
    if (fileName.empty()) throw Error(errc::kFileNotFound, "No file name was given.", fileName);
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) {
            std::error_code ec;
            std::string where = std::filesystem::absolute(fileName, ec).string();
            throw Error(errc::kFileNotFound,
                        "The file does not exist" + (ec ? std::string() : " (looked for " + where + ")") +
                            ".",
                        fileName);
        }
        throw Error(errc::kCannotOpen,
                    std::string("The file cannot be reached: ") + std::strerror(err) + ".", fileName);
    }
    if (S_ISDIR(st.st_mode))
        throw Error(errc::kCannotOpen, "This is a folder, not a data file.", fileName);
    if (!S_ISREG(st.st_mode))
        throw Error(errc::kCannotOpen, "This is not a plain file, so it is no data file.", fileName);

    const Header h = ReadHeader(fileName, static_cast<unsigned long long>(st.st_size));
    if (h.size == 0)
        throw Error(errc::kCorrupt, "The file is empty (0 bytes): it holds no league.", fileName);
    if (h.got >= 19 && (std::memcmp(h.bytes + 4, "Standard Jet DB", 15) == 0 ||
                        std::memcmp(h.bytes + 4, "Standard ACE DB", 15) == 0))
        throw Error(errc::kNotADatabase,
                    "This is a Microsoft Access (Jet) database, the format of the original "
                    "program. Rinkora reads league data files in its own format (SQLite); the "
                    "league has to be converted first. The file was not changed.",
                    fileName);
    static const char kMagic[] = "SQLite format 3";  // 16 bytes with its terminating zero
    const bool magic = h.got >= 16 && std::memcmp(h.bytes, kMagic, 16) == 0;
    if (!magic) {
        if (h.got > 0 && h.got < 16 && std::memcmp(h.bytes, kMagic, h.got) == 0)
            throw Truncated(fileName, h.size);
        throw Error(errc::kNotADatabase,
                    "This is not a league data file: its contents are not a database that "
                    "Rinkora can read. The file was not changed.",
                    fileName);
    }
    if (h.got < 100) throw Truncated(fileName, h.size);

    // Read-only: no write permission bit at all (as the read-only attribute the original
    // knew, which binds every user), or no write access for this user, or a folder where
    // the journal cannot be written.
    Access a;
    a.readOnly = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(fileName.c_str(), W_OK) != 0;
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::absolute(fileName, ec).parent_path();
    if (!a.readOnly && !ec && ::access(dir.c_str(), W_OK) != 0) a.readOnly = a.folderReadOnly = true;
    return a;
}

// The header's page size and page count against the file's length. Made only once SQLite
// has read the file: a save killed half-way leaves a header that promises pages not yet
// written, and a journal from which SQLite puts the file back on its first read. Before
// that the file looks truncated although nothing of it is lost.
std::optional<Error> LengthProblem(const std::string& fileName) {
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0) return std::nullopt;  // SQLite's own error stands
    const Header h = ReadHeader(fileName, static_cast<unsigned long long>(st.st_size));
    if (h.got < 100) return Truncated(fileName, h.size);
    uint32_t pageSize = BigEndian(h.bytes + 16, 2);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return Error(errc::kCorrupt, "The file is damaged: its header is not valid.", fileName);
    if (h.size % pageSize != 0)
        return Error(errc::kCorrupt,
                     "The file is truncated or damaged: its length (" + std::to_string(h.size) +
                         " bytes) is not a whole number of database pages.",
                     fileName);
    const uint32_t changeCounter = BigEndian(h.bytes + 24, 4);
    const uint32_t pages = BigEndian(h.bytes + 28, 4);
    const uint32_t validFor = BigEndian(h.bytes + 92, 4);
    if (pages != 0 && validFor == changeCounter &&
        h.size < static_cast<unsigned long long>(pages) * pageSize)
        return Error(errc::kCorrupt,
                     "The file is truncated: it holds " + std::to_string(h.size) + " bytes of the " +
                         std::to_string(static_cast<unsigned long long>(pages) * pageSize) +
                         " its contents need.",
                     fileName);
    return std::nullopt;
}

// Whether a rollback journal holds a save that SQLite plays back: it writes the journal's
// first bytes last, once the rest is on the disk, and ignores a journal that is empty or
// begins with a zero byte. A journal that cannot be read counts as holding one.
bool HoldsASave(const std::string& journal) {
    int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return true;
    unsigned char first = 0;
    ssize_t n;
    do n = ::read(fd, &first, 1);
    while (n < 0 && errno == EINTR);
    ::close(fd);
    return n < 0 || (n == 1 && first != 0);
}

// Whether a rollback journal lies beside the file: a change to it has been begun.
bool JournalBeside(const std::string& fileName) {
    struct stat st {};
    return ::lstat((fileName + "-journal").c_str(), &st) == 0;
}

// Whether another handle, in this process or another, holds the file's write lock; when that
// cannot be told, as though one did.
bool AnotherHandleWrites(const Connection& c) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(c.db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
        file->pMethods == nullptr)
        return true;
    int reserved = 0;
    return file->pMethods->xCheckReservedLock(file, &reserved) != SQLITE_OK || reserved != 0;
}

// Blanks folded to one, letters in upper case, a final ";" dropped.
std::string NormalizeStatement(std::string_view s) {
    std::string out;
    bool blank = false;
    for (char ch : s) {
        if (std::isspace(static_cast<unsigned char>(ch))) {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += ch;
    }
    while (!out.empty() && (out.back() == ';' || out.back() == ' ')) out.pop_back();
    return rt::UCase(out);
}

}  // namespace

// ---- Opening and closing ----------------------------------------------------------------

Database::Database() = default;
Database::Database(std::shared_ptr<Connection> conn) : conn_(std::move(conn)) {}
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&& o) noexcept {
    if (this != &o) {
        if (conn_) conn_->Close();
        conn_ = std::move(o.conn_);
    }
    return *this;
}
Database::~Database() {
    if (conn_) conn_->Close();
}

Database Database::Open(const std::string& fileName, int busyTimeoutMs) {
    const Access access = CheckBeforeOpening(fileName);

    auto conn = std::make_shared<Connection>();
    conn->fileName = fileName;
    conn->readOnly = access.readOnly;
    conn->folderReadOnly = access.folderReadOnly;
    const int flags = (access.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(fileName.c_str(), &conn->db, flags, nullptr);
    if (rc != SQLITE_OK) {
        Error e = detail::EngineError(*conn, rc, "opening the file");
        conn->Close();
        throw e;
    }
    sqlite3_extended_result_codes(conn->db, 1);
    sqlite3_busy_timeout(conn->db, busyTimeoutMs < 0 ? 0 : busyTimeoutMs);
    std::optional<Error> problem;
    try {
        // Synchronous writes: a committed change is on the disk when the commit returns
        // (a connection setting; nothing is written to the file).
        detail::Exec(*conn, "PRAGMA synchronous = FULL", "opening the file");
        // The first read of the file's schema: this is where SQLite tells a database from
        // anything else, where another program's lock shows, and where a save that a crash
        // interrupted is rolled back from its journal. The length is compared with the
        // header inside the same read, so that no other handle's save is half-way through
        // the file meanwhile.
        detail::Exec(*conn, "BEGIN", "opening the file");
        Statement s(*conn, "SELECT count(*) FROM sqlite_master", "opening the file");
        s.Step();
        problem = LengthProblem(fileName);
        s.Reset();
        detail::Exec(*conn, "COMMIT", "opening the file");
    } catch (const Error& e) {
        conn->Close();
        const int primary = e.engineCode & 0xff;
        const std::string cause = detail::ReadOnlyCause(*conn);
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            throw Error(errc::kFileInUse,
                        "The file is in use: another program or window holds it locked, and "
                        "it was not released in time. Close it there and try again.",
                        fileName, e.engineCode);
        if (e.engineCode == SQLITE_READONLY_ROLLBACK)
            throw Error(errc::kReadOnly,
                        "A save into this file was interrupted (the program or the computer "
                        "stopped), and the file has to be put back as it was before that save "
                        "before it can be read. " + cause + ", so this cannot be done: make " +
                            (conn->folderReadOnly ? "the folder" : "the file") +
                            " writable and open it again. The file was not changed.",
                        fileName, e.engineCode);
        if (auto damage = LengthProblem(fileName)) throw *damage;
        if (primary == SQLITE_NOTADB)
            throw Error(errc::kNotADatabase,
                        "This is not a league data file: its contents are not a database "
                        "that Rinkora can read. The file was not changed.",
                        fileName, e.engineCode);
        if (primary == SQLITE_CORRUPT)
            throw Error(errc::kCorrupt, "The file is damaged and cannot be read.", fileName,
                        e.engineCode);
        throw;
    }
    if (problem) {
        conn->Close();
        throw *problem;
    }
    return Database(std::move(conn));
}

bool Database::IsOpen() const { return conn_ && !conn_->closed; }
const std::string& Database::FileName() const { return conn_ ? conn_->fileName : kNoName; }
bool Database::IsReadOnly() const { return conn_ && conn_->readOnly; }

void Database::Close() {
    if (conn_) conn_->Close();
}

namespace {
const Connection& Live(const std::shared_ptr<Connection>& c) {
    if (!c)
        throw Error(errc::kClosed, "No data file is open.", "");
    c->CheckOpen();
    return *c;
}
}  // namespace

// ---- Tables -----------------------------------------------------------------------------

std::vector<std::string> Database::TableNames() const { return detail::ListTables(Live(conn_)); }

bool Database::TableExists(std::string_view table) const {
    for (const std::string& name : detail::ListTables(Live(conn_)))
        if (EqualsNoCase(name, table)) return true;
    return false;
}

std::vector<std::string> Database::ColumnNames(std::string_view table) const {
    return detail::ReadTableInfo(Live(conn_), table).columns;
}

bool Database::HasRows(std::string_view table) const {
    const Connection& c = Live(conn_);
    const std::string quoted = QuoteIdent(detail::StoredTableName(c, table));
    Statement s(c, "SELECT EXISTS (SELECT 1 FROM " + quoted + ")", "counting the rows of " + quoted);
    return s.Step() && sqlite3_column_int(s.get(), 0) != 0;
}

Recordset Database::OpenTable(const std::string& table) {
    Live(conn_);
    return Recordset::Open(conn_, table);
}

// ---- Statements -------------------------------------------------------------------------

void Database::Execute(std::string_view statement) {
    const Connection& c = Live(conn_);
    // Only the one statement the program runs is accepted, and what runs is the layer's own
    // text: nothing the caller writes reaches SQL.
    if (NormalizeStatement(statement) != NormalizeStatement(kResultsCreateStatement))
        throw Error(errc::kSyntax,
                    "The statement \"" + std::string(statement) +
                        "\" cannot be run on a data file (the only one that can is the creation "
                        "of the table RESULTS); nothing was changed.",
                    c.fileName);
    if (c.readOnly)
        throw Error(errc::kReadOnly,
                    detail::ReadOnlyCause(c) + ", so the table RESULTS cannot be created in the file; nothing "
                                               "was written.",
                    c.fileName);
    detail::Exec(c, detail::kResultsCreateSqlite, "creating the table RESULTS");
    ++conn_->generation;  // a changed structure: every recordset reads its rows again
}

namespace {

// Every row of the statement's result, with each column's number-or-text nature; `rows`
// is how many to make room for.
SortedResult ReadResult(const Connection& c, const std::string& sql, const std::string& action, long rows) {
    Statement s(c, sql, action);
    const int n = sqlite3_column_count(s.get());
    std::vector<std::string> columns;
    std::vector<int> declared;  // 1 numeric, 0 not, -1 unknown
    for (int k = 0; k < n; ++k) {
        columns.emplace_back(sqlite3_column_name(s.get(), k));
        const char* decl = sqlite3_column_decltype(s.get(), k);
        declared.push_back(decl ? (detail::KindFromDeclType(decl) == detail::ColumnKind::Number ? 1 : 0)
                                : -1);
    }
    std::vector<SortedResult::Cell> cells;
    cells.reserve(static_cast<size_t>(std::max(rows, 0L)) * static_cast<size_t>(n));
    detail::TextBuffer texts;
    std::vector<bool> allNumbers(static_cast<size_t>(n), true);
    try {
        while (s.Step()) {
            for (int k = 0; k < n; ++k) {
                SortedResult::Cell& cell = cells.emplace_back();
                const size_t start = texts.size();
                if (!detail::AppendColumnText(s.get(), k, texts, cell.number, cell.isNumber)) continue;
                if (texts.size() > UINT32_MAX)
                    throw Error(errc::kGeneric, "The statistics are too large to hold in memory.", c.fileName);
                cell.offset = static_cast<uint32_t>(start);
                cell.length = static_cast<int32_t>(texts.size() - start);
                if (!cell.isNumber) allNumbers[static_cast<size_t>(k)] = false;
            }
        }
    } catch (...) {
        s.Reset();
        throw;
    }
    s.Reset();
    std::vector<bool> numeric(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        numeric[static_cast<size_t>(k)] =
            declared[static_cast<size_t>(k)] == 1 ||
            (declared[static_cast<size_t>(k)] == -1 && allNumbers[static_cast<size_t>(k)]);
    return SortedResult(std::move(columns), std::move(numeric), std::move(cells), texts.take());
}

}  // namespace

SortedResult Database::Query(GridQuery query) {
    return Query(query, query == GridQuery::TeamStats ? "TEAMNAME" : "TEAM", SortOrder::Ascending);
}

SortedResult Database::Query(GridQuery query, std::string_view orderBy, SortOrder order) {
    const Connection& c = Live(conn_);
    const std::string_view table = GridQueryTable(query);
    // The order column must be one the schema knows for the table: a name from outside is
    // looked up, never copied into the statement.
    const TableDef* def = FindLeagueTable(table);
    const ColumnDef* known = def ? def->Find(orderBy) : nullptr;
    if (known == nullptr)
        throw Error(errc::kColumnNotFound,
                    "The statistics of " + QuoteIdent(table) + " cannot be ordered by " +
                        QuoteIdent(orderBy) + ": the table has no such column.",
                    c.fileName);
    detail::TableInfo info = detail::ReadTableInfo(c, table);
    const int k = info.Find(known->name);
    if (k < 0)
        throw Error(errc::kColumnNotFound,
                    "The table " + QuoteIdent(info.name) + " has no column " +
                        QuoteIdent(known->name) + ", by which the statistics are ordered.",
                    c.fileName);
    // Read in table order and put in order here, as a re-sort does: texts without regard to
    // case, as Jet compared them, and equal keys in table order. The engine's ORDER BY would
    // give the same order at the cost of copying every row once more through its sorter.
    const std::string& column = info.columns[static_cast<size_t>(k)];
    const std::string action = "reading " + QuoteIdent(info.name) + " in the order of " + QuoteIdent(column);
    long count = 0;
    {
        Statement n(c, "SELECT count(*) FROM " + QuoteIdent(info.name), action);
        if (n.Step()) count = static_cast<long>(sqlite3_column_int64(n.get(), 0));
        n.Reset();
    }
    SortedResult rows = ReadResult(c, "SELECT * FROM " + QuoteIdent(info.name) + " ORDER BY rowid", action, count);
    rows.order(static_cast<size_t>(rows.ColumnIndex(column)), order == SortOrder::Ascending);
    return rows;
}

// ---- Holding the file unchanged ---------------------------------------------------------

Database::Hold::Hold(std::shared_ptr<Connection> conn) : conn_(std::move(conn)) {}
Database::Hold::Hold(Hold&& o) noexcept : conn_(std::move(o.conn_)) {}
Database::Hold::~Hold() { Release(); }

void Database::Hold::Release() noexcept {
    if (!conn_) return;
    if (!conn_->closed && conn_->db && sqlite3_get_autocommit(conn_->db) == 0)
        sqlite3_exec(conn_->db, "ROLLBACK", nullptr, nullptr, nullptr);  // nothing was written
    conn_->txDepth = 0;
    conn_.reset();
}

Database::Hold Database::HoldUnchanged() {
    const Connection& c = Live(conn_);
    const std::string inUse =
        "The file is in use: another program or window is changing it, and the change did not end in time. "
        "Close it there and try again.";
    if (c.txDepth != 0) throw Error(errc::kFileInUse, inUse, c.fileName);
    // Another hold (another copy of the program copying the file) takes the write lock too,
    // but writes nothing: without a journal the lock shows no change.
    const std::string usedThere =
        "The file is in use: another program or window is using it, and did not let it go in time. Try again "
        "when it is done there, or close the file there.";
    // SQLite may have opened the file for reading only by itself (no write access).
    const bool writeLock = !(c.readOnly || sqlite3_db_readonly(c.db, "main") == 1);
    try {
        if (!writeLock) {
            // A read lock, held by the open read transaction until it ends.
            detail::Exec(c, "BEGIN", "holding the file");
            detail::Exec(c, "SELECT count(*) FROM sqlite_master", "holding the file");
        } else {
            detail::Exec(c, "BEGIN IMMEDIATE", "holding the file");
        }
    } catch (const Error& e) {
        if (sqlite3_get_autocommit(c.db) == 0) sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
        const int primary = e.engineCode & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            throw Error(errc::kFileInUse, JournalBeside(c.fileName) ? inUse : usedThere, c.fileName, e.engineCode);
        throw;
    }
    conn_->txDepth = 1;
    Hold hold(conn_);
    for (const std::string_view suffix : {"-journal", "-wal"}) {
        const std::string journal = c.fileName + std::string(suffix);
        struct stat st {};
        if (::lstat(journal.c_str(), &st) != 0) continue;
        // Under the write lock no other handle can be writing a journal, and one that holds
        // no save yet (a crash before its first sync leaves it so) is ignored by SQLite and
        // overwritten at the next write: it goes, so that it is not left without its file
        // either.
        const std::string name = std::filesystem::path(journal).filename().string();
        const bool noSave = suffix == "-journal" && S_ISREG(st.st_mode) && !HoldsASave(journal);
        if (writeLock && noSave && (::unlink(journal.c_str()) == 0 || errno == ENOENT)) continue;
        // Under a read lock, and with no other handle's write lock on the file, it is what a
        // save cut short left behind, which only a handle that may write the file can clear.
        if (!writeLock && noSave && !AnotherHandleWrites(c))
            throw Error(errc::kReadOnly,
                        "A save into this file was interrupted (the program or the computer stopped) before it "
                        "changed anything, and left its journal \"" + name + "\" beside the file, which has to be "
                        "removed before the file can be copied or given another name. " + detail::ReadOnlyCause(c) +
                            ", so this cannot be done: make " + (c.folderReadOnly ? "the folder" : "the file") +
                            " writable and try again. The file was not changed.",
                        c.fileName);
        throw Error(errc::kFileInUse,
                        "The file's journal \"" + name +
                            "\" lies beside it: another program is changing the file, or a change it made "
                            "could not be undone. Close the file there and try again. The file was not changed.",
                        c.fileName);
    }
    return hold;
}

bool Database::RemoveJournalWithoutFile(const std::string& fileName) {
    const std::string journal = fileName + "-journal";
    struct stat st {};
    if (::lstat(journal.c_str(), &st) != 0) return errno == ENOENT;
    struct stat file {};
    if (::lstat(fileName.c_str(), &file) == 0 || errno != ENOENT) return false;
    if (!S_ISREG(st.st_mode) || HoldsASave(journal)) return false;
    return ::unlink(journal.c_str()) == 0 || errno == ENOENT;
}

// ---- Transactions -----------------------------------------------------------------------

Database::Transaction::Transaction(std::shared_ptr<Connection> conn, int depth)
    : conn_(std::move(conn)), depth_(depth), active_(true) {}

Database::Transaction::Transaction(Transaction&& o) noexcept
    : conn_(std::move(o.conn_)), depth_(o.depth_), active_(o.active_) {
    o.active_ = false;
}

Database::Transaction::~Transaction() {
    try {
        Rollback();
    } catch (...) {
        // A destructor never throws; the engine rolls an unfinished transaction back at the
        // latest when the connection closes (or, after a crash, when the file next opens).
    }
}

Database::Transaction Database::BeginTransaction() {
    const Connection& c = Live(conn_);
    if (c.readOnly)
        throw Error(errc::kReadOnly,
                    detail::ReadOnlyCause(c) + ", so nothing can be written to the file; the change was not made.",
                    c.fileName);
    const int depth = conn_->txDepth;
    if (depth == 0)
        detail::Exec(c, "BEGIN IMMEDIATE", "starting a transaction");
    else
        detail::Exec(c, "SAVEPOINT rk_scope_" + std::to_string(depth), "starting a transaction");
    conn_->txDepth = depth + 1;
    return Transaction(conn_, depth + 1);
}

void Database::Transaction::Commit() {
    if (!active_ || !conn_)
        throw Error(errc::kGeneric, "The transaction was already committed or rolled back.",
                    conn_ ? conn_->fileName : "");
    Connection& c = *conn_;
    c.CheckOpen();
    if (depth_ > c.txDepth) {  // an enclosing scope was rolled back meanwhile
        active_ = false;
        throw Error(errc::kGeneric,
                    "The transaction had already been rolled back with an enclosing one; "
                    "its changes were not written.",
                    c.fileName);
    }
    if (depth_ < c.txDepth)
        throw Error(errc::kGeneric,
                    "A transaction cannot be committed while one started inside it is still open.",
                    c.fileName);
    try {
        if (depth_ == 1)
            detail::Exec(c, "COMMIT", "committing a transaction");
        else
            detail::Exec(c, "RELEASE rk_scope_" + std::to_string(depth_ - 1),
                         "committing a transaction");
    } catch (...) {
        if (sqlite3_get_autocommit(c.db) != 0) {  // the engine gave the transaction up
            c.txDepth = 0;
            ++c.generation;
            active_ = false;
        }
        throw;
    }
    c.txDepth = depth_ - 1;
    active_ = false;
}

void Database::Transaction::Rollback() {
    if (!active_ || !conn_) return;
    active_ = false;
    Connection& c = *conn_;
    if (c.closed || c.db == nullptr || depth_ > c.txDepth) return;
    if (depth_ == 1) {
        if (sqlite3_get_autocommit(c.db) == 0)
            detail::Exec(c, "ROLLBACK", "rolling a transaction back");
        c.txDepth = 0;
    } else {
        const std::string name = "rk_scope_" + std::to_string(depth_ - 1);
        detail::Exec(c, "ROLLBACK TO " + name, "rolling a transaction back");
        detail::Exec(c, "RELEASE " + name, "rolling a transaction back");
        c.txDepth = depth_ - 1;
    }
    ++c.generation;
}

}  // namespace data
