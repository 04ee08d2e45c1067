#include "main/command_line.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/version.h"

namespace cli {
namespace {

using Kind = Answer::Kind;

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

// The program's own options. A new option is one more row here: the parser takes it, the
// help shows it in the column of the others, and Read answers it by its kind (a new kind is
// answered in Read and Respond).
struct OwnOption {
    const char* shortName;
    const char* longName;
    const char* said;  // what the help says it does
    Kind answer;
};
constexpr OwnOption kOwnOptions[] = {
    {"h", "help", "Shows this help and exits.", Kind::Help},
    {"v", "version", "Shows the version and exits.", Kind::Version},
};

// The help around its options' lines, for it says more than the options: the user's folder,
// where to read on.
constexpr const char* kHelpHead =
    "Usage: rinkora [options]\n"
    "The companion for a card-driven tabletop ice-hockey game: it deals the action cards,\n"
    "keeps the game clock, the lines, penalties and the box score, and manages the league.\n"
    "\n"
    "Options:\n";
constexpr const char* kHelpTail =
    "Qt's own options, such as -platform, -style and -display, are passed to Qt.\n"
    "\n"
    "Installed, each user's leagues, settings, printouts, game logs and HTML reports are kept\n"
    "in ~/.local/share/rinkora ($XDG_DATA_HOME/rinkora where that is an absolute path), which\n"
    "the first start makes with a copy of the sample league. Run from a build, the program\n"
    "keeps everything in the build's program folder.\n"
    "\n"
    "More in the manual page: man rinkora\n";

std::string Names(const OwnOption& o) { return std::string("-") + o.shortName + ", --" + o.longName; }

std::string Help() {
    // The names in one column, what each does two blanks past the longest.
    std::size_t width = 0;
    for (const OwnOption& o : kOwnOptions) width = std::max(width, Names(o).size());
    std::string help = kHelpHead;
    for (const OwnOption& o : kOwnOptions) {
        const std::string names = Names(o);
        help += "  " + names + std::string(width + 2 - names.size(), ' ') + o.said + "\n";
    }
    return help + kHelpTail;
}

// Where a user who typed something wrong reads on, as commands at a terminal say it.
Answer Refusal(const std::string& why) { return {Kind::Refused, "rinkora: " + why + "\nTry 'rinkora --help'.\n", {}}; }

const QtOption* FindQtOption(const QString& name) {
    for (const QtOption& q : kQtOptions)
        if (name == QLatin1String(q.name)) return &q;
    return nullptr;
}

// The arguments as Qt reads them, once the parser has taken them all: Qt takes most of its
// values only after a blank, so "-platform=offscreen" goes on as "-platform" "offscreen".
QStringList ForQt(const QStringList& arguments) {
    QStringList qt = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const qsizetype dashes = a.startsWith("--") ? 2 : a.startsWith('-') ? 1 : 0;
        const qsizetype equals = a.indexOf('=');
        const QtOption* q = dashes ? FindQtOption(a.mid(dashes, equals < 0 ? -1 : equals - dashes)) : nullptr;
        if (q && q->value && equals >= 0) {
            qt << a.left(equals) << a.mid(equals + 1);
        } else {
            qt << a;
            // The value after a blank is taken whatever it looks like, as the parser took it.
            if (q && q->value && i + 1 < arguments.size()) qt << arguments[++i];
        }
    }
    return qt;
}

}  // namespace

std::span<const QtOption> QtOptions() { return kQtOptions; }

Answer Read(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt writes its options with one dash and whole words (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    std::vector<QCommandLineOption> own;
    for (const OwnOption& o : kOwnOptions) {
        own.emplace_back(QStringList{QString::fromLatin1(o.shortName), QString::fromLatin1(o.longName)});
        parser.addOption(own.back());
    }
    for (const QtOption& q : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(q.name), QString(), q.value ? "value" : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    if (!parser.parse(arguments)) return Refusal(parser.errorText().toStdString());
    // The program opens no file named on its command line.
    if (!parser.positionalArguments().isEmpty())
        return Refusal("Unexpected argument '" + parser.positionalArguments().first().toStdString() + "'.");
    // The first of the program's options given answers, in the table's order.
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (!parser.isSet(own[i])) continue;
        switch (kOwnOptions[i].answer) {
        case Kind::Help:
            return {Kind::Help, Help(), {}};
        case Kind::Version:
            return {Kind::Version, std::string("rinkora ") + version::kText + "\n", {}};
        case Kind::Start:
        case Kind::Refused:
            break;
        }
    }
    return {Kind::Start, "", ForQt(arguments)};
}

namespace {

// A text that did not reach standard output (a full disc, a closed descriptor) is a
// failure: the exit status says so, and standard error says why.
int Print(const std::string& text, const char* what) {
    errno = 0;
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
    const int error = errno;
    std::fprintf(stderr, "rinkora: Could not write %s to standard output: %s.\n", what, std::strerror(error));
    return 1;
}

}  // namespace

std::optional<int> Respond(int argc, char** argv, std::vector<std::string>& qtArguments) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.isEmpty()) arguments << "rinkora";
    const Answer answer = Read(arguments);
    switch (answer.kind) {
    case Kind::Start:
        // The program's name as it was given; Qt reads its options' values as local text.
        qtArguments.assign(1, argc > 0 ? argv[0] : "rinkora");
        // The program's own look, unless the user names another: Qt takes the last -style
        // given, so the user's comes after this one and wins, and a -style would beat the
        // environment's QT_STYLE_OVERRIDE, so none is added beside that.
        if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) qtArguments.insert(qtArguments.end(), {"-style", "Fusion"});
        for (qsizetype i = 1; i < answer.qtArguments.size(); ++i)
            qtArguments.push_back(answer.qtArguments[i].toLocal8Bit().toStdString());
        return std::nullopt;
    case Kind::Help:
        return Print(answer.text, "the help");
    case Kind::Version:
        return Print(answer.text, "the version");
    case Kind::Refused:
        std::fputs(answer.text.c_str(), stderr);
        return 1;
    }
    return 1;
}

}  // namespace cli
