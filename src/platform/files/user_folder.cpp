#include "platform/files/user_folder.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include "platform/files/files.h"

namespace files {
namespace {

std::string& shippedFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

const std::string& ShippedFolder() { return shippedFolder().empty() ? ProgramFolder() : shippedFolder(); }

void SetShippedFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    shippedFolder() = std::move(folder);
}

bool ShippedApart() { return !shippedFolder().empty(); }

std::string DataHomeOf(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && xdgDataHome[0] == '/') return xdgDataHome;
    if (home && home[0] == '/') return Join(home, ".local/share");
    return "";
}

std::string DataHome() {
    const char* home = ::getenv("HOME");
    if (!home || home[0] != '/') {
        const struct passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    return DataHomeOf(::getenv("XDG_DATA_HOME"), home);
}

}  // namespace files
