// Holding a data file unchanged for a copy of its bytes or a change of its name: a save that
// a kill cut short is rolled back first, another handle's change in progress refuses the hold,
// and while it lasts no handle can write.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "fixture.h"
#include "kill_vfs.h"

using data_test::KillAtWrite;
using data_test::MakeLeague;
using data_test::ReadBytes;
using data_test::TempDir;

namespace {

// A file-system layer over SQLite's own that runs `atWriteLock` once, when a connection has
// taken a data file's write lock: after SQLite has looked for a journal to play back, as a
// program whose locks this one does not see (another computer's, on a shared folder) could
// write one. Installed for its scope as the default.
struct AtWriteLock {
    static inline sqlite3_vfs* base = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline const sqlite3_io_methods* baseMethods = nullptr;
    static inline sqlite3_io_methods methods{};
    static inline std::function<void()> atWriteLock;

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        const int rc = base->xOpen(base, name, file, flags, outFlags);
        if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) && file->pMethods) {
            baseMethods = file->pMethods;
            methods = *baseMethods;
            methods.xLock = &Lock;
            file->pMethods = &methods;
        }
        return rc;
    }
    static int Lock(sqlite3_file* file, int level) {
        const int rc = baseMethods->xLock(file, level);
        if (rc == SQLITE_OK && level == SQLITE_LOCK_RESERVED && atWriteLock) std::exchange(atWriteLock, nullptr)();
        return rc;
    }
    explicit AtWriteLock(std::function<void()> run) {
        atWriteLock = std::move(run);
        base = sqlite3_vfs_find(nullptr);
        vfs = *base;
        vfs.zName = "rk-at-write-lock";
        vfs.xOpen = &Open;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~AtWriteLock() {
        sqlite3_vfs_register(base, 1);
        sqlite3_vfs_unregister(&vfs);
        atWriteLock = nullptr;
    }
};

// The hold refused, with the error `number` and a description that holds `words`.
void ExpectRefused(const std::string& f, const std::string& words, int number = data::errc::kFileInUse) {
    auto db = data::Database::Open(f, 200);
    try {
        auto hold = db.HoldUnchanged();
        ADD_FAILURE() << "held a file that is to be refused";
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, number) << e.what();
        EXPECT_NE(e.description.find(words), std::string::npos) << e.what();
    }
}

}  // namespace

TEST(Hold, ASaveKilledWhileWritingItsPagesIsRolledBackAndNoHandleWritesWhileHeld) {
    TempDir dir;
    const std::string f = dir.file("League.mdb");
    MakeLeague(f, 3).Close();
    const std::string before = ReadBytes(f);
    ASSERT_TRUE(data_test::KilledWhileSaving([&] {
        auto db = data::Database::Open(f);
        auto tx = db.BeginTransaction();
        data_test::SwapFirstSkaters(db);
        KillAtWrite::writesLeft = 2;  // the header and one page of the trade reach the file
        tx.Commit();
    }));
    ASSERT_TRUE(std::filesystem::exists(f + "-journal"));
    ASSERT_NE(ReadBytes(f), before) << "the kill fell before the trade reached the file";

    auto db = data::Database::Open(f, 200);
    {
        auto hold = db.HoldUnchanged();
        EXPECT_FALSE(std::filesystem::exists(f + "-journal"));
        EXPECT_EQ(ReadBytes(f), before);
        auto writer = data::Database::Open(f, 200);
        try {
            auto tx = writer.BeginTransaction();
            ADD_FAILURE() << "another handle began a change while the file was held";
        } catch (const data::Error& e) {
            EXPECT_EQ(e.number, data::errc::kLocked) << e.what();
        }
        EXPECT_THROW(db.HoldUnchanged(), data::Error);  // one hold at a time
    }
    // Released, the file takes changes again.
    auto writer = data::Database::Open(f, 200);
    auto tx = writer.BeginTransaction();
    data_test::SwapFirstSkaters(writer);
    tx.Commit();
}

