// A process killed (SIGKILL) while it writes through the data layer leaves a file that opens
// through the layer, passes SQLite's integrity check, holds every commit that returned and
// shows each transaction whole or not at all.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "fixture.h"
#include "kill_vfs.h"

using data_test::MakeLeague;
using data_test::TempDir;

namespace {

// Kills of the random test. Raise it locally (RK_DURABILITY_KILLS=1000); RK_DURABILITY_SEED
// changes the moments.
constexpr int kKills = 60;
constexpr unsigned kSeed = 20240613;
// A file that has grown past this is set aside and the kills go on with a fresh one, so
// that the checks after each kill stay quick.
constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
constexpr int kTeams = 3;

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// A league file with a table of batches: a transaction writes its rows there with its id.
std::string MakeFile(const TempDir& dir, const std::string& name) {
    const std::string f = dir.file(name);
    MakeLeague(f, kTeams).Close();
    data_test::RawExec(f, "CREATE TABLE BATCH (ID INTEGER, K INTEGER, PAD TEXT)");
    return f;
}

// What transaction `id` writes, the same in the writer and in the checks: most are small
// (a team's 24 statistics rows changed, one batch row added, as a saved game does), some
// grow the file by thousands of rows.
struct Plan {
    bool growing = false;
    int rows = 1;
    int team = 1;
};
Plan PlanOf(long id, unsigned seed) {
    uint64_t z = (static_cast<uint64_t>(id) + seed) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    Plan p;
    p.growing = z % 10 < 3;
    p.rows = p.growing ? 1000 + static_cast<int>((z >> 8) % 4000) : 1;
    p.team = 1 + static_cast<int>((z >> 40) % kTeams);
    return p;
}

void WriteTransaction(data::Database& db, long id, const Plan& p) {
    if (!p.growing) {
        auto rs = db.OpenTable("SKATERSTATS");
        for (; !rs.EOF_(); rs.MoveNext()) {
            if (rs.Text("ID") != std::to_string(p.team)) continue;
            rs.Edit();
            rs.Set("GAMES", std::to_string(id));
            rs.Update();
        }
    }
    auto rs = db.OpenTable("BATCH");
    for (int k = 0; k < p.rows; ++k) {
        rs.AddNew();
        rs.Set("ID", std::to_string(id));
        rs.Set("K", std::to_string(k));
        rs.Set("PAD", std::string(100, static_cast<char>('a' + (id + k) % 26)));
        rs.Update();
    }
}

// A note from the writer to the test: a commit begins, or one returned (and is logged).
struct Note {
    int32_t kind;  // kCommitting, kCommitted
    int32_t growing;
    int64_t id;
    int64_t micros;  // how long the commit took
};
constexpr int32_t kCommitting = 1, kCommitted = 2;

// The writer, in the child: transaction after transaction from `firstId` on until killed.
// After each commit returns, its id goes to the log, synced to the disk, and only then does
// the next transaction begin.
[[noreturn]] void Writer(const std::string& f, const std::string& log, long firstId, unsigned seed,
                         int notes) {
    try {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0) throw std::runtime_error("cannot write the log");
        auto db = data::Database::Open(f);
        for (long id = firstId;; ++id) {
            const Plan p = PlanOf(id, seed);
            auto tx = db.BeginTransaction();
            WriteTransaction(db, id, p);
            Note n{kCommitting, p.growing, id, 0};
            (void)!::write(notes, &n, sizeof n);
            const auto t0 = std::chrono::steady_clock::now();
            tx.Commit();
            n.micros = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - t0)
                           .count();
            const std::string line = std::to_string(id) + "\n";
            if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
                ::fsync(fd) != 0)
                throw std::runtime_error("cannot write the log");
            n.kind = kCommitted;
            (void)!::write(notes, &n, sizeof n);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "writer: %s\n", e.what());
    }
    ::_exit(3);
}

// The ids in the writer's log.
std::vector<long> Logged(const std::string& log) {
    std::vector<long> ids;
    std::ifstream in(log);
    long id;
    while (in >> id) ids.push_back(id);
    return ids;
}

