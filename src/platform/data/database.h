#pragma once
// data::Database: one league data file (an SQLite database with the extension ".mdb"),
// offering what the original program used of DAO and ADO: open by name, list the tables,
// open a whole table, create RESULTS, run the sorted queries of the grids, close;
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
    // a file and changes nothing in it, with one exception: a save that a crash interrupted
    // is rolled back from its journal first, so the file opens as it was after its last
    // commit (a read-only file cannot be rolled back: kReadOnly, saying so). Throws Error
    // for a missing file (kFileNotFound), a folder (kCannotOpen), an empty, truncated or
    // damaged file (kCorrupt), a file that is no SQLite database, a Jet/Access file among
    // them (kNotADatabase), a file locked by another program past the busy timeout
    // (kFileInUse). A read-only file (no write permission bit, or not writable by this user)
    // opens for reading; any write to it then throws kReadOnly.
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
    // The columns of the table `table` (named ignoring case) in physical order, with their
    // stored names, as the file's schema gives them: no row is read. Throws Error
    // kTableNotFound when the file has no such table.
    std::vector<std::string> ColumnNames(std::string_view table) const;
    // Whether the table `table` (named ignoring case) holds a row now; only the first is
    // looked for. Throws Error kTableNotFound when the file has no such table.
    bool HasRows(std::string_view table) const;

    // The whole table `table` (named ignoring case), standing on its first row. Throws
    // Error kTableNotFound when the file has no such table.
    Recordset OpenTable(const std::string& table);

    // Runs the one statement the program changes a file's structure with: the creation of
    // RESULTS, kResultsCreateStatement (data/schema.h), which the first saved game runs on a
    // file that lacks the table. The text is compared with it ignoring letter case, runs of
    // blanks and a final ";"; any other statement (a DELETE, a DROP TABLE, another CREATE,
    // two statements) throws Error kSyntax and nothing is run. What runs is the layer's own
    // SQLite form of the statement, never the caller's text: the counter becomes an INTEGER
    // PRIMARY KEY that the engine numbers; Text (20) stays the declared type (SQLite does not
    // cut longer texts). Throws Error kTableExists when the file has the table (under any
    // letter case), kReadOnly for a read-only file.
    void Execute(std::string_view statement);

    // The query of a statistics grid as the grid opens it (GridQueryText): every row of its
    // table, read whole into a client-side result, ordered by the grid's key column.
    SortedResult Query(GridQuery query);
    // Every row of a grid's table ordered by `orderBy`, which must be a column of that table
    // in the league schema (named ignoring case) and present in the file; anything else (an
    // unknown name, a name with SQL around it) throws Error kColumnNotFound before anything
    // is read. Texts sort ignoring case; rows with equal keys stay in table order. Throws
    // Error kTableNotFound when the file lacks the table. Nothing is ever written.
    SortedResult Query(GridQuery query, std::string_view orderBy, SortOrder order);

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

    // The file held unchanged, so that its bytes can be copied or it can be given another
    // name whole: while the hold lives no handle, in this process or another, can change it.
    // A writable file's write lock is taken (waiting up to the busy timeout for another
    // handle's change or hold to end), a read-only file's read lock; then no journal may lie
    // beside the file (Open has rolled back a save that a crash interrupted, so one that is
    // still there belongs to another program's change, or could not be undone). Under the
    // write lock a journal that holds no save (empty, or its first byte zero: a crash before
    // the journal's first sync) is removed instead, as SQLite itself would overwrite it.
    // Throws Error kFileInUse for either (saying whether another handle is changing the file
    // or only using it), kReadOnly for a read-only file beside a journal with no save that no
    // other handle is writing, kClosed; nothing of the file is written. Movable, not
    // copyable.
    class Hold {
    public:
        Hold(Hold&&) noexcept;
        Hold& operator=(Hold&&) = delete;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        // Releases the locks; never throws.
        ~Hold();
        void Release() noexcept;

    private:
        friend class Database;
        explicit Hold(std::shared_ptr<detail::Connection> conn);
        std::shared_ptr<detail::Connection> conn_;
    };
    // Takes the hold; no transaction may be open on this Database (kFileInUse).
    Hold HoldUnchanged();

    // The journal of a file that is gone (deleted, or given another name, after a save into
    // it was cut short), as a new file of that name would find it. One that holds no save is
    // removed, as SQLite would overwrite it: true then, and when there is none. False, with
    // nothing done, for one that holds a save (SQLite would play it into the new file), and
    // while the file is there (opening the file rolls a save back, and HoldUnchanged removes a
    // journal with none under the file's write lock).
    static bool RemoveJournalWithoutFile(const std::string& fileName);

    // Closes the file: an open transaction is rolled back, recordsets and transactions made
    // from this Database become unusable (kClosed). Safe to call twice.
    void Close();

private:
    explicit Database(std::shared_ptr<detail::Connection> conn);
    std::shared_ptr<detail::Connection> conn_;
};

}  // namespace data
