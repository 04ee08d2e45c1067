#pragma once
// Folders and text files as the program uses them. Paths use "/".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// The executable's folder, with no trailing "/". Set once at start (tests may point it
// at a fixture folder).
const std::string& ProgramFolder();
void SetProgramFolder(std::string folder);
// The folder of the files the program only reads: the program folder unless set apart, as
// an installed program's is. "" puts it back to the program folder.
const std::string& ShippedFolder();
void SetShippedFolder(std::string folder);
// Whether the shipped files lie apart from the program folder, as they do installed.
bool ShippedApart();
// The user's data folder: $XDG_DATA_HOME, or ~/.local/share where that is unset, empty or
// not an absolute path. "" when there is no home folder either. Which folder of it a start
// works in, and what it tells the user, is the program's own (app/start_folders.h).
std::string DataHomeOf(const char* xdgDataHome, const char* home);
// The same from this process's environment (the password file's home where HOME is unset
// or not an absolute path).
std::string DataHome();
// The process's current folder, with no trailing "/".
std::string CurrentFolder();
void SetCurrentFolder(const std::string& folder);

// folder + "/" + name, or name alone when it is already absolute.
std::string Join(const std::string& folder, const std::string& name);
// A bare name resolves in the current folder; an absolute path stays as it is.
std::string Resolve(const std::string& name);

bool FileExists(const std::string& path);    // a regular file
bool FolderExists(const std::string& path);  // a directory
bool PathExists(const std::string& path);    // anything at all

enum class MakeFolderResult { Created, AlreadyExists, FileInTheWay, Failed };
struct MakeFolderOutcome {
    MakeFolderResult result;
    int error = 0;            // errno for Failed; EEXIST for FileInTheWay
    std::string description;  // strerror text for Failed; "A file is in the way"
    std::string inTheWay;     // FileInTheWay: what stands there, the folder or one above it
    std::string linkTarget;   // ... when that is a link to nothing: where it leads
    bool linkLoops = false;   // ... when that is a link whose links go round in a loop
};
// Whether the folders above the one to make may be missing, and are then made too.
enum class Above { MustExist, MadeWhenMissing };
// Makes a folder with `mode` less the process's mask (0700: the user's alone). A folder that
// is there already, or that another process makes meanwhile, is AlreadyExists.
MakeFolderOutcome MakeFolder(const std::string& path, unsigned mode = 0777, Above above = Above::MustExist);

// Text files hold one byte per character in Windows-1252; the program's strings are
// UTF-8. Every byte reads as its Windows-1252 character; the five bytes the code page
// leaves undefined (81 8D 8F 90 9D) read as the control characters of the same number,
// so reading and writing back gives the file's bytes again.
std::string FromWindows1252(std::string_view bytes);
// Bytes that say they are UTF-8 (a byte-order mark): every well-formed sequence as it is,
// any other byte as its Windows-1252 character, so the text is valid UTF-8 either way.
std::string FromUtf8(std::string_view bytes);
// The reverse of FromWindows1252: a character Windows-1252 cannot hold, or a byte that is not part of valid
// UTF-8, is written as "?".
std::string ToWindows1252(std::string_view text);

// Reads a text file into lines, accepting CR LF, LF or a lone CR. No value when the file
// cannot be opened.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);
// The lines of a file's bytes, as ReadLines gives them.
std::vector<std::string> SplitLines(std::string_view bytes);
// Writes lines in Windows-1252, each ended with CR LF, replacing the file. The lines go to
// a new file beside it, which is synced to the disk and then renamed over the old one, so
// the old file stays whole until the new one is complete. False when it cannot be written,
// the old file untouched and `why`, when given, told the reason in a sentence for the user.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines, std::string* why = nullptr);
// Appends one line ended with CR LF.
bool AppendLine(const std::string& path, const std::string& line);

// The outcome of a file operation: success, or the system's error number and its text.
struct FileOutcome {
    int error = 0;
    std::string description;
    explicit operator bool() const { return error == 0; }
};
// Copies a file whole or not at all: the bytes go into a hidden file beside `to` and are
// put on the disk before that file takes the name `to`, so a failure (the source gone, a
// full disk, a folder that cannot be written) leaves nothing under `to`. An existing `to`
// is replaced in one step with overwrite and left alone without it (EEXIST); a copy onto
// the source itself, by another name of the same file, fails with EINVAL. The folder is
// synced once the copy has its name. The copy has the permissions the process's mask gives a
// new file, whatever the source's (as WriteNewFile's file).
FileOutcome CopyFile(const std::string& from, const std::string& to, bool overwrite);
// Writes a new file whole or not at all, as CopyFile does, but leaves it to the system when
// the bytes reach the disk: for a file that can be made again (a printout), whose writer is
// not kept waiting on a busy disk. Every write and the close are checked; a write that
// takes nothing is a full disk (ENOSPC). The file has the permissions the process's mask
// gives a new file. An existing file is never replaced (EEXIST).
FileOutcome WriteNewFile(const std::string& path, std::string_view bytes);
// Whether a new file can be written in the folder: a byte written into a hidden file made as
// every new file is, which is then removed (a process killed meanwhile leaves it to the next
// RemoveCopyLeftovers). The error of a read-only folder or disk, a full disk.
FileOutcome CheckWritable(const std::string& folder);
// Gives a file another name, in its folder or another of the same file system. It never
// replaces a file: an existing `to` fails with EEXIST. The folders are synced as after a copy.
FileOutcome RenameFile(const std::string& from, const std::string& to);
// Removes the hidden files (".copy-" and six letters or digits) that copies and new files
// killed half-way left in `folder`; one still being made, by this or another process, keeps
// its own (its writer holds a lock on it). Returns how many went.
int RemoveCopyLeftovers(const std::string& folder);
// Puts a folder's entries on the disk (fsync of the folder itself), so that a file made,
// renamed or removed in it stays so after a power loss. Failures are ignored: the change
// itself was made.
void SyncFolder(const std::string& folder);

// The names (not paths) of the regular files of a folder that match a pattern such as
// "*.mdb" or "*.*" (case ignored, as the original's file lists did), sorted by name.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern);
bool MatchPattern(const std::string& name, const std::string& pattern);

}  // namespace files
