#include "app/start_folders.h"

#include <cerrno>
#include <filesystem>

#include "game/flow/deck.h"
#include "platform/files/files.h"

namespace fs = std::filesystem;

namespace startup {
namespace {

// What the user is told when the folder is not fit to be used: its use, its path, the
// reason, and that the program stops.
std::string Unusable(const std::string& folder, const std::string& what, const std::string& reason) {
    return "Rinkora keeps your leagues, settings and printouts in the folder\r\n\r\n" + folder + "\r\n\r\nbut " + what +
           ": " + reason + ".\r\n\r\nThe program stops.";
}

// Why a folder could not be made, as the end of the message's sentence.
std::string WhyNotMade(const files::MakeFolderOutcome& made) {
    if (made.result != files::MakeFolderResult::FileInTheWay) return made.description;
    if (made.linkLoops) return made.inTheWay + " is a link that goes round in a loop";
    if (made.linkTarget.empty()) return "a file is in the way";
    return made.inTheWay + " is a link to " + made.linkTarget + ", a folder that does not exist";
}

}  // namespace

// Installed, the executable lies in <prefix>/lib/rinkora and the files it only reads in
// <prefix>/share/rinkora; a build's program folder has them beside the executable. The
// test looks at the files themselves rather than at a prefix fixed when compiling, so an
// installed tree that was unpacked somewhere else (a package's files extracted to be
// checked, a copy under /opt) still finds its own files, and a build is never taken for an
// installation because of where its folder happens to be.
std::string InstalledShippedFolder(const std::string& exeFolder) {
    if (files::FileExists(files::Join(exeFolder, kCardFileName))) return "";
    const std::string shipped = (fs::path(exeFolder) / ".." / ".." / "share" / "rinkora").lexically_normal().string();
    return files::FileExists(files::Join(shipped, kCardFileName)) ? shipped : "";
}

std::string UserFolder() {
    const std::string data = files::DataHome();
    return data.empty() ? "" : files::Join(data, "rinkora");
}

std::string PrepareUserFolder(const std::string& folder, const std::string& shippedFolder) {
    if (folder.empty())
        return "Rinkora keeps your leagues, settings and printouts in a folder of your home folder, but no home "
               "folder is known (HOME is not set).\r\n\r\nThe program stops.";
    // Readable by the user alone, as a user's data folders are made.
    const files::MakeFolderOutcome made = files::MakeFolder(folder, 0700, files::Above::MadeWhenMissing);
    if (made.result == files::MakeFolderResult::FileInTheWay || made.result == files::MakeFolderResult::Failed)
        return Unusable(folder, "that folder cannot be made", WhyNotMade(made));
    if (const files::FileOutcome written = files::CheckWritable(folder); !written)
        return Unusable(folder, "nothing can be written there", written.description);
    // What an earlier start killed half-way left (its write check, a half-made copy) goes;
    // the sample is copied only when absent, so a league the user has played keeps its
    // games through every upgrade.
    files::RemoveCopyLeftovers(folder);
    const std::string sample = files::Join(shippedFolder, kSampleLeague);
    const std::string copy = files::Join(folder, kSampleLeague);
    if (files::FileExists(sample) && !files::PathExists(copy)) {
        const files::FileOutcome copied = files::CopyFile(sample, copy, false);
        if (!copied && copied.error != EEXIST)
            return Unusable(folder, "the sample league cannot be copied there", copied.description);
    }
    return "";
}

StartFolders ChooseStartFolders(const std::string& exeFolder) {
    const std::string shipped = InstalledShippedFolder(exeFolder);
    if (shipped.empty()) return {exeFolder, exeFolder, false};
    return {UserFolder(), shipped, true};
}

std::string UseStartFolders(const StartFolders& folders) {
    files::SetShippedFolder(folders.installed ? folders.shipped : "");
    files::SetProgramFolder(folders.program);
    if (!folders.installed) return "";
    const std::string problem = PrepareUserFolder(folders.program, folders.shipped);
    // The file lists that show the current folder, and the files opened by a bare name,
    // are then the user's own.
    if (problem.empty()) files::SetCurrentFolder(folders.program);
    return problem;
}

}  // namespace startup