TEST(Hold, AnotherHandlesChangeInProgressOrAJournalLeftBesideTheFileRefusesIt) {
    TempDir dir;
    const std::string f = dir.file("League.mdb");
    MakeLeague(f, 3).Close();
    const std::string usingIt = "another program or window is using it, and did not let it go in time";
    {
        // Another hold, or a change that has begun but written nothing yet: only the write
        // lock shows, as it does for a reader's hold.
        auto copier = data::Database::Open(f);
        auto held = copier.HoldUnchanged();
        ExpectRefused(f, usingIt);
    }
    {
        auto other = data::Database::Open(f);
        auto tx = other.BeginTransaction();
        ExpectRefused(f, usingIt);
        // Pages changed: its journal lies beside the file.
        data_test::SwapFirstSkaters(other);
        ASSERT_TRUE(std::filesystem::exists(f + "-journal"));
        ExpectRefused(f, "another program or window is changing it, and the change did not end in time");
    }
    auto db = data::Database::Open(f, 200);
    EXPECT_NO_THROW(db.HoldUnchanged());
    // A read-only file is held by its read lock.
    db.Close();
    std::filesystem::permissions(f, std::filesystem::perms::owner_read);
    auto readOnly = data::Database::Open(f, 200);
    ASSERT_TRUE(readOnly.IsReadOnly());
    EXPECT_NO_THROW(readOnly.HoldUnchanged());
    std::filesystem::permissions(f, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(Hold, AJournalWithNoSaveInItGoesUnderTheWriteLockAndOneWithASaveRefusesIt) {
    TempDir dir;
    const std::string f = dir.file("League.mdb");
    MakeLeague(f, 3).Close();
    const std::string before = ReadBytes(f);
    // What a crash before a journal's first sync leaves: SQLite ignores it and leaves it there.
    for (const std::string& journal : {std::string(), std::string(1, '\0') + std::string(511, 'x')}) {
        SCOPED_TRACE(journal.size());
        data_test::WriteBytes(f + "-journal", journal);
        auto db = data::Database::Open(f, 200);
        EXPECT_TRUE(std::filesystem::exists(f + "-journal"));
        EXPECT_NO_THROW(db.HoldUnchanged());
        EXPECT_FALSE(std::filesystem::exists(f + "-journal"));
        EXPECT_EQ(ReadBytes(f), before);
    }
    // Under a read lock it stays. With no other handle's write lock on the file, it was left
    // by a save cut short, and the file has to be made writable for it to go.
    const auto readOnly = std::filesystem::perms::owner_read;
    const auto writable = readOnly | std::filesystem::perms::owner_write;
    data_test::WriteBytes(f + "-journal", std::string(512, '\0'));
    std::filesystem::permissions(f, readOnly);
    ExpectRefused(f, "A save into this file was interrupted (the program or the computer stopped) before it changed "
                   "anything, and left its journal \"League.mdb-journal\" beside the file, which has to be removed "
                   "before the file can be copied or given another name. The file is read-only, so this cannot be "
                   "done: make the file writable and try again. The file was not changed.",
                  data::errc::kReadOnly);
    std::filesystem::permissions(f, writable);
    EXPECT_TRUE(std::filesystem::exists(f + "-journal"));
    std::filesystem::remove(f + "-journal");
    {
        // Another handle's change being made, its journal not yet synced.
        auto other = data::Database::Open(f);
        auto tx = other.BeginTransaction();
        data_test::SwapFirstSkaters(other);
        const std::string journal = ReadBytes(f + "-journal");
        ASSERT_TRUE(!journal.empty() && journal[0] == 0);
        std::filesystem::permissions(f, readOnly);
        ExpectRefused(f, "The file's journal \"League.mdb-journal\" lies beside it: another program is changing");
        std::filesystem::permissions(f, writable);
    }
    EXPECT_EQ(ReadBytes(f), before);

    // A save killed at its first write into the file: its journal is whole and synced.
    ASSERT_TRUE(data_test::KilledWhileSaving([&] {
        auto db = data::Database::Open(f);
        auto tx = db.BeginTransaction();
        data_test::SwapFirstSkaters(db);
        KillAtWrite::writesLeft = 0;
        tx.Commit();
    }));
    const std::string saved = ReadBytes(f + "-journal");
    ASSERT_TRUE(!saved.empty() && saved[0] != 0);
    std::filesystem::remove(f + "-journal");
    {
        // It lies there once the write lock is taken: refused, and left for SQLite.
        AtWriteLock layer([&] { data_test::WriteBytes(f + "-journal", saved); });
        ExpectRefused(f, "The file's journal \"League.mdb-journal\" lies beside it: another program is changing "
                       "the file, or a change it made could not be undone. Close the file there and try again. "
                       "The file was not changed.");
    }
    EXPECT_EQ(ReadBytes(f + "-journal"), saved);
    EXPECT_EQ(ReadBytes(f), before);
    auto db = data::Database::Open(f, 200);
    EXPECT_FALSE(std::filesystem::exists(f + "-journal")) << "SQLite played it back on opening";
    EXPECT_NO_THROW(db.HoldUnchanged());
}
