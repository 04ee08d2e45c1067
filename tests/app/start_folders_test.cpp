// The folders a start works in: whether the executable runs installed, where each user's
// folder is, and that folder's first making, with the sample league copied once and the
// failures that stop the program named with the folder and the reason.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/start_folders.h"
#include "platform/files/files.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

constexpr const char* kSample = startup::kSampleLeague;

// An installed tree: the executable's folder without the card file, the shipped files in
// share/rinkora two folders up. A build's program folder has the card file beside it.
TEST(StartFolders, InstalledIsToldByTheShippedFilesBesideTheExecutablesFolder) {
    TempFolder root;
    const std::string exe = root.file("usr/lib/rinkora");
    const std::string shipped = root.file("usr/share/rinkora");
    fs::create_directories(exe);
    fs::create_directories(shipped);
    EXPECT_EQ(startup::InstalledShippedFolder(exe), "") << "no card file anywhere";
    root.write("usr/share/rinkora/FAC_Data.txt", "cards");
    EXPECT_EQ(startup::InstalledShippedFolder(exe), shipped);
    EXPECT_EQ(startup::InstalledShippedFolder(exe + "/"), shipped);
    const startup::StartFolders installed = startup::ChooseStartFolders(exe);
    EXPECT_TRUE(installed.installed);
    EXPECT_EQ(installed.shipped, shipped);
    EXPECT_EQ(installed.program, files::Join(files::DataHome(), "rinkora"));
    // A build that happens to lie in such a tree is still a build.
    root.write("usr/lib/rinkora/FAC_Data.txt", "cards");
    EXPECT_EQ(startup::InstalledShippedFolder(exe), "");
    const startup::StartFolders build = startup::ChooseStartFolders(exe);
    EXPECT_FALSE(build.installed);
    EXPECT_EQ(build.program, exe);
    EXPECT_EQ(build.shipped, exe);
}

