#pragma once
// Folders and text files as the program uses them. Paths use "/".
#include <optional>
#include <string>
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

// Reads a text file into lines, accepting CR LF, LF or a lone CR; bytes that are not
// valid UTF-8 are read as Windows-1252. No value when the file cannot be opened.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);
// Converts text that may be Windows-1252 into UTF-8 (valid UTF-8 is kept).
std::string ToUtf8(const std::string& bytes);
// Writes lines, each ended with CR LF, replacing the file. False when it cannot be written.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines);
// Appends one line ended with CR LF.
bool AppendLine(const std::string& path, const std::string& line);
bool CopyFile(const std::string& from, const std::string& to, bool overwrite);
bool RenameFile(const std::string& from, const std::string& to);

// The names (not paths) of the regular files of a folder that match a pattern such as
// "*.mdb" or "*.*" (case ignored, as the original's file lists did), sorted by name.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern);
bool MatchPattern(const std::string& name, const std::string& pattern);

}  // namespace files
