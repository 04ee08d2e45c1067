#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/files/files.h"
#include "support/temp_folder.h"

using testing_support::TempFolder;

namespace {

TEST(TextFiles, AcceptEveryLineEnd) {
    TempFolder t;
    t.write("a.txt", "one\r\ntwo\nthree\rfour");
    auto lines = files::ReadLines(t.file("a.txt"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "three", "four"}));
    t.write("b.txt", "\r\n\r\nx\r\n");
    EXPECT_EQ(*files::ReadLines(t.file("b.txt")), (std::vector<std::string>{"", "", "x"}));
    EXPECT_FALSE(files::ReadLines(t.file("missing.txt")));
}

// A write that fails half way (the disk full) leaves the old file whole and no trace of
// the new one; the reason is told. Other failures say theirs.
TEST(TextFiles, AFailedWriteLeavesTheOldFileWholeAndSaysWhy) {
    TempFolder t;
    t.write("report.txt", "the old report\r\n");
    chmod(t.file("report.txt").c_str(), 0640);
    const std::vector<std::string> lines(100, std::string(50, 'x'));
    std::string why;
    {
        testing_support::DiskFullAfter full(1000);
        EXPECT_FALSE(files::WriteLines(t.file("report.txt"), lines, &why));
    }
    EXPECT_EQ(why, "There is not enough space on the disk.");
    EXPECT_EQ(t.read("report.txt"), "the old report\r\n");
    EXPECT_EQ(files::ListFiles(t.path(), "*"), std::vector<std::string>{"report.txt"});
    std::filesystem::create_directory(t.file(".hidden"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.path()), {}), 2) << "no temporary file left";

    // The same write with room: replaced whole, with the old file's permissions.
    ASSERT_TRUE(files::WriteLines(t.file("report.txt"), lines, &why));
    EXPECT_EQ(t.read("report.txt").size(), 100u * 52);
    struct stat st{};
    stat(t.file("report.txt").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    struct Case {
        std::string path, why;
    } cases[] = {
        {t.path() + "/.hidden", "A folder of that name stands in its place."},
        {t.path() + "/no such folder/a.txt", "The folder " + t.path() + "/no such folder is missing."},
        {t.path() + "/" + std::string(300, 'n'), "The name is too long."},
    };
    for (const Case& c : cases) {
        why.clear();
        EXPECT_FALSE(files::WriteLines(c.path, {"a"}, &why)) << c.path;
        EXPECT_EQ(why, c.why);
    }
}

// A link is followed: the file it names gets the new text, and the link stays a link.
TEST(TextFiles, AWriteThroughALinkReplacesTheFileItNames) {
    TempFolder t;
    t.write("real.txt", "old\r\n");
    std::filesystem::create_symlink(t.file("real.txt"), t.file("link.txt"));
    ASSERT_TRUE(files::WriteLines(t.file("link.txt"), {"new"}));
    EXPECT_EQ(t.read("real.txt"), "new\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(t.file("link.txt")));
}

TEST(TextFiles, WriteCrLfAndReadWindows1252) {
    TempFolder t;
    ASSERT_TRUE(files::WriteLines(t.file("w.txt"), {"a", "b"}));
    EXPECT_EQ(t.read("w.txt"), "a\r\nb\r\n");
    t.write("c.txt", "Jos\xE9 \x93hi\x94");
    EXPECT_EQ((*files::ReadLines(t.file("c.txt")))[0], "Jos\xC3\xA9 \xE2\x80\x9Chi\xE2\x80\x9D");
}

// A file's bytes are Windows-1252 even where they happen to spell UTF-8: C0 AB is "À«",
// C3 A9 is "Ã©".
TEST(TextFiles, EveryByteIsOneWindows1252Character) {
    struct Case {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"\xC0\xAB", "\xC3\x80\xC2\xAB"},
        {"\xC3\xA9", "\xC3\x83\xC2\xA9"},
        {"\x80\x9F\xFF", "\xE2\x82\xAC\xC5\xB8\xC3\xBF"},  // euro, Y diaeresis, y diaeresis
        // The five bytes the code page leaves undefined stand for the controls of their number.
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    };
    for (const auto& c : cases) EXPECT_EQ(files::FromWindows1252(c.bytes), c.text) << c.bytes;

    TempFolder t;
    t.write("u.txt", "Jos\xC3\xA9\r\n\xC0\xAB");
    EXPECT_EQ(*files::ReadLines(t.file("u.txt")),
              (std::vector<std::string>{"Jos\xC3\x83\xC2\xA9", "\xC3\x80\xC2\xAB"}));

    // Written back, every one of the 256 bytes is the byte it was.
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(files::ToWindows1252(files::FromWindows1252(all)), all);
}

