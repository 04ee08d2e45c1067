#pragma once
// data::Database: one league data file (an SQLite database with the extension ".mdb"),
// offering what the original program used of DAO and ADO: open by name, list the tables,
// open a whole table, create RESULTS, run the three sorted queries of the grids, close;
// plus the transactions that keep a multi-row user action all-or-nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/error.h"
#include "platform/data/query.h"
#include "platform/data/recordset.h"

namespace data {

namespace detail {
struct Connection;
}

// An open data file. Movable, not copyable; the file is closed by Close() or by the
// destructor. Several Database objects may be open on one file at once (in this process or
// in others): a write waits up to the busy timeout for another handle's lock and then fails
// with Error kLocked. Inside a Transaction, make every write through that same Database.
//
// Durability: SQLite's rollback journal with synchronous writes (PRAGMA synchronous=FULL),
// so a committed change survives a crash or a power loss and an interrupted one leaves no
// trace. Every failure throws data::Error.
class Database {
public:
    // How long a read or write waits for another handle's lock before failing.
    static constexpr int kDefaultBusyTimeoutMs = 3000;

    // Opens an existing data file. A bare name resolves in the current folder. Never creates
    // a file and changes nothing in it. Throws Error for a missing file (kFileNotFound), a
    // folder (kCannotOpen), an empty, truncated or damaged file (kCorrupt), a file that is no
    // SQLite database, a Jet/Access file among them (kNotADatabase), a file locked by
    // another program past the busy timeout (kFileInUse). A read-only file (no write
    // permission bit, or not writable by this user) opens for reading; any write to it then
    // throws kReadOnly.
    static Database Open(const std::string& fileName, int busyTimeoutMs = kDefaultBusyTimeoutMs);

    // A Database that is not open (every call but IsOpen, FileName and Close throws kClosed).
    Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    // Closes the file; an open transaction is rolled back.
    ~Database();

    // Whether the file is open.
    bool IsOpen() const;
    // The file name as given to Open.
    const std::string& FileName() const;
    // Whether the file was opened for reading only (see Open).
    bool IsReadOnly() const;

    // The names of the file's tables as stored ("TEAM INFO", "SKATERS" ...), in the order
    // they were created; the engine's own tables are left out.
    std::vector<std::string> TableNames() const;
    // Whether the file has a table of that name, ignoring case ("results" finds RESULTS).
    bool TableExists(std::string_view table) const;

    // The whole table `table` (named ignoring case), standing on its first row. Throws
    // Error kTableNotFound when the file has no such table.
    Recordset OpenTable(const std::string& table);

    // Runs one statement that changes the file's structure, written in the original's SQL:
    // the program's RESULTS creation statement exactly as written ("CREATE TABLE RESULTS
    // (NameID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, ID Text (20), ...);"), translated
    // for SQLite: the counter becomes an INTEGER PRIMARY KEY that the engine numbers,
    // [bracketed] names become quoted names, the Jet type names (COUNTER, LONG, MEMO,
    // CURRENCY, YESNO ...) their SQLite equivalents. Text (20) is kept as a declared type;
    // SQLite does not cut longer texts. Throws Error kTableExists when the table exists,
    // kSyntax for a statement it cannot run (one statement per call).
    void Execute(const std::string& sql);

    // One of the read-only sorted queries of the statistics grids, read whole into a
    // client-side result. The rows come in the query's order (texts ignoring case; rows
    // with equal keys in table order). Throws Error kTableNotFound / kColumnNotFound.
    SortedResult Query(GridQuery query);
    // The same for a query text: one of the three texts of GridQueryText (compared ignoring
    // case and runs of blanks) runs that query; any other text must be a single read-only
    // SELECT in SQLite's dialect, else Error kSyntax. Nothing is ever written.
    SortedResult Query(const std::string& select);

    // A transaction scope: every change made through this Database between
    // BeginTransaction and Commit is written together or not at all. Not committed, it is
    // rolled back by its destructor (also when an exception leaves the scope). Scopes nest:
    // an inner scope is a savepoint inside the outer one. Movable, not copyable.
    class Transaction {
    public:
        Transaction(Transaction&&) noexcept;
        Transaction& operator=(Transaction&&) = delete;
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // Rolls back when neither Commit nor Rollback was called; never throws.
        ~Transaction();
        // Makes the scope's changes durable (the outermost scope) or part of the enclosing
        // scope (an inner one). Throws Error (kLocked when another handle keeps reading past
        // the busy timeout, kDiskFull ...); the scope then stays open and its destructor
        // rolls it back.
        void Commit();
        // Undoes every change of the scope now.
        void Rollback();
        // Whether the scope is still open.
        bool IsActive() const { return active_; }

    private:
        friend class Database;
        Transaction(std::shared_ptr<detail::Connection> conn, int depth);
        std::shared_ptr<detail::Connection> conn_;
        int depth_ = 0;
        bool active_ = false;
    };

    // Opens a transaction scope (the outermost one takes the file's write lock at once,
    // waiting up to the busy timeout; Error kLocked after it, kReadOnly for a read-only file).
    Transaction BeginTransaction();

    // Closes the file: an open transaction is rolled back, recordsets and transactions made
    // from this Database become unusable (kClosed). Safe to call twice.
    void Close();

private:
    explicit Database(std::shared_ptr<detail::Connection> conn);
    SortedResult RunQuery(const std::string& sql, const std::string& action);
    std::shared_ptr<detail::Connection> conn_;
};

// The translation of a Jet SQL statement for SQLite that Database::Execute runs (exposed
// for tests and for the schema).
std::string TranslateJetSql(std::string_view sql);

}  // namespace data
