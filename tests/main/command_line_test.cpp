#include <QApplication>
#include <QLibraryInfo>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/version.h"
#include "main/command_line.h"
#include "support/temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Kind = cli::Answer::Kind;

const char* Shown(Kind k) {
    switch (k) {
    case Kind::Start: return "start";
    case Kind::Help: return "help";
    case Kind::Version: return "version";
    case Kind::Refused: return "refused";
    }
    return "?";
}

TEST(CommandLine, AnswersHelpAndVersionRefusesWhatItDoesNotKnowAndLetsQtsOwnThrough) {
    const std::string version = std::string("rinkora ") + version::kText + "\n";
    struct Case {
        QStringList arguments;
        Kind kind;
        std::string text;  // "" for a start; a help is only looked at for its first line
    } cases[] = {
        {{}, Kind::Start, ""},
        {{"--help"}, Kind::Help, "Usage: rinkora [options]"},
        {{"-h"}, Kind::Help, "Usage: rinkora [options]"},
        {{"--version"}, Kind::Version, version},
        {{"-v"}, Kind::Version, version},
        {{"-platform", "offscreen", "--version"}, Kind::Version, version},
        {{"--frobnicate"}, Kind::Refused, "rinkora: Unknown option 'frobnicate'.\n"},
        {{"-x"}, Kind::Refused, "rinkora: Unknown option 'x'.\n"},
        // A wrong option is refused even beside a right one, before anything is printed.
        {{"--help", "--frobnicate"}, Kind::Refused, "rinkora: Unknown option 'frobnicate'.\n"},
        {{"--help=all"}, Kind::Refused, "rinkora: Unexpected value after '--help'.\n"},
        {{"Sample League.mdb"}, Kind::Refused, "rinkora: Unexpected argument 'Sample League.mdb'.\n"},
        {{"-platform"}, Kind::Refused, "rinkora: Missing value after '-platform'.\n"},
        // Qt's own, as Qt reads them: one dash or two, a value after a blank or an equals sign.
        {{"-platform", "offscreen"}, Kind::Start, ""},
        {{"--platform", "offscreen"}, Kind::Start, ""},
        {{"-style=Fusion", "-reverse"}, Kind::Start, ""},
        {{"-style", "Fusion", "-qwindowtitle", "Rinkora", "-qwindowgeometry", "800x600+0+0"}, Kind::Start, ""},
        {{"-display", ":1", "-geometry", "800x600", "-nograb"}, Kind::Start, ""},
    };
    for (const Case& c : cases) {
        const cli::Answer a = cli::Read(QStringList{"rinkora"} + c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_STREQ(Shown(a.kind), Shown(c.kind)) << shown;
        const std::string text = c.kind == Kind::Help ? a.text.substr(0, a.text.find('\n')) : a.text;
        EXPECT_EQ(text, c.text) << shown;
    }
}

// Every option let through for Qt is one Qt takes: given all at once (those of the X platform
// aside, which only that platform takes), QApplication leaves none of them.
TEST(CommandLine, TheOptionsLetThroughAreTakenByQt) {
    testing_support::TempFolder temp;
    const std::string sheet = temp.write("style.qss", "");
    std::vector<std::string> args = {"rinkora", "-platform", "offscreen"};
    for (const cli::QtOption& o : cli::QtOptions()) {
        const std::string name = o.name;
        if (o.x11Only || name == "platform") continue;
        std::string value = "x";
        if (name == "platformpluginpath") value = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms";
        if (name == "style") value = "Fusion";
        if (name == "stylesheet") value = sheet;
        if (name == "qwindowgeometry") value = "800x600+0+0";
        if (name == "qmljsdebugger") value = "port:0";
        args.push_back("-" + name);
        if (o.value) args.push_back(value);
    }
    QStringList given;
    for (const std::string& a : args) given << QString::fromStdString(a);
    ASSERT_STREQ(Shown(cli::Read(given).kind), "start") << cli::Read(given).text;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    {
        QApplication qapp(argc, argv.data());
        QStringList left;
        for (int i = 1; i < argc; ++i) left << argv[i];
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    }
}

// The built executable laid out as installed (lib/rinkora beside share/rinkora) in a folder
// of its own, run as a user runs it at a terminal that has no display: no DISPLAY, no
// QT_QPA_PLATFORM, HOME and XDG_DATA_HOME in that folder.
class Executable : public ::testing::Test {
protected:
    Executable() {
        fs::create_directories(temp.file("lib/rinkora"));
        fs::create_directories(temp.file("share/rinkora"));
        fs::create_directories(home);
        std::error_code ec;
        fs::create_hard_link(RK_EXECUTABLE, exe, ec);
        if (ec) fs::copy_file(RK_EXECUTABLE, exe);
        // What tells the executable it is installed.
        temp.write("share/rinkora/FAC_Data.txt", "");
    }

    struct Ran {
        int status = -1;  // the exit status, or -1 when it did not exit of itself
        std::string out, err;
    };

    // Runs the executable with `args`; `started`, when given, is asked while it runs and
    // ends it once true.
    Ran run(const std::vector<std::string>& args, const std::function<bool()>& started = nullptr) {
        std::vector<std::string> env = {"HOME=" + home, "XDG_DATA_HOME=" + xdg};
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            const std::string name = v.substr(0, v.find('='));
            if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" && name != "HOME" &&
                name != "XDG_DATA_HOME")
                env.push_back(v);
        }
        std::vector<std::string> all = {exe};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv, envp;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, temp.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, temp.file("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);
        Ran r;
        if (spawned != 0) return r;
        int wstatus = 0;
        if (started) {
            while (waitpid(pid, &wstatus, WNOHANG) == 0) {
                if (started()) {
                    kill(pid, SIGTERM);
                    waitpid(pid, &wstatus, 0);
                    wstatus = -1;
                    break;
                }
                usleep(20000);
            }
        } else {
            waitpid(pid, &wstatus, 0);
        }
        if (wstatus != -1) r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
        r.out = temp.read("out");
        r.err = temp.read("err");
        return r;
    }

    // Whether anything was made in the user's folders.
    bool userFolderMade() const { return fs::exists(xdg) || !fs::is_empty(home); }

    testing_support::TempFolder temp;
    const std::string exe = temp.file("lib/rinkora/rinkora");
    const std::string home = temp.file("home");
    const std::string xdg = temp.file("data");
};

