#include <QApplication>
#include <filesystem>

#include "app/program.h"
#include "platform/files/files.h"
#include "platform/qt/qt_host.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // The program folder is the executable's folder.
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    files::SetProgramFolder(ec ? files::CurrentFolder() : exe.parent_path().string());
    rkqt::QtHost host;
    int rc = 0;
    {
        Program app(host);
        app.start();
        rc = host.exec();
    }
    return rc;
}