// What a check of the header against the file's length says of the file as the kill left
// it, before SQLite has seen it: true when the header promises more pages than the file
// holds, or the length is no whole number of pages.
bool LengthCheckRefuses(const std::string& f) {
    const std::string bytes = data_test::ReadBytes(f);
    if (bytes.size() < 100) return true;
    auto be = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    uint32_t pageSize = be(16, 2);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize == 0 || bytes.size() % pageSize != 0) return true;
    const uint32_t pages = be(28, 4);
    return pages != 0 && be(92, 4) == be(24, 4) && bytes.size() < uint64_t(pages) * pageSize;
}

// Whether a journal beside the file holds a save to roll back: SQLite writes the journal's
// first bytes last, once the rest of it is on the disk, and ignores a journal without them.
bool HotJournal(const std::string& f) {
    const std::string j = data_test::ReadBytes(f + "-journal");
    return !j.empty() && j[0] != 0;
}

// The file seen through SQLite itself: its integrity check and the rows of each batch.
struct RawView {
    std::string integrity;
    std::map<long, long> batchRows;
};
RawView ReadRaw(const std::string& f) {
    RawView v;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(f.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        v.integrity = "cannot open";
        return v;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW)
            v.integrity += reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    }
    sqlite3_finalize(s);
    if (sqlite3_prepare_v2(db, "SELECT ID, count(*) FROM BATCH GROUP BY ID", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) v.batchRows[sqlite3_column_int64(s, 0)] = sqlite3_column_int64(s, 1);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return v;
}

// The GAMES of each team's statistics rows, read through the layer.
std::map<int, std::vector<std::string>> GamesByTeam(data::Database& db) {
    std::map<int, std::vector<std::string>> games;
    auto rs = db.OpenTable("SKATERSTATS");
    for (; !rs.EOF_(); rs.MoveNext()) games[std::stoi(rs.Text("ID"))].push_back(rs.Text("GAMES"));
    return games;
}

// The checks after a kill. `firstId` is the first transaction written to this file and
// `lastLogged` the last id the writers logged (0 for none); returns the last transaction the
// file holds. Every transaction firstId .. lastLogged must be there whole, the one after it
// may be (killed between its commit and its log line), none after that.
long CheckAfterKill(const std::string& f, long firstId, long lastLogged, unsigned seed,
                    const std::string& where) {
    SCOPED_TRACE(where);
    std::map<int, std::vector<std::string>> games;
    try {
        auto db = data::Database::Open(f);  // rolls back what the kill interrupted
        games = GamesByTeam(db);
    } catch (const data::Error& e) {
        ADD_FAILURE() << "the file does not open after the kill: " << e.what();
        return lastLogged;
    }
    EXPECT_FALSE(HotJournal(f)) << "the opening left the journal in place";
    const RawView raw = ReadRaw(f);
    EXPECT_EQ(raw.integrity, "ok");
    long last = firstId - 1;
    for (const auto& [id, rows] : raw.batchRows) {
        EXPECT_EQ(id, last + 1) << "transactions are missing before " << id;
        EXPECT_EQ(rows, PlanOf(id, seed).rows) << "transaction " << id << " is partly there";
        last = id;
    }
    EXPECT_GE(last, lastLogged) << "a commit that returned is lost";
    EXPECT_LE(last, lastLogged + 1) << "transactions that never committed are there";
    // The small transactions: each team's rows all carry the last one written for it.
    std::map<int, std::string> expected;
    for (int t = 1; t <= kTeams; ++t) expected[t] = "0";
    for (const auto& entry : raw.batchRows) {
        const Plan p = PlanOf(entry.first, seed);
        if (!p.growing) expected[p.team] = std::to_string(entry.first);
    }
    for (int t = 1; t <= kTeams; ++t) {
        EXPECT_EQ(games[t].size(), 24u) << "team " << t;
        for (const std::string& g : games[t]) EXPECT_EQ(g, expected[t]) << "team " << t;
    }
    return last;
}

pid_t StartWriter(const std::string& f, const std::string& log, long firstId, unsigned seed, int& notes) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        Writer(f, log, firstId, seed, fds[1]);
    }
    ::close(fds[1]);
    notes = fds[0];
    return pid;
}

