#pragma once
// The folders a start of the program works in. Run from a build, everything is in the
// executable's folder. Installed, what the program only reads (card file, pictures, sounds,
// credits, rules document, the sample league as shipped) stays in the installed tree, and
// everything it writes (leagues, settings, printouts, game logs, HTML) goes to a folder of
// the user's own, made at the first start with a copy of the sample league.
#include <string>

namespace startup {

// The sample league as shipped, copied into each user's folder.
inline constexpr const char* kSampleLeague = "Sample League.mdb";

// The installed tree's folder of shipped files for an executable in `exeFolder`, or "" when
// the executable runs from a build. The card file, which every installation ships, marks it.
std::string InstalledShippedFolder(const std::string& exeFolder);

// The user's own folder: "rinkora" in the user's data folder (files::DataHome); "" when
// there is no home folder.
std::string UserFolder();

// Makes the user's folder (with any folder above it that is missing, each the user's alone)
// and gives it the sample league from `shippedFolder` when it has none; a league already
// there, played or not, is never touched. Returns "" when the folder is ready to be written,
// else the message for the user, naming the folder and the reason. A sample that cannot be
// copied whole leaves nothing under its name.
std::string PrepareUserFolder(const std::string& folder, const std::string& shippedFolder);

// The folders a start of the executable in `exeFolder` works in.
struct StartFolders {
    std::string program;  // leagues, settings, printouts, logs: also the current folder
    std::string shipped;  // what the program only reads
    bool installed = false;
};
StartFolders ChooseStartFolders(const std::string& exeFolder);
// Sets the program, shipped and current folders; an installed program's user folder is made
// first (PrepareUserFolder). Returns "" or the message why the program cannot start; the
// shipped folder is set either way, so the message box shows the program's icon.
std::string UseStartFolders(const StartFolders& folders);

}  // namespace startup
