#include "shell/pictures.h"

#include <algorithm>
#include <fstream>

#include "platform/files/files.h"

const std::vector<std::string>& ShellPictures() {
    static const std::vector<std::string> names = {
        "pictures/splash.png", "pictures/logo.png",  "pictures/puck.png",    "pictures/glass.png", "pictures/skater.png",
        "pictures/glowpuck.png", "pictures/icon.png", "pictures/about.png", "pictures/credits.png"};
    return names;
}

std::vector<std::string> MissingPictures(const std::string& programFolder) {
    static const char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    std::vector<std::string> missing;
    for (const std::string& name : ShellPictures()) {
        std::ifstream in(files::Join(programFolder, name), std::ios::binary);
        char head[8] = {};
        bool ok = in && files::FileExists(files::Join(programFolder, name)) && in.read(head, 8) &&
                  std::equal(head, head + 8, kSignature);
        if (!ok) missing.push_back(name);
    }
    return missing;
}
