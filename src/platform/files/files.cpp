#include "platform/files/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

#include "platform/runtime/basic.h"

namespace fs = std::filesystem;

namespace files {
namespace {

std::string& programFolder() {
    static std::string folder = fs::current_path().string();
    return folder;
}

std::string& shippedFolder() {
    static std::string folder;
    return folder;
}

// Windows-1252's characters 0x80..0x9F as Unicode code points; the five the code page
// leaves undefined stand for the C1 control of the same number.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code point of the UTF-8 sequence at s[i], advancing i past it; nothing for a byte
// that does not begin a well-formed, shortest-form sequence (which is then skipped alone).
std::optional<char32_t> nextCodePoint(std::string_view s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    size_t n;
    char32_t cp, min;
    if (c >= 0xC2 && c <= 0xDF) { n = 1; cp = c & 0x1F; min = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 2; cp = c & 0x0F; min = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 3; cp = c & 0x07; min = 0x10000; }
    else return std::nullopt;
    size_t j = i;
    for (size_t k = 0; k < n; ++k, ++j) {
        if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i = j;
    return cp;
}

std::optional<char> toWindows1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int k = 0; k < 32; ++k)
        if (kCp1252High[k] == cp) return static_cast<char>(0x80 + k);
    return std::nullopt;
}

}  // namespace

const std::string& ProgramFolder() { return programFolder(); }
void SetProgramFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    programFolder() = std::move(folder);
}

const std::string& ShippedFolder() { return shippedFolder().empty() ? ProgramFolder() : shippedFolder(); }

void SetShippedFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    shippedFolder() = std::move(folder);
}

bool ShippedApart() { return !shippedFolder().empty(); }

std::string DataHomeOf(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && xdgDataHome[0] == '/') return xdgDataHome;
    if (home && home[0] == '/') return Join(home, ".local/share");
    return "";
}

std::string DataHome() {
    const char* home = ::getenv("HOME");
    if (!home || home[0] != '/') {
        const struct passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    return DataHomeOf(::getenv("XDG_DATA_HOME"), home);
}

std::string CurrentFolder() { return fs::current_path().string(); }
void SetCurrentFolder(const std::string& folder) { fs::current_path(folder); }

std::string Join(const std::string& folder, const std::string& name) {
    if (!name.empty() && name[0] == '/') return name;
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string Resolve(const std::string& name) { return Join(CurrentFolder(), name); }

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}
bool FolderExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}
bool PathExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

MakeFolderOutcome MakeFolder(const std::string& path, unsigned mode, Above above) {
    // The folders to make, from the top: every one above too when those may be made.
    std::vector<std::string> steps;
    if (above == Above::MadeWhenMissing)
        for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
            steps.push_back(path.substr(0, at));
    steps.push_back(path);
    MakeFolderOutcome out{};
    for (const std::string& step : steps) {
        out.result = MakeFolderResult::AlreadyExists;
        if (FolderExists(step)) continue;
        if (::mkdir(step.c_str(), static_cast<mode_t>(mode)) == 0) {
            out.result = MakeFolderResult::Created;
            continue;
        }
        const int err = errno;
        // Made meanwhile by another process.
        if (err == EEXIST && FolderExists(step)) continue;
        out.error = err;
        if (err != EEXIST) {
            out.result = MakeFolderResult::Failed;
            out.description = std::strerror(err);
            return out;
        }
        out.result = MakeFolderResult::FileInTheWay;
        out.description = "A file is in the way";
        out.inTheWay = step;
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(step, ec))) return out;
        std::error_code reached;
        const bool leadsSomewhere = fs::exists(fs::status(step, reached));
        // Links that go round in a loop reach no folder either, but their next link is no
        // missing folder to name.
        if (reached == std::errc::too_many_symbolic_link_levels) {
            out.linkLoops = true;
        } else if (!leadsSomewhere) {
            // A link to nothing: where it leads, from the folder it lies in when it is relative.
            const fs::path target = fs::read_symlink(step, ec);
            const fs::path parent = fs::path(step).parent_path();
            const fs::path folder = fs::canonical(parent.empty() ? fs::path(".") : parent, ec);
            out.linkTarget = (target.is_absolute() || ec ? target : (folder / target).lexically_normal()).string();
        }
        return out;
    }
    return out;
}

std::string FromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char c : bytes) {
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0xA0) appendUtf8(out, kCp1252High[c - 0x80]);
        else appendUtf8(out, c);
    }
    return out;
}

std::string FromUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const size_t start = i;
        if (nextCodePoint(bytes, i)) out.append(bytes.substr(start, i - start));
        else out += FromWindows1252(bytes.substr(start, 1));
    }
    return out;
}