TEST(TextFiles, WhatWindows1252CannotHoldIsWrittenAsAQuestionMark) {
    struct Case {
        const char* text;
        const char* bytes;
    } cases[] = {
        {"Jos\xC3\xA9 \xE2\x80\x9Chi\xE2\x80\x9D \xE2\x82\xAC", "Jos\xE9 \x93hi\x94 \x80"},
        {"\xC5\x91", "?"},           // o double acute: not in the code page
        {"\xF0\x9F\x8F\x92", "?"},     // a character beyond 16 bits
        {"a\xC0\xAB" "b", "a??b"},   // not UTF-8 at all: an overlong form
        {"\xE2\x82", "??"},          // cut short
        {"\xED\xA0\x80", "???"},     // a surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(files::ToWindows1252(c.text), c.bytes) << c.text;

    TempFolder t;
    ASSERT_TRUE(files::WriteLines(t.file("w.txt"), {"Jos\xC3\xA9", "\xC5\x91"}));
    ASSERT_TRUE(files::AppendLine(t.file("w.txt"), "\xE2\x80\x94"));
    EXPECT_EQ(t.read("w.txt"), "Jos\xE9\r\n?\r\n\x97\r\n");
}

TEST(Folders, TellExistingFromFileInTheWayFromFailure) {
    TempFolder t;
    EXPECT_EQ(files::MakeFolder(t.file("GameLogs")).result, files::MakeFolderResult::Created);
    EXPECT_EQ(files::MakeFolder(t.file("GameLogs")).result, files::MakeFolderResult::AlreadyExists);
    t.write("HTML", "x");
    EXPECT_EQ(files::MakeFolder(t.file("HTML")).result, files::MakeFolderResult::FileInTheWay);
    auto o = files::MakeFolder(t.file("no/such/parent"));
    EXPECT_EQ(o.result, files::MakeFolderResult::Failed);
    EXPECT_FALSE(o.description.empty());
}

// The folders above made too when asked, each with the mode given; what stands in the way
// named, where a link to nothing leads, and links that go round in a loop told from those.
TEST(Folders, AreMadeWithTheirModeAndWhatIsInTheWayIsNamed) {
    TempFolder t;
    const files::MakeFolderOutcome made = files::MakeFolder(t.file("a/b/c"), 0700, files::Above::MadeWhenMissing);
    EXPECT_EQ(made.result, files::MakeFolderResult::Created);
    for (const char* name : {"a", "a/b", "a/b/c"}) {
        struct stat st {};
        ASSERT_EQ(::stat(t.file(name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << name;
    }
    EXPECT_EQ(files::MakeFolder(t.file("a/b/c"), 0700, files::Above::MadeWhenMissing).result,
              files::MakeFolderResult::AlreadyExists);

    t.write("file", "x");
    std::filesystem::create_symlink(t.file("file"), t.file("to-file"));
    std::filesystem::create_directory_symlink(t.file("gone"), t.file("absolute"));
    std::filesystem::create_directory_symlink("../gone", t.file("a/relative"));
    std::filesystem::create_directory_symlink("self", t.file("self"));
    std::filesystem::create_directory_symlink("ring-b", t.file("ring-a"));
    std::filesystem::create_directory_symlink("ring-a", t.file("ring-b"));
    std::filesystem::create_directory_symlink("ring-a/x", t.file("into-ring"));
    struct Case {
        std::string folder, inTheWay, linkTarget;
        bool loops;
    } cases[] = {
        {t.file("file/x/y"), t.file("file"), "", false},
        {t.file("to-file/x"), t.file("to-file"), "", false},
        {t.file("absolute/x"), t.file("absolute"), t.file("gone"), false},
        {t.file("a/relative"), t.file("a/relative"), std::filesystem::canonical(t.path()).string() + "/gone", false},
        {t.file("self/x"), t.file("self"), "", true},
        {t.file("self"), t.file("self"), "", true},
        {t.file("ring-a/x"), t.file("ring-a"), "", true},
        {t.file("ring-b"), t.file("ring-b"), "", true},
        {t.file("into-ring"), t.file("into-ring"), "", true},
    };
    for (const Case& c : cases) {
        const files::MakeFolderOutcome o = files::MakeFolder(c.folder, 0700, files::Above::MadeWhenMissing);
        EXPECT_EQ(o.result, files::MakeFolderResult::FileInTheWay) << c.folder;
        EXPECT_EQ(o.inTheWay, c.inTheWay) << c.folder;
        EXPECT_EQ(o.linkTarget, c.linkTarget) << c.folder;
        EXPECT_EQ(o.linkLoops, c.loops) << c.folder;
    }
}

// The user's data folder, as the environment names it.
TEST(Folders, TheDataHomeComesFromTheEnvironmentOrTheHomeFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/data", "/home/ann", "/data"},
        {"/data/", "/home/ann", "/data/"},
        {nullptr, "/home/ann", "/home/ann/.local/share"},
        {"", "/home/ann", "/home/ann/.local/share"},
        {"data", "/home/ann", "/home/ann/.local/share"},  // a relative path is ignored
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {"", "relative", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(files::DataHomeOf(c.xdg, c.home), c.folder);
    }
}

TEST(Folders, ListFilesByPatternIgnoringCase) {
    TempFolder t;
    t.write("b.mdb", "");
    t.write("A.MDB", "");
    t.write("c.txt", "");
    t.write("d.mdbx", "");
    EXPECT_EQ(files::ListFiles(t.path(), "*.mdb"), (std::vector<std::string>{"A.MDB", "b.mdb"}));
    EXPECT_EQ(files::ListFiles(t.path(), "*.mdb*"), (std::vector<std::string>{"A.MDB", "b.mdb", "d.mdbx"}));
    EXPECT_EQ(files::ListFiles(t.path(), "*.*").size(), 4u);
}

}  // namespace

namespace {

// Every name in a folder, hidden ones too: a copy that failed must leave no trace.
std::vector<std::string> AllNames(const std::string& folder) {
    return files::ListFiles(folder, "*");
}

TEST(CopyAndRename, ACopyIsWholeOrNothingAndReplacesOnlyWhenAsked) {
    TempFolder t;
    const std::string big(200000, 'x');
    t.write("Source.mdb", big);
    t.write("Target.mdb", "old");

    EXPECT_TRUE(files::CopyFile(t.file("Source.mdb"), t.file("Copy.mdb"), false));
    EXPECT_EQ(t.read("Copy.mdb"), big);

    files::FileOutcome r = files::CopyFile(t.file("Source.mdb"), t.file("Target.mdb"), false);
    EXPECT_EQ(r.error, EEXIST);
    EXPECT_EQ(t.read("Target.mdb"), "old");
    EXPECT_EQ(files::CopyFile(t.file("Source.mdb"), t.file("Source.mdb"), true).error, EINVAL);
    EXPECT_EQ(t.read("Source.mdb"), big);
    EXPECT_EQ(files::CopyFile(t.file("Gone.mdb"), t.file("New.mdb"), false).error, ENOENT);
    r = files::CopyFile(t.file("Source.mdb"), t.file("No Folder/New.mdb"), false);
    EXPECT_EQ(r.error, ENOENT);
    EXPECT_FALSE(r.description.empty());

    // A copy cut short (here by a limit on the size of files written) leaves nothing
    // under the new name, and a file it was to replace as it was.
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &before);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 65536;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const files::FileOutcome cut = files::CopyFile(t.file("Source.mdb"), t.file("Cut.mdb"), false);
    const files::FileOutcome over = files::CopyFile(t.file("Source.mdb"), t.file("Target.mdb"), true);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &before, nullptr);
    EXPECT_EQ(cut.error, EFBIG);
    EXPECT_EQ(over.error, EFBIG);
    EXPECT_EQ(t.read("Target.mdb"), "old");
    EXPECT_EQ(AllNames(t.path()), (std::vector<std::string>{"Copy.mdb", "Source.mdb", "Target.mdb"}));

    EXPECT_TRUE(files::CopyFile(t.file("Source.mdb"), t.file("Target.mdb"), true));
    EXPECT_EQ(t.read("Target.mdb"), big);
}

TEST(CopyAndRename, ARenameNeverReplacesAFile) {
    TempFolder t;
    testing_support::TempFolder other;
    t.write("A.mdb", "a");
    t.write("B.mdb", "b");
    EXPECT_EQ(files::RenameFile(t.file("A.mdb"), t.file("B.mdb")).error, EEXIST);
    EXPECT_EQ(t.read("B.mdb"), "b");
    EXPECT_EQ(files::RenameFile(t.file("Gone.mdb"), t.file("C.mdb")).error, ENOENT);
    EXPECT_TRUE(files::RenameFile(t.file("A.mdb"), other.file("A2.mdb")));  // into another folder
    EXPECT_EQ(other.read("A2.mdb"), "a");
    EXPECT_EQ(AllNames(t.path()), std::vector<std::string>{"B.mdb"});
}

// A new file never takes the name of something already there, a file or a link to nothing:
// that stays as it was, and nothing hidden is left.
TEST(CopyAndRename, ANewFileNeverReplacesWhatHasItsName) {
    TempFolder t;
    t.write("Printout.pdf", "the first printout");
    std::filesystem::create_symlink(t.file("gone.pdf"), t.file("Link.pdf"));
    for (const char* name : {"Printout.pdf", "Link.pdf"}) {
        const files::FileOutcome r = files::WriteNewFile(t.file(name), "%PDF the second");
        EXPECT_EQ(r.error, EEXIST) << name;
    }
    EXPECT_EQ(t.read("Printout.pdf"), "the first printout");
    EXPECT_TRUE(std::filesystem::is_symlink(t.file("Link.pdf")));
    EXPECT_FALSE(std::filesystem::exists(t.file("gone.pdf")));
    EXPECT_EQ(AllNames(t.path()), std::vector<std::string>{"Printout.pdf"});
}

// The hidden files of new files: a writer killed half-way leaves its own, which the next
// sweep takes; one another process is still writing (its lock held) stays until that
// process is gone.
TEST(CopyAndRename, ASweepTakesTheHiddenFilesOfDeadWritersOnly) {
    TempFolder t;
    t.write("Printout.pdf", "a printout");
    // A writer killed in the middle of its write: the file-size limit stops it there.
    const pid_t killed = ::fork();
    if (killed == 0) {
        const rlimit none{0, 0}, small{4096, 4096};
        ::setrlimit(RLIMIT_CORE, &none);
        ::setrlimit(RLIMIT_FSIZE, &small);
        files::WriteNewFile(t.file("Killed.pdf"), std::string(100000, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    const std::vector<std::string> dead = files::ListFiles(t.path(), ".copy-*");
    ASSERT_EQ(dead.size(), 1u) << "the killed writer's hidden file";
    EXPECT_EQ(t.read(dead[0]), std::string(4096, 'x'));

    // A writer still at work in another process, its lock held until it is told to end.
    int go[2], ready[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t live = ::fork();
    if (live == 0) {
        const int fd = ::open(t.file(".copy-live01").c_str(), O_WRONLY | O_CREAT, 0600);
        ::flock(fd, LOCK_EX);
        char c = 1;
        ::write(ready[1], &c, 1);
        ::read(go[0], &c, 1);
        ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(files::RemoveCopyLeftovers(t.path()), 1);
    EXPECT_EQ(AllNames(t.path()), (std::vector<std::string>{".copy-live01", "Printout.pdf"}));
    ::write(go[1], &c, 1);
    ASSERT_EQ(::waitpid(live, &status, 0), live);
    EXPECT_EQ(files::RemoveCopyLeftovers(t.path()), 1);
    EXPECT_EQ(AllNames(t.path()), std::vector<std::string>{"Printout.pdf"});
    for (int fd : {go[0], go[1], ready[0], ready[1]}) ::close(fd);
}

// A sweep running beside a writer, as another copy of the program would, never takes a
// file that is being made: each write has its name, whole, and leaves nothing hidden.
TEST(CopyAndRename, ASweepBesideAWriterTakesNothingOfIt) {
    TempFolder t;
    std::atomic<bool> done{false};
    std::thread sweeper([&] {
        while (!done) files::RemoveCopyLeftovers(t.path());
    });
    int failed = 0;
    const std::string bytes(2000, 'p');
    for (int i = 0; i < 1000 && failed == 0; ++i) {
        const std::string name = t.file("Printout " + std::to_string(i) + ".pdf");
        const files::FileOutcome r = files::WriteNewFile(name, bytes);
        if (!r || t.read("Printout " + std::to_string(i) + ".pdf") != bytes) {
            ADD_FAILURE() << "write " << i << ": " << r.description;
            ++failed;
        }
        ::unlink(name.c_str());
    }
    done = true;
    sweeper.join();
    EXPECT_TRUE(AllNames(t.path()).empty());
}

}  // namespace

// Faults no local disk gives on demand, made in this executable's own close, write and umask,
// which stand before the C library's: each passes the call on unless a test has armed it.
// Only files open for writing in the armed folder are touched (the file being made, whatever
// its name), never a file that is only read.
namespace syscall_faults {

std::string folder;              // the folder armed, as the system names it
bool closeFails = false;         // the file is closed, but a failed write-back is reported (EIO)
bool writesTakeNothing = false;  // every write returns 0 and leaves errno as it was
int nothingTaken = 0;
// Set while a test looks at the mask: at every change of it a file is made in this folder,
// as another thread would make one at that moment, and its permissions are kept.
std::string probeFolder;
std::vector<mode_t> probeModes;

bool WrittenInFolder(int fd) {
    if (folder.empty()) return false;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) return false;
    char link[64], target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = 0;
    return std::string_view(target).starts_with(folder + "/");
}

// Arms the faults for the files written in `path` while it lives.
struct Armed {
    explicit Armed(const std::string& path) { folder = std::filesystem::canonical(path).string(); }
    ~Armed() {
        folder.clear();
        closeFails = writesTakeNothing = false;
    }
};

template <class Fn>
Fn Next(const char* name) {
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

}  // namespace syscall_faults

extern "C" int close(int fd) {
    namespace f = syscall_faults;
    static const auto real = f::Next<int (*)(int)>("close");
    const bool fail = f::closeFails && f::WrittenInFolder(fd);
    const int r = real(fd);
    if (fail && r == 0) {
        errno = EIO;
        return -1;
    }
    return r;
}

extern "C" ssize_t write(int fd, const void* bytes, size_t n) {
    namespace f = syscall_faults;
    static const auto real = f::Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (n > 0 && f::writesTakeNothing && f::WrittenInFolder(fd)) {
        // A writer that tries again for ever is stopped, with a reason of its own.
        if (++f::nothingTaken > 100) {
            errno = EIO;
            return -1;
        }
        return 0;
    }
    return real(fd, bytes, n);
}

extern "C" mode_t umask(mode_t mask) {
    namespace f = syscall_faults;
    static const auto real = f::Next<mode_t (*)(mode_t)>("umask");
    const mode_t before = real(mask);
    if (!f::probeFolder.empty()) {
        const std::string probe = f::probeFolder + "/probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0) f::probeModes.push_back(st.st_mode & 0777);
        if (fd >= 0) ::close(fd);
        ::unlink(probe.c_str());
    }
    return before;
}

namespace {

// A write the file system takes nothing of and gives no reason for is a full disk, for
// each way of writing a file, and leaves nothing behind (the reason used to be whatever
// an earlier call had left in errno, and a copy tried again without end).
TEST(WriteBeside, AWriteThatTakesNothingIsAFullDisk) {
    TempFolder t;
    t.write("Source.mdb", "league");
    t.write("report.txt", "old\r\n");
    std::string why;
    bool written;
    files::FileOutcome copied, made;
    {
        syscall_faults::Armed armed(t.path());
        syscall_faults::writesTakeNothing = true;
        syscall_faults::nothingTaken = 0;
        written = files::WriteLines(t.file("report.txt"), {"new"}, &why);
        copied = files::CopyFile(t.file("Source.mdb"), t.file("Copy.mdb"), false);
        made = files::WriteNewFile(t.file("print.pdf"), "%PDF");
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(why, "There is not enough space on the disk.");
    EXPECT_EQ(copied.error, ENOSPC);
    EXPECT_EQ(made.error, ENOSPC);
    EXPECT_EQ(made.description, std::strerror(ENOSPC));
    EXPECT_EQ(t.read("report.txt"), "old\r\n");
    EXPECT_EQ(AllNames(t.path()), (std::vector<std::string>{"report.txt", "Source.mdb"}));
}

// A close that reports the write-back failed loses the new file: nothing takes its name,
// a file it was to replace stays as it was, and no hidden file is left.
TEST(WriteBeside, AFailedCloseLeavesTheOldFileAndNoTrace) {
    TempFolder t;
    t.write("Source.mdb", "league");
    t.write("Target.mdb", "old");
    t.write("report.txt", "old\r\n");
    std::string why;
    bool written;
    files::FileOutcome over, copied, made;
    {
        syscall_faults::Armed armed(t.path());
        syscall_faults::closeFails = true;
        over = files::CopyFile(t.file("Source.mdb"), t.file("Target.mdb"), true);
        copied = files::CopyFile(t.file("Source.mdb"), t.file("Copy.mdb"), false);
        made = files::WriteNewFile(t.file("print.pdf"), "%PDF");
        written = files::WriteLines(t.file("report.txt"), {"new"}, &why);
    }

    EXPECT_EQ(over.error, EIO);
    EXPECT_EQ(copied.error, EIO);
    EXPECT_EQ(made.error, EIO);
    EXPECT_FALSE(written);
    EXPECT_EQ(why, "A disk error occurred.");
    EXPECT_EQ(t.read("Target.mdb"), "old");
    EXPECT_EQ(t.read("report.txt"), "old\r\n");
    EXPECT_EQ(AllNames(t.path()), (std::vector<std::string>{"report.txt", "Source.mdb", "Target.mdb"}));
}

// A new file gets the permissions the process's mask gives it, and the mask is the
// process's own throughout: a file another thread makes meanwhile gets them too (the mask
// used to be set to nothing and back to be read). A copy is a new file too, whatever its
// source's permissions: a league copied from a read-only tree can be written, and a copy
// is no more open to others than the mask lets a new file be.
TEST(WriteBeside, NewFilesGetTheMasksPermissionsAndTheMaskStaysAsItIs) {
    TempFolder t;
    TempFolder probes;
    t.write("ReadOnly.mdb", "shipped league");
    t.write("Open.mdb", "league");
    t.write("Target.mdb", "old");
    ::chmod(t.file("ReadOnly.mdb").c_str(), 0444);
    ::chmod(t.file("Open.mdb").c_str(), 0666);
    ::chmod(t.file("Target.mdb").c_str(), 0600);
    const mode_t saved = ::umask(027);
    syscall_faults::probeFolder = probes.path();
    syscall_faults::probeModes.clear();
    const files::FileOutcome made = files::WriteNewFile(t.file("print.pdf"), "%PDF");
    const bool written = files::WriteLines(t.file("report.txt"), {"new"});
    const bool copied = files::CopyFile(t.file("ReadOnly.mdb"), t.file("Sample.mdb"), false) &&
                        files::CopyFile(t.file("Open.mdb"), t.file("Copy.mdb"), false) &&
                        files::CopyFile(t.file("Open.mdb"), t.file("Target.mdb"), true);
    syscall_faults::probeFolder.clear();
    ::umask(saved);

    ASSERT_TRUE(made);
    ASSERT_TRUE(written);
    ASSERT_TRUE(copied);
    for (const char* name : {"print.pdf", "report.txt", "Sample.mdb", "Copy.mdb", "Target.mdb"}) {
        struct stat st {};
        ASSERT_EQ(::stat(t.file(name).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u) << name;
    }
    for (const mode_t mode : syscall_faults::probeModes) EXPECT_EQ(mode, 0640u) << "a file made while it was written";
}

}  // namespace
