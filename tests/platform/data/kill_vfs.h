#pragma once
// A process killed while a save writes the pages of a data file: a file-system layer over
// SQLite's own lets a chosen number of writes into the data file through and kills the
// process (SIGKILL) at the next, so the file holds part of the save and its journal the rest.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/data/database.h"

namespace data_test {

// What a save does to its rollback journal, in order: makes it, writes into it, syncs it,
// and once the data file holds the save, removes it.
enum class JournalStep { Made, Write, Sync, Remove };

// A file-system layer over SQLite's own whose writes into the data file ask `Kill` first
// (`Kill::KillNow(file, offset)`) and kill the process (SIGKILL) where it says so; where
// `Kill` has `AtJournal(step)`, every step of the journal asks it too, and where it has
// `AtDataSync()`, every sync of the data file. `Kill` derives from it and names the layer
// (`kName`).
template <class Kill>
struct KillLayer {
    static inline sqlite3_vfs* base = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline const sqlite3_io_methods* baseMethods = nullptr;
    static inline sqlite3_io_methods methods{};
    static inline const sqlite3_io_methods* journalBase = nullptr;
    static inline sqlite3_io_methods journalMethods{};

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        const int rc = base->xOpen(base, name, file, flags, outFlags);
        if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) && file->pMethods) {
            baseMethods = file->pMethods;
            methods = *baseMethods;
            methods.xWrite = &Write;
            if constexpr (requires { Kill::AtDataSync(); }) methods.xSync = &DataSync;
            file->pMethods = &methods;
        }
        if constexpr (requires { Kill::AtJournal(JournalStep::Made); }) {
            if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_JOURNAL) && file->pMethods) {
                journalBase = file->pMethods;
                journalMethods = *journalBase;
                journalMethods.xWrite = &JournalWrite;
                journalMethods.xSync = &JournalSync;
                file->pMethods = &journalMethods;
                if (Kill::AtJournal(JournalStep::Made)) ::raise(SIGKILL);
            }
        }
        return rc;
    }
    static int Write(sqlite3_file* file, const void* data, int n, sqlite3_int64 offset) {
        if (Kill::KillNow(file, offset)) ::raise(SIGKILL);
        return baseMethods->xWrite(file, data, n, offset);
    }
    static int DataSync(sqlite3_file* file, int flags) {
        if (Kill::AtDataSync()) ::raise(SIGKILL);
        return baseMethods->xSync(file, flags);
    }
    static int JournalWrite(sqlite3_file* file, const void* data, int n, sqlite3_int64 offset) {
        if (Kill::AtJournal(JournalStep::Write)) ::raise(SIGKILL);
        return journalBase->xWrite(file, data, n, offset);
    }
    static int JournalSync(sqlite3_file* file, int flags) {
        if (Kill::AtJournal(JournalStep::Sync)) ::raise(SIGKILL);
        return journalBase->xSync(file, flags);
    }
    static int Delete(sqlite3_vfs*, const char* name, int syncDir) {
        if constexpr (requires { Kill::AtJournal(JournalStep::Remove); }) {
            const std::string_view n(name);
            if (n.ends_with("-journal") && Kill::AtJournal(JournalStep::Remove)) ::raise(SIGKILL);
        }
        return base->xDelete(base, name, syncDir);
    }
    // In the child only: every connection opened from now on uses this layer.
    static void Install() {
        base = sqlite3_vfs_find(nullptr);
        vfs = *base;
        vfs.zName = Kill::kName;
        vfs.xOpen = &Open;
        vfs.xDelete = &Delete;
        sqlite3_vfs_register(&vfs, 1);
    }
};

struct KillAtWrite : KillLayer<KillAtWrite> {
    static constexpr const char* kName = "rk-kill-at-write";
    // The writes into the data file still let through; the kill comes at the next. Not armed
    // while negative.
    static inline int writesLeft = -1;

    static bool KillNow(sqlite3_file*, sqlite3_int64) {
        if (writesLeft == 0) return true;
        if (writesLeft > 0) --writesLeft;
        return false;
    }
};

// Kills at one step of a save's journal up to its first sync: step 0 just after the journal
// is made, then before each of its writes, the last before that sync. Once the sync is let
// through the layer kills no more, so a save armed for a later step ends by itself.
struct KillInJournal : KillLayer<KillInJournal> {
    static constexpr const char* kName = "rk-kill-in-journal";
    static inline int killAt = -1;  // not armed while negative
    static inline int step = 0;

    static bool KillNow(sqlite3_file*, sqlite3_int64) { return false; }
    static bool AtJournal(JournalStep what) {
        if (killAt < 0) return false;
        if (step++ == killAt) return true;
        if (what == JournalStep::Sync) killAt = -1;
        return false;
    }
};

// Kills at one step of a save, every one counted from the making of its journal to the
// journal's removal: step 0 just after the journal is made, then before each write and sync
// of the journal and of the data file, and before the removal. A save armed for a step past
// the last ends by itself.
struct KillAtSaveStep : KillLayer<KillAtSaveStep> {
    static constexpr const char* kName = "rk-kill-at-save-step";
    static inline int killAt = -1;  // not armed while negative
    static inline int step = 0;

    static bool Now() { return killAt >= 0 && step++ == killAt; }
    static bool KillNow(sqlite3_file*, sqlite3_int64) { return Now(); }
    static bool AtDataSync() { return Now(); }
    static bool AtJournal(JournalStep) { return Now(); }
};

// Two teams swap their first three skaters, in SKATERS and SKATERSTATS: rows on several
// pages of the file, for a save to be killed half-way through.
inline void SwapFirstSkaters(data::Database& db) {
    for (const char* table : {"SKATERS", "SKATERSTATS"}) {
        auto rs = db.OpenTable(table);
        int moved[3] = {};
        for (; !rs.EOF_(); rs.MoveNext()) {
            const int team = std::stoi(rs.Text("ID"));
            if (team < 1 || team > 2 || moved[team]++ >= 3) continue;
            rs.Edit();
            rs.Set("ID", team == 1 ? "2" : "1");
            rs.Update();
        }
    }
}

// Runs `save` in a child process with the layer `Kill` installed; `save` arms it. True when
// the child was killed, false when it ended by itself.
template <class Kill = KillAtWrite>
bool KilledWhileSaving(const std::function<void()>& save) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        try {
            Kill::Install();
            save();
        } catch (...) {
        }
        ::_exit(3);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace data_test
