// The style the windows are drawn in, with the application made from the command line as the
// program's start makes it: the program's own, or one the user names (-style, or the
// environment's QT_STYLE_OVERRIDE, which a -style beats).
#include <QApplication>
#include <QProxyStyle>
#include <QStyle>

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "main/command_line.h"
#include "platform/qt/qt_host.h"

namespace {

// Makes the application from `given` as the start does, prints the style the Qt host keeps,
// and exits: each case runs in a child process, for an application of its own.
[[noreturn]] void TellStyle(std::vector<std::string> given, const char* override) {
    if (override) {
        qputenv("QT_STYLE_OVERRIDE", override);
    } else {
        qunsetenv("QT_STYLE_OVERRIDE");
    }
    given.insert(given.begin(), {"rinkora", "-platform=offscreen"});
    std::vector<char*> command;
    for (std::string& a : given) command.push_back(a.data());
    std::vector<std::string> args;
    if (cli::Respond(static_cast<int>(command.size()), command.data(), args)) std::exit(2);
    std::string kept;
    {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(args.size());
        QApplication qapp(argc, argv.data());
        rkqt::QtHost host;
        const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
        kept = style ? style->baseStyle()->name().toStdString() : "no style of the host's";
    }
    std::fprintf(stderr, "style: %s.\n", kept.c_str());
    std::exit(0);
}

TEST(Style, TheProgramsOwnUnlessTheUserNamesAnother) {
    struct Case {
        std::vector<std::string> given;
        const char* override;
        const char* kept;
    } cases[] = {
        {{}, nullptr, "fusion"},
        {{"-style", "Windows"}, nullptr, "windows"},
        {{"--style=Windows"}, nullptr, "windows"},
        {{}, "Windows", "windows"},
        {{"-style", "Fusion"}, "Windows", "fusion"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.given) shown += a + " ";
        EXPECT_EXIT(TellStyle(c.given, c.override), ::testing::ExitedWithCode(0), std::string("style: ") + c.kept + "\\.")
            << shown << "QT_STYLE_OVERRIDE=" << (c.override ? c.override : "");
    }
}

// Offscreen, as on most desktops, Qt's own choice is Fusion too; a desktop that picks another
// (its own style) is told the program's all the same.
TEST(Style, QtIsToldTheProgramsOwnWhereTheUserNamesNone) {
    const bool overridden = qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE");
    const QByteArray override = qgetenv("QT_STYLE_OVERRIDE");
    qunsetenv("QT_STYLE_OVERRIDE");
    char* given[] = {const_cast<char*>("rinkora"), const_cast<char*>("-reverse")};
    std::vector<std::string> args;
    EXPECT_FALSE(cli::Respond(2, given, args).has_value());
    if (overridden) qputenv("QT_STYLE_OVERRIDE", override);
    std::string joined;
    for (const std::string& a : args) joined += a + " ";
    EXPECT_EQ(joined, "rinkora -style Fusion -reverse ");
}

}  // namespace
