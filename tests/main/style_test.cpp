// The style the windows are drawn in, with the application made as the program's start makes
// it: a style the user names on the command line is the one the Qt host keeps.
#include <QApplication>
#include <QProxyStyle>
#include <QStyle>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "main/command_line.h"
#include "platform/qt/qt_host.h"

namespace {

TEST(Style, AStyleTheUserNamesIsTheOneTheWindowsAreDrawnIn) {
    char* given[] = {const_cast<char*>("rinkora"), const_cast<char*>("-platform=offscreen"),
                     const_cast<char*>("-style"), const_cast<char*>("Windows")};
    std::vector<std::string> args;
    ASSERT_FALSE(cli::Respond(4, given, args).has_value());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    // The program's own style, set before the application as the start sets it.
    QApplication::setStyle("Fusion");
    QApplication qapp(argc, argv.data());
    rkqt::QtHost host;
    const auto* kept = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->baseStyle()->name().toStdString(), "windows");
}

}  // namespace
