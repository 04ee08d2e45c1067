#include <filesystem>

#include "app/program.h"
#include "platform/files/files.h"
#include "platform/ui/headless_host.h"

int main(int argc, char** argv) {
    // The program folder is the executable's folder.
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    files::SetProgramFolder(ec ? files::CurrentFolder() : exe.parent_path().string());
    ui::HeadlessHost host;
    Program app(host);
    app.start();
    return 0;
}
