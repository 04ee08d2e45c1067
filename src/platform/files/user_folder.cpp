#include "platform/files/user_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/files/files.h"

namespace fs = std::filesystem;

namespace files {
namespace {

std::string& shippedFolder() {
    static std::string folder;
    return folder;
}

// What the user is told when the folder is not fit to be used: its use, its path, the
// system's reason, and that the program stops.
std::string Unusable(const std::string& folder, const std::string& what, const std::string& reason) {
    return "Rinkora keeps your leagues, settings and printouts in the folder\r\n\r\n" + folder + "\r\n\r\nbut " + what +
           ": " + reason + ".\r\n\r\nThe program stops.";
}

}  // namespace

const std::string& ShippedFolder() { return shippedFolder().empty() ? ProgramFolder() : shippedFolder(); }

void SetShippedFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    shippedFolder() = std::move(folder);
}

bool ShippedApart() { return !shippedFolder().empty(); }

// Installed, the executable lies in <prefix>/lib/rinkora and the files it only reads in
// <prefix>/share/rinkora; a build's program folder has them beside the executable. The
// test looks at the files themselves rather than at a prefix fixed when compiling, so an
// installed tree that was unpacked somewhere else (a package's files extracted to be
// checked, a copy under /opt) still finds its own files, and a build is never taken for an
// installation because of where its folder happens to be.
std::string InstalledShippedFolder(const std::string& exeFolder, const std::string& marker) {
    if (FileExists(Join(exeFolder, marker))) return "";
    const std::string shipped = (fs::path(exeFolder) / ".." / ".." / "share" / "rinkora").lexically_normal().string();
    return FileExists(Join(shipped, marker)) ? shipped : "";
}

std::string UserFolderOf(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && xdgDataHome[0] == '/') return Join(xdgDataHome, "rinkora");
    if (home && home[0] == '/') return Join(home, ".local/share/rinkora");
    return "";
}

std::string UserFolder() {
    const char* home = ::getenv("HOME");
    if (!home || home[0] != '/') {
        const struct passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    return UserFolderOf(::getenv("XDG_DATA_HOME"), home);
}

std::string PrepareUserFolder(const std::string& folder, const std::string& shippedFolder,
                              const std::string& sampleLeague) {
    if (folder.empty())
        return "Rinkora keeps your leagues, settings and printouts in a folder of your home folder, but no home "
               "folder is known (HOME is not set).\r\n\r\nThe program stops.";
    // Each folder made is readable by the user alone, as a user's data folders are made.
    const MakeFolderOutcome made = MakeFolder(folder, 0700, Above::MadeWhenMissing);
    if (made.result == MakeFolderResult::FileInTheWay)
        return Unusable(folder, "that folder cannot be made",
                        made.linkTarget.empty() ? "a file is in the way"
                                                : made.inTheWay + " is a link to " + made.linkTarget +
                                                      ", a folder that does not exist");
    if (made.result == MakeFolderResult::Failed) return Unusable(folder, "that folder cannot be made", made.description);
    if (const FileOutcome written = CheckWritable(folder); !written)
        return Unusable(folder, "nothing can be written there", written.description);
    // What an earlier start killed half-way left (its write check, a half-made copy) goes;
    // the sample is copied only when absent,
    // so a league the user has played keeps its games through every upgrade.
    RemoveCopyLeftovers(folder);
    const std::string sample = Join(shippedFolder, sampleLeague);
    const std::string copy = Join(folder, sampleLeague);
    if (FileExists(sample) && !PathExists(copy)) {
        const FileOutcome copied = CopyFile(sample, copy, false);
        if (!copied && copied.error != EEXIST)
            return Unusable(folder, "the sample league cannot be copied there", copied.description);
    }
    return "";
}

StartFolders ChooseStartFolders(const std::string& exeFolder, const std::string& marker) {
    const std::string shipped = InstalledShippedFolder(exeFolder, marker);
    if (shipped.empty()) return {exeFolder, exeFolder, false};
    return {UserFolder(), shipped, true};
}

std::string UseStartFolders(const StartFolders& folders) {
    SetShippedFolder(folders.installed ? folders.shipped : "");
    SetProgramFolder(folders.program);
    if (!folders.installed) return "";
    const std::string problem = PrepareUserFolder(folders.program, folders.shipped, kSampleLeague);
    // The file lists that show the current folder, and the files opened by a bare name,
    // are then the user's own.
    if (problem.empty()) SetCurrentFolder(folders.program);
    return problem;
}

}  // namespace files