std::string ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const std::optional<char32_t> cp = nextCodePoint(text, i);
        const std::optional<char> b = cp ? toWindows1252(*cp) : std::nullopt;
        out += b ? *b : '?';
    }
    return out;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
    const std::string all = FromWindows1252(bytes);
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < all.size(); ++i) {
        char c = all[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return SplitLines(ss.str());
}

void SyncFolder(const std::string& folder) {
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

namespace {

FileOutcome Failure(int error) { return {error, std::strerror(error)}; }

// Renames without replacing: EEXIST when `to` exists, decided in one step, so two processes
// giving files the same name never take it both. A file system that cannot rename so (a
// network one) makes the new name a link, which fails as one step too, and drops the old;
// only one that can do neither gets a test first.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    if (PathExists(to)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Writes the whole of `bytes`; 0 or the error. A write that takes nothing and gives no
// reason counts as a full disk: trying again would fare no better, and errno still holds
// whatever an earlier call left there.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// Writes the whole of `in` into `out`; 0 or the error.
int CopyBytes(int in, int out) {
    std::vector<char> buf(1 << 16);
    for (;;) {
        const ssize_t n = ::read(in, buf.data(), buf.size());
        if (n == 0) return 0;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (const int err = WriteAll(out, std::string_view(buf.data(), static_cast<size_t>(n)))) return err;
    }
}

// The hidden files that files are made in before they take their names (".copy-" and six
// letters or digits). The writer holds a lock (flock) on each from before anything is in it
// until after it has its name, and the lock goes with the process, however it ends. So a
// sweep takes only a file it can lock, never one that a live writer, in this or another
// copy of the program, is still making.
constexpr std::string_view kTempPrefix = ".copy-";

// A new hidden file in `folder`, open for writing and locked, its path in `temp`; -1 and
// errno when none can be made. It is created with the mode the process gives a new file: the
// system takes the mask off 0666 (the mask is never set and read back, which would change it
// for every other thread meanwhile). A sweep may take the file in the moment before the lock
// is held: then another is made.
int CreateLockedTemp(const std::string& folder, std::string& temp) {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 pick{std::random_device{}()};
    std::uniform_int_distribution<size_t> any(0, sizeof kChars - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder + "/" + std::string(kTempPrefix);
        for (int k = 0; k < 6; ++k) temp += kChars[any(pick)];
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // A file system without locks: the file is made unlocked, and no sweep can lock it
            // either. Otherwise a sweep holds it, and removes it.
            if (errno != EWOULDBLOCK) return fd;
            ::close(fd);
            continue;
        }
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        ::close(fd);  // swept, and unlocked again, before the lock was taken
    }
    errno = EAGAIN;
    return -1;
}

// Makes the file `to` from what `fill` writes into a hidden file beside it, which takes the
// name `to` only when it is whole: nothing half-written ever carries the name. With `sync`
// the file and then its folder are put on the disk first. fill gives 0 or the error that
// stops it.
FileOutcome WriteBeside(const std::string& to, bool overwrite, bool sync, const std::function<int(int fd)>& fill) {
    const std::string folder = fs::path(to).parent_path().string();
    std::string temp;
    const int out = CreateLockedTemp(folder.empty() ? std::string(".") : folder, temp);
    if (out < 0) return Failure(errno);
    // A second descriptor holds the lock while the first is closed (its error checked) and
    // until the file has its name.
    const int lock = ::fcntl(out, F_DUPFD_CLOEXEC, 0);
    int err = lock < 0 ? errno : fill(out);
    if (!err && sync && ::fsync(out) != 0) err = errno;
    if (::close(out) != 0 && !err) err = errno;
    if (!err) err = overwrite ? (::rename(temp.c_str(), to.c_str()) == 0 ? 0 : errno) : RenameNoReplace(temp, to);
    if (err) ::unlink(temp.c_str());
    if (lock >= 0) ::close(lock);
    if (err) return Failure(err);
    if (sync) SyncFolder(folder);
    return {};
}

// The reason a write failed, for the user.
std::string WriteProblem(int err, const std::string& folder) {
    switch (err) {
        case ENOSPC: case EDQUOT: case EFBIG: return "There is not enough space on the disk.";
        case EACCES: case EPERM: return "The folder " + folder + " cannot be written.";
        case EROFS: return "The disk is read-only.";
        case ENAMETOOLONG: return "The name is too long.";
        case ENOENT: case ENOTDIR: return "The folder " + folder + " is missing.";
        case EIO: return "A disk error occurred.";
        default: return std::string(std::strerror(err)) + ".";
    }
}

bool Fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

// Replaces the file at `path` with `bytes` (WriteBeside, synced), first telling apart in a
// sentence for the user what would keep it from being replaced.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string* why) {
    std::error_code ec;
    fs::path target(path);
    // A link is followed: the file it names is replaced, the link stays.
    if (fs::is_symlink(target, ec)) {
        const fs::path real = fs::weakly_canonical(target, ec);
        if (!ec) target = real;
    }
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string folder = parent.string();
    const fs::file_status st = fs::status(target, ec);
    const bool exists = fs::exists(st);
    if (exists && fs::is_directory(st)) return Fail(why, "A folder of that name stands in its place.");
    if (exists && !fs::is_regular_file(st)) return Fail(why, "Something that is not a plain file stands in its place.");
    // A write-protected file stays as it is, as it would when written in place.
    if (exists && ::access(target.c_str(), W_OK) != 0) return Fail(why, "The file is write-protected.");
    if (!fs::is_directory(parent, ec)) return Fail(why, "The folder " + folder + " is missing.");

    const FileOutcome made = WriteBeside(target.string(), true, true, [&](int fd) {
        // The replacement keeps the old file's permissions.
        if (exists) ::fchmod(fd, static_cast<mode_t>(st.permissions()));
        return WriteAll(fd, bytes);
    });
    return made ? true : Fail(why, WriteProblem(made.error, folder));
}

}  // namespace