// Reads the next note, waiting at most `ms`; false at the end or after the wait.
bool NextNote(int notes, Note& n, int ms) {
    pollfd p{notes, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return false;
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&n);
    while (got < sizeof n) {
        const ssize_t r = ::read(notes, bytes + got, sizeof n - got);
        if (r <= 0) return false;
        got += static_cast<size_t>(r);
    }
    return true;
}

// Waits for the child to end; true when SIGKILL ended it.
bool Reap(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Kills the writer and reaps it; false when it had ended by itself.
bool Kill(pid_t pid) {
    ::kill(pid, SIGKILL);
    return Reap(pid);
}

// ---- A kill at one chosen moment: inside a commit that grows the file -------------------

// A file system layer over SQLite's own that kills the process at the first write that
// extends the data file after the file's first page (its header, with the new page count)
// has been written: the moment when the file is shorter than its header says.
struct KillAfterHeader : data_test::KillLayer<KillAfterHeader> {
    static constexpr const char* kName = "rk-kill-after-header";
    static inline bool armed = false;
    static inline bool headerWritten = false;

    static bool KillNow(sqlite3_file* file, sqlite3_int64 offset) {
        if (!armed) return false;
        sqlite3_int64 size = 0;
        baseMethods->xFileSize(file, &size);
        if (offset == 0) headerWritten = true;
        else if (headerWritten && offset >= size) return true;
        return false;
    }
};

}  // namespace