TEST_F(Executable, HelpAndVersionPrintAndExitWithoutADisplayOrTheUsersFolder) {
    const Ran help = run({"--help"});
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("Usage: rinkora [options]\n", 0), 0u) << help.out;
    for (const char* said : {"--help", "--version", "-platform", "~/.local/share/rinkora", "$XDG_DATA_HOME/rinkora",
                             "man rinkora"})
        EXPECT_NE(help.out.find(said), std::string::npos) << said;

    const Ran version = run({"--version"});
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, std::string("rinkora ") + version::kText + "\n");
    EXPECT_EQ(version.err, "");
    EXPECT_FALSE(userFolderMade());
}

TEST_F(Executable, AWrongOptionIsRefusedByNameWithoutADisplayOrTheUsersFolder) {
    const Ran r = run({"--frobnicate"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "rinkora: Unknown option 'frobnicate'.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(userFolderMade());
}

// Without a display the program starts only when Qt took -platform offscreen; it has started
// once it has made the user's folder, and is then ended.
TEST_F(Executable, QtsOwnOptionsStillReachQt) {
    const Ran r = run({"-platform", "offscreen", "-style", "Fusion"}, [&] { return fs::exists(xdg + "/rinkora"); });
    EXPECT_EQ(r.status, -1) << "it stopped at its start: " << r.err;
    EXPECT_TRUE(fs::is_directory(xdg + "/rinkora"));
}

}  // namespace
