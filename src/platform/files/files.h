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
    int error = 0;            // errno for Failed
    std::string description;  // strerror text for Failed
};
MakeFolderOutcome MakeFolder(const std::string& path);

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
bool CopyFile(const std::string& from, const std::string& to, bool overwrite);
bool RenameFile(const std::string& from, const std::string& to);

// The names (not paths) of the regular files of a folder that match a pattern such as
// "*.mdb" or "*.*" (case ignored, as the original's file lists did), sorted by name.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern);
bool MatchPattern(const std::string& name, const std::string& pattern);

}  // namespace files
