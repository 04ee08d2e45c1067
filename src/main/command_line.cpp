#include "main/command_line.h"

#include <QCommandLineParser>

#include <cstdio>

#include "app/version.h"

namespace cli {
namespace {

// The options of Qt 6 (QCoreApplication's, QGuiApplication's, QApplication's and the X
// platform's), as its libraries read them from a command line: they are taken here as known,
// shown in no help, and left in the arguments for Qt.
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"display", true, true},
    {"geometry", true, true},
    {"title", true, true},
    {"icon", true, true},
    {"name", true, true},
    {"visual", true, true},
    {"nograb", false, true},
    {"dograb", false, true},
};

// Written out whole, for it says more than the options: the user's folder, where to read on.
constexpr const char* kHelp =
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

}  // namespace

std::span<const QtOption> QtOptions() { return kQtOptions; }

Answer Read(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt writes its options with one dash and whole words (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption(QStringList{"h", "help"});
    const QCommandLineOption versionOption(QStringList{"v", "version"});
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    for (const QtOption& q : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(q.name), QString(), q.value ? "value" : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    if (!parser.parse(arguments)) return {Answer::Kind::Refused, "rinkora: " + parser.errorText().toStdString() + "\n"};
    // The program opens no file named on its command line.
    if (!parser.positionalArguments().isEmpty())
        return {Answer::Kind::Refused,
                "rinkora: Unexpected argument '" + parser.positionalArguments().first().toStdString() + "'.\n"};
    if (parser.isSet(helpOption)) return {Answer::Kind::Help, kHelp};
    if (parser.isSet(versionOption)) return {Answer::Kind::Version, std::string("rinkora ") + version::kText + "\n"};
    return {};
}

std::optional<int> Respond(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const Answer answer = Read(arguments);
    switch (answer.kind) {
    case Answer::Kind::Start:
        return std::nullopt;
    case Answer::Kind::Help:
    case Answer::Kind::Version:
        std::fputs(answer.text.c_str(), stdout);
        return 0;
    case Answer::Kind::Refused:
        std::fputs(answer.text.c_str(), stderr);
        return 1;
    }
    return 1;
}

}  // namespace cli
