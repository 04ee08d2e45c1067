#pragma once
// The program's folders as an installed program has them: what it only reads (card file,
// pictures, sounds, credits, rules document, the sample league as shipped) in the installed
// tree, and everything it writes (leagues, settings, printouts, game logs, HTML) in a folder
// of the user's own. Run from a build, both are the executable's folder.
#include <string>

namespace files {

// The sample league as shipped, copied into each user's folder.
inline constexpr const char* kSampleLeague = "Sample League.mdb";

// The folder of the files the program only reads: the program folder unless set apart.
const std::string& ShippedFolder();
// "" puts it back to the program folder.
void SetShippedFolder(std::string folder);
// Whether the shipped files lie apart from the program folder, as they do installed.
bool ShippedApart();

// The installed tree's folder of shipped files for an executable in `exeFolder`, or "" when
// the executable runs from a build. `marker` is a file every installation ships.
std::string InstalledShippedFolder(const std::string& exeFolder, const std::string& marker);

// The user's own folder: "rinkora" in $XDG_DATA_HOME, or in ~/.local/share where that is
// unset, empty or not an absolute path. "" when there is no home folder either.
std::string UserFolderOf(const char* xdgDataHome, const char* home);
// The same from this process's environment (the password file's home where HOME is unset).
std::string UserFolder();

// Makes the user's folder (with any folder above it that is missing) and gives it the
// sample league when it has none; a league already there, played or not, is never touched.
// Returns "" when the folder is ready to be written, else the message for the user, naming
// the folder and the system's reason. A sample that cannot be copied whole leaves nothing
// under its name.
std::string PrepareUserFolder(const std::string& folder, const std::string& shippedFolder,
                              const std::string& sampleLeague);

// The folders a start of the executable in `exeFolder` works in.
struct StartFolders {
    std::string program;  // leagues, settings, printouts, logs: also the current folder
    std::string shipped;  // what the program only reads
    bool installed = false;
};
StartFolders ChooseStartFolders(const std::string& exeFolder, const std::string& marker);
// Sets the program, shipped and current folders; an installed program's user folder is made
// first (PrepareUserFolder, with the sample league). Returns "" or the message why the
// program cannot start; the shipped folder is set either way, so the message box shows the
// program's icon.
std::string UseStartFolders(const StartFolders& folders);

}  // namespace files