class PrepareUserFolder : public ::testing::Test {
protected:
    PrepareUserFolder() { shipped.write(kSample, std::string(20000, 's')); }
    std::string prepare(const std::string& folder) { return startup::PrepareUserFolder(folder, shipped.path()); }
    // Every entry of the folder, hidden ones too.
    static std::vector<std::string> entries(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder shipped, home;
};

// From a tree whose files are read-only (a read-only image, a package store): the copy is a
// new file of the user's, which a league's writes can change.
TEST_F(PrepareUserFolder, TheFirstStartMakesTheFolderWithTheSampleLeague) {
    ::chmod(shipped.file(kSample).c_str(), 0444);
    const std::string folder = home.file(".local/share/rinkora");
    const mode_t mask = ::umask(022);
    const std::string problem = prepare(folder);
    ::umask(mask);
    ASSERT_EQ(problem, "");
    EXPECT_EQ(entries(folder), std::vector<std::string>{kSample});
    EXPECT_EQ(home.read(std::string(".local/share/rinkora/") + kSample), std::string(20000, 's'));
    struct stat sample {};
    ASSERT_EQ(::stat(files::Join(folder, kSample).c_str(), &sample), 0);
    EXPECT_EQ(sample.st_mode & 0777, 0644u);
    // The folders made are the user's alone.
    for (const std::string& made : {home.file(".local"), home.file(".local/share"), folder}) {
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
}

// A later start, or a start after an upgrade shipped another sample, keeps what is there.
TEST_F(PrepareUserFolder, ALeagueAlreadyThereIsNeverReplaced) {
    home.write(kSample, "played season");
    home.write("Settings.RKA", "True\r\n");
    home.write(".copy-abc123", "half a copy killed mid-way");
    ASSERT_EQ(prepare(home.path()), "");
    EXPECT_EQ(home.read(kSample), "played season");
    EXPECT_EQ(home.read("Settings.RKA"), "True\r\n");
    EXPECT_EQ(entries(home.path()), (std::vector<std::string>{kSample, "Settings.RKA"}));
    // A user who removed the sample gets it back; nothing else changes.
    fs::remove(home.file(kSample));
    ASSERT_EQ(prepare(home.path()), "");
    EXPECT_EQ(home.read(kSample), std::string(20000, 's'));
}

TEST_F(PrepareUserFolder, AFolderThatCannotBeMadeOrWrittenIsNamedWithTheReason) {
    home.write("file", "in the way");
    const std::string blocked = home.file("file/rinkora");
    const std::string made = prepare(blocked);
    EXPECT_NE(made.find("\r\n" + blocked + "\r\n"), std::string::npos) << made;
    EXPECT_NE(made.find("that folder cannot be made: a file is in the way."), std::string::npos) << made;
    EXPECT_NE(made.find("The program stops."), std::string::npos);

    // A full disk: not a byte can be written, and no probe is left behind.
    const std::string folder = home.file("rinkora");
    std::string written;
    {
        testing_support::DiskFullAfter full(0);
        written = prepare(folder);
    }
    EXPECT_NE(written.find("\r\n" + folder + "\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("nothing can be written there: File too large."), std::string::npos) << written;
    EXPECT_EQ(entries(folder), std::vector<std::string>{});

    // Room for a little but not for the sample: nothing carries its name.
    std::string copied;
    {
        testing_support::DiskFullAfter full(1000);
        copied = prepare(folder);
    }
    EXPECT_NE(copied.find("the sample league cannot be copied there: File too large."), std::string::npos) << copied;
    EXPECT_EQ(entries(folder), std::vector<std::string>{});
    // With room again the next start finishes the job.
    EXPECT_EQ(prepare(folder), "");
    EXPECT_EQ(entries(folder), std::vector<std::string>{kSample});

    EXPECT_NE(prepare("").find("no home folder is known"), std::string::npos);
}

// A link where a folder must be made is named for what it is: a link to a folder that is not
// there (a drive not mounted, a folder since removed) with where it leads; links that go
// round in a loop as such, whether above the user's folder or that folder itself.
TEST_F(PrepareUserFolder, ALinkInTheWayIsNamedForWhatItIs) {
    fs::create_directory(home.file("real"));
    fs::create_directory_symlink(home.file("unmounted/data"), home.file("data"));
    fs::create_directory_symlink("../gone", home.file("real/relative"));
    fs::create_directory_symlink("self", home.file("self"));
    fs::create_directory_symlink("b", home.file("a"));
    fs::create_directory_symlink("a", home.file("b"));
    fs::create_directory_symlink("rinkora", home.file("real/rinkora"));
    const std::string gone = fs::canonical(home.path()).string() + "/gone";
    struct Case {
        std::string folder, reason;
    } cases[] = {
        {home.file("data/rinkora"),
         home.file("data") + " is a link to " + home.file("unmounted/data") + ", a folder that does not exist"},
        {home.file("real/relative"),
         home.file("real/relative") + " is a link to " + gone + ", a folder that does not exist"},
        {home.file("self/rinkora"), home.file("self") + " is a link that goes round in a loop"},
        {home.file("a/rinkora"), home.file("a") + " is a link that goes round in a loop"},
        {home.file("real/rinkora"), home.file("real/rinkora") + " is a link that goes round in a loop"},
    };
    for (const Case& c : cases) {
        const std::string message = prepare(c.folder);
        EXPECT_NE(message.find("\r\n" + c.folder + "\r\n\r\nbut that folder cannot be made: " + c.reason +
                               ".\r\n\r\nThe program stops."),
                  std::string::npos)
            << message;
    }
}

// Each file a start makes on its way is made under a name the sweep takes: a start killed
// while one is there (the write check's or the sample's copy) leaves what the next start
// removes.
TEST_F(PrepareUserFolder, WhatAStartKilledOnItsWayLeavesTheNextStartRemoves) {
    const std::string folder = home.file("rinkora");
    fs::create_directory(folder);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
    ASSERT_EQ(prepare(folder), "");
    std::vector<std::string> made;
    alignas(inotify_event) char buf[8192];
    for (ssize_t n; (n = ::read(watch, buf, sizeof buf)) > 0;)
        for (char* at = buf; at < buf + n; at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
            made.emplace_back(reinterpret_cast<inotify_event*>(at)->name);
    ::close(watch);
    made.erase(std::remove(made.begin(), made.end(), kSample), made.end());
    ASSERT_GE(made.size(), 2u) << "the write check's file and the sample's copy";

    // Each left as a writer killed there leaves it, unlocked.
    fs::remove(home.file(std::string("rinkora/") + kSample));
    for (const std::string& name : made) home.write("rinkora/" + name, "x");
    ASSERT_EQ(prepare(folder), "");
    EXPECT_EQ(entries(folder), std::vector<std::string>{kSample});
}

// Installed, the program works in the user's folder (also the current folder) and reads
// the shipped files from the tree; run from a build, both stay the executable's folder.
TEST_F(PrepareUserFolder, TheStartFoldersAreSetForAnInstalledProgramAndForABuild) {
    const std::string savedProgram = files::ProgramFolder(), savedCurrent = files::CurrentFolder();
    const std::string user = home.file("rinkora");
    EXPECT_EQ(startup::UseStartFolders({user, shipped.path(), true}), "");
    EXPECT_EQ(files::ProgramFolder(), user);
    EXPECT_EQ(files::ShippedFolder(), shipped.path());
    EXPECT_TRUE(files::ShippedApart());
    EXPECT_EQ(fs::canonical(files::CurrentFolder()), fs::canonical(user));
    EXPECT_TRUE(files::FileExists(files::Join(user, kSample)));

    files::SetCurrentFolder(savedCurrent);
    EXPECT_EQ(startup::UseStartFolders({shipped.path(), shipped.path(), false}), "");
    EXPECT_EQ(files::ProgramFolder(), shipped.path());
    EXPECT_EQ(files::ShippedFolder(), shipped.path());
    EXPECT_FALSE(files::ShippedApart());
    EXPECT_EQ(files::CurrentFolder(), savedCurrent);
    files::SetProgramFolder(savedProgram);
}

}  // namespace