TEST(Durability, ASaveKilledAfterTheHeaderIsWrittenIsRolledBackOnOpening) {
    TempDir dir;
    const std::string f = MakeFile(dir, "Season.mdb");
    const unsigned seed = 1;
    long growing = 1;
    while (!PlanOf(growing, seed).growing || PlanOf(growing, seed).rows < 3000) ++growing;
    {
        auto db = data::Database::Open(f);
        for (long id = 1; id < growing; ++id) {
            auto tx = db.BeginTransaction();
            WriteTransaction(db, id, PlanOf(id, seed));
            tx.Commit();
        }
    }
    const std::string before = data_test::ReadBytes(f);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        try {
            KillAfterHeader::Install();
            auto db = data::Database::Open(f);
            auto tx = db.BeginTransaction();
            WriteTransaction(db, growing, PlanOf(growing, seed));
            KillAfterHeader::armed = true;
            tx.Commit();
        } catch (...) {
        }
        ::_exit(3);  // the commit was never cut short
    }
    ASSERT_TRUE(Reap(pid)) << "the writer was not killed inside its commit";
    ASSERT_TRUE(HotJournal(f));
    // The header promises the grown file, the file still has its old length.
    EXPECT_TRUE(LengthCheckRefuses(f));
    EXPECT_EQ(std::filesystem::file_size(f), before.size());
    EXPECT_TRUE(data_test::ReadBytes(f) != before) << "the kill fell before the header was written";

    // Read-only, the file cannot be put back: refused with a message that says why, untouched.
    const std::string killed = data_test::ReadBytes(f);
    ::chmod(f.c_str(), 0444);
    try {
        data::Database::Open(f);
        ADD_FAILURE() << "opened a read-only file with an interrupted save";
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kReadOnly) << e.what();
        EXPECT_NE(std::string(e.what()).find("interrupted"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(data_test::ReadBytes(f) == killed) << "the refused file was changed";
    EXPECT_TRUE(HotJournal(f));
    ::chmod(f.c_str(), 0644);

    EXPECT_EQ(CheckAfterKill(f, 1, growing - 1, seed, "after the header"), growing - 1);
    EXPECT_TRUE(data_test::ReadBytes(f) == before) << "the file is not as before the save";
    // And the file takes the same save again.
    {
        auto db = data::Database::Open(f);
        auto tx = db.BeginTransaction();
        WriteTransaction(db, growing, PlanOf(growing, seed));
        tx.Commit();
    }
    EXPECT_EQ(CheckAfterKill(f, 1, growing, seed, "saved again"), growing);
}

TEST(Durability, KilledAtRandomMomentsDuringAndInsideCommits) {
    const int kills = EnvInt("RK_DURABILITY_KILLS", kKills);
    const unsigned seed = static_cast<unsigned>(EnvInt("RK_DURABILITY_SEED", static_cast<int>(kSeed)));
    std::mt19937 rng(seed);
    TempDir dir;
    const std::string log = dir.file("commits.log");
    int generation = 0;
    std::string f = MakeFile(dir, "Season0.mdb");
    long firstId = 1, next = 1, lastLogged = 0;
    // How long commits take here, to aim a kill inside one (a first guess until measured).
    double growingMicros = 20000, smallMicros = 3000;
    int growingAims = 0, smallAims = 0, anyTime = 0, journals = 0, lengthRefusals = 0;
    int lengthRefusalsInGrowing = 0, done = 0;
    const auto start = std::chrono::steady_clock::now();

    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        std::error_code ec;
        if (std::filesystem::file_size(f, ec) > kMaxFileBytes) {
            std::filesystem::remove(f);
            f = MakeFile(dir, "Season" + std::to_string(++generation) + ".mdb");
            firstId = next;
            lastLogged = next - 1;
        }
        std::filesystem::remove(log);  // a writer killed before it opens the log logs nothing
        int notes = -1;
        const pid_t pid = StartWriter(f, log, next, seed, notes);
        ASSERT_GT(pid, 0);
        // A third of the kills at any moment (mostly inside a transaction's writes), a third
        // inside a commit that grows the file, a third inside a small one.
        const int mode = static_cast<int>(rng() % 3);
        Note n{};
        bool aimed = false;
        if (mode == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % 80000));
            ++anyTime;
        } else {
            const bool wantGrowing = mode == 1;
            // The waits only end a writer that stopped writing: a loaded machine (and its
            // disk) may hold a transaction up for seconds.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
            while (std::chrono::steady_clock::now() < deadline && NextNote(notes, n, 60000)) {
                if (n.kind == kCommitted) {
                    double& avg = n.growing ? growingMicros : smallMicros;
                    avg = 0.8 * avg + 0.2 * static_cast<double>(n.micros);
                    continue;
                }
                if (static_cast<bool>(n.growing) != wantGrowing) continue;
                const double span = 1.2 * (wantGrowing ? growingMicros : smallMicros);
                std::this_thread::sleep_for(std::chrono::microseconds(
                    static_cast<long>(std::uniform_real_distribution<double>(0, span)(rng))));
                aimed = true;
                break;
            }
            ++(wantGrowing ? growingAims : smallAims);
        }
        const bool killed = Kill(pid);
        ::close(notes);
        ASSERT_TRUE(killed) << "the writer ended by itself";
        ASSERT_TRUE(mode == 0 || aimed) << "the writer sent no commit to aim at";

        const auto logged = Logged(log);
        for (size_t i = 0; i < logged.size(); ++i)
            EXPECT_EQ(logged[i], lastLogged + 1 + static_cast<long>(i)) << "the log is out of order";
        if (!logged.empty()) lastLogged = logged.back();
        if (HotJournal(f)) ++journals;
        if (LengthCheckRefuses(f)) {
            ++lengthRefusals;
            if (aimed && n.growing) ++lengthRefusalsInGrowing;
        }
        const long last = CheckAfterKill(f, firstId, lastLogged, seed, "kill " + std::to_string(kill));
        next = last + 1;
        lastLogged = last;  // the transaction the log missed is a commit the next kill must keep
        ++done;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d kills (%d at any moment, %d inside growing commits, %d inside small ones) in %.1f s: "
                "%ld transactions, %d files; %d left a journal to roll back, %d of them a file "
                "shorter than its header says (%d inside growing commits)\n",
                done, anyTime, growingAims, smallAims, seconds, next - 1, generation + 1, journals,
                lengthRefusals, lengthRefusalsInGrowing);
    RecordProperty("journals_left", journals);
    RecordProperty("shorter_than_header", lengthRefusals);
    EXPECT_GT(next, done / 2) << "the writers hardly committed: the test proves little";
}
