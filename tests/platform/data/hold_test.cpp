// Holding a data file unchanged for a copy of its bytes or a change of its name: a save that
// a kill cut short is rolled back first, another handle's change in progress refuses the hold,
// and while it lasts no handle can write.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixture.h"
#include "kill_vfs.h"

using data_test::KillAtWrite;
using data_test::MakeLeague;
using data_test::ReadBytes;
using data_test::TempDir;

namespace {

void ExpectInUse(const std::string& f, const std::string& words) {
    auto db = data::Database::Open(f, 200);
    try {
        auto hold = db.HoldUnchanged();
        ADD_FAILURE() << "held a file that another handle is changing";
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kFileInUse) << e.what();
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
    {
        // The change has begun but written nothing yet: the write lock is taken.
        auto other = data::Database::Open(f);
        auto tx = other.BeginTransaction();
        ExpectInUse(f, "another program or window is changing it");
        // Pages changed: its journal lies beside the file.
        data_test::SwapFirstSkaters(other);
        ASSERT_TRUE(std::filesystem::exists(f + "-journal"));
        ExpectInUse(f, "another program or window is changing it");
    }
    // A journal that SQLite does not roll back (its first bytes zero) and so leaves there.
    const std::string before = ReadBytes(f);
    data_test::WriteBytes(f + "-journal", std::string(512, '\0'));
    ExpectInUse(f, "The file's journal \"League.mdb-journal\" lies beside it");
    EXPECT_EQ(ReadBytes(f), before);
    std::filesystem::remove(f + "-journal");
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
