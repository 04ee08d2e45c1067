#include <QApplication>
#include <QLibraryInfo>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// The whole help, as the user reads it.
const std::string kHelp =
    "Usage: rinkora [options]\n"
    "The companion for a card-driven tabletop ice-hockey game: it deals the action cards,\n"
    "keeps the game clock, the lines, penalties and the box score, and manages the league.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Shows this help and exits.\n"
    "  -v, --version  Shows the version and exits.\n"
    "Qt's own options, such as -platform, -style and -display, are passed to Qt.\n"
    "\n"
    "Installed, each user's leagues, settings, printouts, game logs and HTML reports are kept\n"
    "in ~/.local/share/rinkora ($XDG_DATA_HOME/rinkora where that is an absolute path), which\n"
    "the first start makes with a copy of the sample league. Run from a build, the program\n"
    "keeps everything in the build's program folder.\n"
    "\n"
    "More in the manual page: man rinkora\n";

std::string Refused(const std::string& why) { return "rinkora: " + why + "\nTry 'rinkora --help'.\n"; }

TEST(CommandLine, AnswersHelpAndVersionRefusesWhatItDoesNotKnowAndLetsQtsOwnThrough) {
    const std::string version = std::string("rinkora ") + version::kText + "\n";
    struct Case {
        QStringList arguments;
        Kind kind;
        std::string text;  // "" for a start
        QStringList qt = {};  // for a start, what Qt is given after the program's name
    } cases[] = {
        {{}, Kind::Start, ""},
        {{"--help"}, Kind::Help, kHelp},
        {{"-h"}, Kind::Help, kHelp},
        {{"--version"}, Kind::Version, version},
        {{"-v"}, Kind::Version, version},
        {{"--version", "--help"}, Kind::Help, kHelp},
        {{"-platform", "offscreen", "--version"}, Kind::Version, version},
        {{"--frobnicate"}, Kind::Refused, Refused("Unknown option 'frobnicate'.")},
        {{"-x"}, Kind::Refused, Refused("Unknown option 'x'.")},
        // A wrong option is refused even beside a right one, before anything is printed.
        {{"--help", "--frobnicate"}, Kind::Refused, Refused("Unknown option 'frobnicate'.")},
        {{"--help=all"}, Kind::Refused, Refused("Unexpected value after '--help'.")},
        {{"-reverse=yes"}, Kind::Refused, Refused("Unexpected value after '-reverse'.")},
        {{"Sample League.mdb"}, Kind::Refused, Refused("Unexpected argument 'Sample League.mdb'.")},
        {{"-platform"}, Kind::Refused, Refused("Missing value after '-platform'.")},
        // Qt's own, one dash or two, a value after a blank or an equals sign: Qt is given
        // each value after a blank, the only way it reads most of them.
        {{"-platform", "offscreen"}, Kind::Start, "", {"-platform", "offscreen"}},
        {{"--platform", "offscreen"}, Kind::Start, "", {"--platform", "offscreen"}},
        {{"-platform=offscreen"}, Kind::Start, "", {"-platform", "offscreen"}},
        {{"--platform=offscreen", "-display=:77"}, Kind::Start, "", {"--platform", "offscreen", "-display", ":77"}},
        {{"-style=Fusion", "-reverse"}, Kind::Start, "", {"-style", "Fusion", "-reverse"}},
        // A value is taken whole, an equals sign or a dash in it too.
        {{"-qwindowtitle=a=b", "-qwindowicon", "-x=y"}, Kind::Start, "", {"-qwindowtitle", "a=b", "-qwindowicon", "-x=y"}},
        {{"-style", "Fusion", "-qwindowtitle", "Rinkora", "-qwindowgeometry", "800x600+0+0"},
         Kind::Start,
         "",
         {"-style", "Fusion", "-qwindowtitle", "Rinkora", "-qwindowgeometry", "800x600+0+0"}},
        {{"-display", ":1", "-geometry", "800x600", "-nograb"}, Kind::Start, "", {"-display", ":1", "-geometry", "800x600", "-nograb"}},
    };
    for (const Case& c : cases) {
        const cli::Answer a = cli::Read(QStringList{"rinkora"} + c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_STREQ(Shown(a.kind), Shown(c.kind)) << shown;
        EXPECT_EQ(a.text, c.text) << shown;
        if (c.kind == Kind::Start) {
            EXPECT_EQ(a.qtArguments.join(" | ").toStdString(), (QStringList{"rinkora"} + c.qt).join(" | ").toStdString())
                << shown;
        }
    }
}

// Qt 6's options as its libraries read them (QCoreApplication's, QGuiApplication's,
// QApplication's, then the X platform's), named here rather than taken from the program's
// list, so that one the program drops (a session manager's -session) is seen.
const cli::QtOption kQtsOwn[] = {
    {"platform", true},       {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},       {"qwindowtitle", true},  {"session", true},
    {"style", true},          {"stylesheet", true},         {"qmljsdebugger", true}, {"reverse", false},
    {"widgetcount", false},   {"testability", false},       {"display", true, true}, {"geometry", true, true},
    {"title", true, true},    {"icon", true, true},         {"name", true, true},    {"visual", true, true},
    {"nograb", false, true},  {"dograb", false, true},
};

std::string Described(const cli::QtOption& o) {
    return std::string(o.name) + (o.value ? " with a value" : "") + (o.x11Only ? ", the X platform's" : "");
}

TEST(CommandLine, LetsThroughEachOfQtsOwnOptionsAndNoOther) {
    for (const cli::QtOption& o : kQtsOwn) {
        const QString name = QString::fromLatin1(o.name);
        const std::vector<QStringList> forms =
            o.value ? std::vector<QStringList>{{"-" + name, "x"}, {"--" + name, "x"}, {"-" + name + "=x"}, {"--" + name + "=x"}}
                    : std::vector<QStringList>{{"-" + name}, {"--" + name}};
        for (const QStringList& form : forms) {
            const cli::Answer a = cli::Read(QStringList{"rinkora"} + form);
            EXPECT_STREQ(Shown(a.kind), "start") << form.join(' ').toStdString() << ": " << a.text;
        }
    }
    std::vector<std::string> program, qts;
    for (const cli::QtOption& o : cli::QtOptions()) program.push_back(Described(o));
    for (const cli::QtOption& o : kQtsOwn) qts.push_back(Described(o));
    std::sort(program.begin(), program.end());
    std::sort(qts.begin(), qts.end());
    EXPECT_EQ(program, qts);
}

// Every option let through for Qt reaches it as it reads it: given all at once (those of the
// X platform aside, which only that platform takes), with an equals sign before each value
// and one dash or two, QApplication leaves none of them.
TEST(CommandLine, TheOptionsLetThroughAreTakenByQt) {
    testing_support::TempFolder temp;
    const std::string sheet = temp.write("style.qss", "");
    QStringList given = {"rinkora", "-platform=offscreen"};
    int n = 0;
    for (const cli::QtOption& o : kQtsOwn) {
        const std::string name = o.name;
        if (o.x11Only || name == "platform") continue;
        std::string value = "x";
        if (name == "platformpluginpath") value = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms";
        if (name == "style") value = "Fusion";
        if (name == "stylesheet") value = sheet;
        if (name == "qwindowgeometry") value = "800x600+0+0";
        if (name == "qmljsdebugger") value = "port:0";
        given << QString::fromStdString((n++ % 2 ? "--" : "-") + name + (o.value ? "=" + value : ""));
    }
    const cli::Answer answer = cli::Read(given);
    ASSERT_STREQ(Shown(answer.kind), "start") << answer.text;
    std::vector<std::string> args;
    for (const QString& a : answer.qtArguments) args.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    {
        QApplication qapp(argc, argv.data());
        EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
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

    // Where its standard output goes: a file read afterwards, a full disc, or nowhere.
    enum class Out { File, Full, Closed };

    // Runs the executable with `args`; `started`, when given, is asked while it runs and
    // ends it once true.
    Ran run(const std::vector<std::string>& args, const std::function<bool()>& started = nullptr, Out out = Out::File) {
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
        switch (out) {
        case Out::File:
            posix_spawn_file_actions_addopen(&actions, 1, temp.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            break;
        case Out::Full:
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
            break;
        case Out::Closed:
            posix_spawn_file_actions_addclose(&actions, 1);
            break;
        }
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
        r.out = out == Out::File ? temp.read("out") : "";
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

// A help or a version that does not reach standard output is no answer: the status and a
// line on standard error say so.
TEST_F(Executable, AHelpOrVersionThatCannotBeWrittenFails) {
    struct Case {
        const char* option;
        Out out;
        std::string err;
    } cases[] = {
        {"--help", Out::Full, "rinkora: Could not write the help to standard output: No space left on device.\n"},
        {"--version", Out::Full, "rinkora: Could not write the version to standard output: No space left on device.\n"},
        {"--help", Out::Closed, "rinkora: Could not write the help to standard output: Bad file descriptor.\n"},
        {"--version", Out::Closed, "rinkora: Could not write the version to standard output: Bad file descriptor.\n"},
    };
    for (const Case& c : cases) {
        const Ran r = run({c.option}, nullptr, c.out);
        const std::string shown = std::string(c.option) + (c.out == Out::Full ? " > /dev/full" : " >&-");
        EXPECT_EQ(r.status, 1) << shown;
        EXPECT_EQ(r.err, c.err) << shown;
    }
    EXPECT_FALSE(userFolderMade());
}

TEST_F(Executable, AWrongOptionIsRefusedByNameWithoutADisplayOrTheUsersFolder) {
    const Ran r = run({"--frobnicate"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "rinkora: Unknown option 'frobnicate'.\nTry 'rinkora --help'.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(userFolderMade());
}

// Without a display the program starts only when Qt took -platform offscreen, written either
// way; it has started once it has made the user's folder, and is then ended.
TEST_F(Executable, QtsOwnOptionsStillReachQt) {
    const std::vector<std::string> lines[] = {
        {"-platform", "offscreen", "-style", "Fusion"},
        {"-platform=offscreen"},
        {"--platform=offscreen", "--style=Fusion"},
    };
    for (const std::vector<std::string>& args : lines) {
        fs::remove_all(xdg);
        const Ran r = run(args, [&] { return fs::exists(xdg + "/rinkora"); });
        EXPECT_EQ(r.status, -1) << args.front() << ": it stopped at its start: " << r.err;
        EXPECT_TRUE(fs::is_directory(xdg + "/rinkora")) << args.front();
    }
}

}  // namespace
