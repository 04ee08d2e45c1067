#include <filesystem>

#include "app/program.h"
#include "platform/files/files.h"

#if RK_HAVE_QT
#include <QApplication>

#include "platform/qt/qt_host.h"
#else
#include "platform/ui/headless_host.h"
#endif

int main(int argc, char** argv) {
#if RK_HAVE_QT
    QApplication qapp(argc, argv);
#endif
    // The program folder is the executable's folder.
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    files::SetProgramFolder(ec ? files::CurrentFolder() : exe.parent_path().string());
#if RK_HAVE_QT
    rkqt::QtHost host;
    Program app(host);
    app.start();
    return host.exec();
#else
    ui::HeadlessHost host;
    Program app(host);
    app.start();
    return 0;
#endif
}
