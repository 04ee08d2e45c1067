#include <QApplication>
#include <clocale>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/start_folders.h"
#include "main/command_line.h"
#include "platform/files/files.h"
#include "platform/qt/qt_host.h"

int main(int argc, char** argv) {
    // Answered before QApplication, which needs a display, and before any folder is made.
    std::vector<std::string> qtArguments;
    if (const std::optional<int> status = cli::Respond(argc, argv, qtArguments)) return *status;
    // Qt keeps the count and the arguments for the application's life.
    std::vector<char*> qtArgv;
    for (std::string& a : qtArguments) qtArgv.push_back(a.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArguments.size());
    QApplication qapp(qtArgc, qtArgv.data());
    // QApplication gave the C library the desktop's locale: its numbers keep the point.
    std::setlocale(LC_NUMERIC, "C");
    // The desktop entry's name: a desktop that goes by it (Wayland's) shows the program's icon.
    QGuiApplication::setDesktopFileName("org.rinkora.Rinkora");
    // Run from a build, the program folder is the executable's folder; installed, it is the
    // user's own and the files the program only reads stay in the installed tree.
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    const std::string exeFolder = ec ? files::CurrentFolder() : exe.parent_path().string();
    const std::string problem = startup::UseStartFolders(startup::ChooseStartFolders(exeFolder));
    rkqt::QtHost host;
    int rc = 0;
    {
        Program app(host);
        app.start(problem);
        rc = problem.empty() ? host.exec() : 1;
    }
    return rc;
}
