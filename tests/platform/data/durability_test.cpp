// A process killed (SIGKILL) in the middle of a multi-row transaction leaves the file with
// all or none of the rows changed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <thread>

#include "fixture.h"

using data_test::MakeLeague;
using data_test::TempDir;

namespace {

constexpr int kRows = 50;

// A file with one table of kRows rows whose GAMES all read "0".
std::string MakeFile(const TempDir& dir) {
    const std::string f = dir.file("Season.mdb");
    auto db = MakeLeague(f, 3);  // 72 SKATERSTATS rows
    return f;
}

// In the child: sets GAMES := value in the first kRows rows, one Update per row, inside one
// transaction; `signalAfter` rows in, writes a byte to `fd` and waits to be killed. With
// commit = true it commits first and then signals.
[[noreturn]] void Child(const std::string& f, int fd, int signalAfter, bool commit) {
    try {
        auto db = data::Database::Open(f);
        auto tx = db.BeginTransaction();
        auto rs = db.OpenTable("SKATERSTATS");
        for (int i = 0; i < kRows; ++i) {
            rs.Edit();
            rs.Set("GAMES", "7");
            rs.Update();
            rs.MoveNext();
            if (!commit && i + 1 == signalAfter) {
                char c = 'x';
                (void)!::write(fd, &c, 1);
                for (;;) ::pause();
            }
        }
        tx.Commit();
        char c = 'c';
        (void)!::write(fd, &c, 1);
        for (;;) ::pause();
    } catch (...) {
        ::_exit(3);
    }
}

std::multiset<std::string> Games(const std::string& f) {
    auto db = data::Database::Open(f);
    auto rs = db.OpenTable("SKATERSTATS");
    std::multiset<std::string> values;
    for (int i = 0; i < kRows; ++i) {
        values.insert(rs.Text("GAMES"));
        rs.MoveNext();
    }
    return values;
}

void RunAndKill(const std::string& f, int signalAfter, bool commit) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        Child(f, fds[1], signalAfter, commit);
    }
    ::close(fds[1]);
    char c = 0;
    ASSERT_EQ(::read(fds[0], &c, 1), 1) << "the child failed before signalling";
    ::close(fds[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

}  // namespace

TEST(Durability, KilledInTheMiddleOfATransactionNoRowChanged) {
    TempDir dir;
    const std::string f = MakeFile(dir);
    RunAndKill(f, 25, /*commit=*/false);
    const auto games = Games(f);  // the first opening rolls the interrupted transaction back
    EXPECT_EQ(games.count("0"), static_cast<size_t>(kRows));
    // The file is whole and writable after the recovery.
    auto db = data::Database::Open(f);
    auto rs = db.OpenTable("SKATERSTATS");
    rs.Edit();
    rs.Set("GAMES", "1");
    rs.Update();
    EXPECT_EQ(rs.Text("GAMES"), "1");
}

TEST(Durability, KilledAfterTheCommitEveryRowChanged) {
    TempDir dir;
    const std::string f = MakeFile(dir);
    RunAndKill(f, 0, /*commit=*/true);
    const auto games = Games(f);
    EXPECT_EQ(games.count("7"), static_cast<size_t>(kRows));
}

TEST(Durability, KilledAtRandomMomentsAlwaysAllOrNone) {
    TempDir dir;
    const std::string f = MakeFile(dir);
    // The child commits transaction after transaction, each setting the first kRows rows
    // to the transaction's number; it is killed after a varying delay (mostly inside a
    // commit, which takes the time of its synchronous writes).
    int committed = 0, journals = 0;
    for (int round = 0; round < 6; ++round) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            try {
                auto db = data::Database::Open(f);
                for (int n = 1;; ++n) {
                    auto tx = db.BeginTransaction();
                    auto rs = db.OpenTable("SKATERSTATS");
                    for (int i = 0; i < kRows; ++i) {
                        rs.Edit();
                        rs.Set("GAMES", std::to_string(round * 100000 + n));
                        rs.Update();
                        rs.MoveNext();
                    }
                    tx.Commit();
                }
            } catch (...) {
                ::_exit(3);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + 37 * round));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";
        if (std::filesystem::exists(f + "-journal")) ++journals;
        const auto games = Games(f);
        EXPECT_EQ(games.count(*games.begin()), static_cast<size_t>(kRows))
            << "round " << round << ": rows of different transactions";
        if (*games.begin() != "0") ++committed;
    }
    EXPECT_GT(committed, 0) << "the child never committed: the test proves nothing";
    // How often the kill left a journal behind for the next opening to roll back.
    RecordProperty("journals_left", journals);
    std::printf("kills that left a journal: %d of 6\n", journals);
}