bool WriteLines(const std::string& path, const std::vector<std::string>& lines, std::string* why) {
    std::string bytes;
    for (const auto& l : lines) bytes += ToWindows1252(l) + "\r\n";
    return ReplaceFile(path, bytes, why);
}

bool AppendLine(const std::string& path, const std::string& line) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << ToWindows1252(line) << "\r\n";
    out.flush();
    return static_cast<bool>(out);
}

FileOutcome CopyFile(const std::string& from, const std::string& to, bool overwrite) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return Failure(errno);
    struct stat src {};
    struct stat dst {};
    int err = ::fstat(in, &src) == 0 ? 0 : errno;
    if (!err && !S_ISREG(src.st_mode)) err = EISDIR;
    if (!err && ::stat(to.c_str(), &dst) == 0) {
        if (dst.st_dev == src.st_dev && dst.st_ino == src.st_ino) err = EINVAL;  // the file itself
        else if (!overwrite) err = EEXIST;
    }
    if (err) {
        ::close(in);
        return Failure(err);
    }
    // The copy is a new file of the user's, with the permissions every new file gets: not
    // its source's, which may be read-only (a shipped league) or open to all.
    const FileOutcome made = WriteBeside(to, overwrite, true, [&](int out) { return CopyBytes(in, out); });
    ::close(in);
    return made;
}

FileOutcome WriteNewFile(const std::string& path, std::string_view bytes) {
    return WriteBeside(path, false, false, [&](int out) { return WriteAll(out, bytes); });
}

FileOutcome CheckWritable(const std::string& folder) {
    std::string probe;
    const int fd = CreateLockedTemp(folder, probe);
    if (fd < 0) return Failure(errno);
    int err = WriteAll(fd, "x");
    if (::close(fd) != 0 && !err) err = errno;
    ::unlink(probe.c_str());
    return err ? Failure(err) : FileOutcome{};
}

FileOutcome RenameFile(const std::string& from, const std::string& to) {
    if (!PathExists(from)) return Failure(ENOENT);
    const int err = RenameNoReplace(from, to);
    if (err) return Failure(err);
    // Both folders hold a changed entry when the file moved to another.
    const std::string fromFolder = fs::path(from).parent_path().string();
    const std::string toFolder = fs::path(to).parent_path().string();
    SyncFolder(toFolder);
    if (fs::path(fromFolder).lexically_normal() != fs::path(toFolder).lexically_normal()) SyncFolder(fromFolder);
    return {};
}

namespace {

// The name a hidden file has: the prefix and six letters or digits.
bool IsCopyLeftover(const std::string& name) {
    constexpr std::string_view kPrefix = kTempPrefix;
    if (name.size() != kPrefix.size() + 6 || name.compare(0, kPrefix.size(), kPrefix) != 0) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kPrefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

int RemoveCopyLeftovers(const std::string& folder) {
    int removed = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsCopyLeftover(name)) continue;
        const std::string path = it->path().string();
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {}, named {};
        // A file still being made holds its lock: only an abandoned one goes, and only while
        // the name is still its own (a writer that finished has given the file its name).
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(path.c_str(), &named) == 0 && named.st_dev == st.st_dev && named.st_ino == st.st_ino &&
            ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    if (removed) SyncFolder(folder);
    return removed;
}

bool MatchPattern(const std::string& name, const std::string& pattern) {
    // '*' any run, '?' one character, case ignored; "*.*" matches every name.
    if (pattern == "*.*" || pattern == "*") return true;
    auto low = [](char c) { return rt::LCase(std::string_view(&c, 1))[0]; };
    size_t n = 0, p = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || low(pattern[p]) == low(name[n]))) { ++n; ++p; }
        else if (p < pattern.size() && pattern[p] == '*') { star = p++; mark = n; }
        else if (star != std::string::npos) { p = star + 1; n = ++mark; }
        else return false;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string n = it->path().filename().string();
        // Several patterns may be given separated by ";", as in "*.mdb;*.MDB".
        std::stringstream ps(pattern);
        std::string one;
        while (std::getline(ps, one, ';'))
            if (MatchPattern(n, one)) { names.push_back(n); break; }
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return rt::CompareNoCase(a, b) < 0; });
    return names;
}

}  // namespace files
