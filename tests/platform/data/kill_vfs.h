#pragma once
// A process killed while a save writes the pages of a data file: a file-system layer over
// SQLite's own lets a chosen number of writes into the data file through and kills the
// process (SIGKILL) at the next, so the file holds part of the save and its journal the rest.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace data_test {

struct KillAtWrite {
    static inline sqlite3_vfs* base = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline const sqlite3_io_methods* baseMethods = nullptr;
    static inline sqlite3_io_methods methods{};
    // The writes into the data file still let through; the kill comes at the next. Not armed
    // while negative.
    static inline int writesLeft = -1;

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        const int rc = base->xOpen(base, name, file, flags, outFlags);
        if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) && file->pMethods) {
            baseMethods = file->pMethods;
            methods = *baseMethods;
            methods.xWrite = &Write;
            file->pMethods = &methods;
        }
        return rc;
    }
    static int Write(sqlite3_file* file, const void* data, int n, sqlite3_int64 offset) {
        if (writesLeft == 0) ::raise(SIGKILL);
        if (writesLeft > 0) --writesLeft;
        return baseMethods->xWrite(file, data, n, offset);
    }
    // In the child only: every connection opened from now on uses this layer.
    static void Install() {
        base = sqlite3_vfs_find(nullptr);
        vfs = *base;
        vfs.zName = "rk-kill-at-write";
        vfs.xOpen = &Open;
        sqlite3_vfs_register(&vfs, 1);
    }
};

// Runs `save` in a child process with the layer installed; `save` arms it before its commit.
// True when the child was killed, false when it ended by itself.
inline bool KilledWhileSaving(const std::function<void()>& save) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        try {
            KillAtWrite::Install();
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
