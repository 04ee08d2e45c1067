#include "platform/qt/sound.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/qt/sound_player.h"

namespace rkqt {
namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A "default-server = name" line.
bool namesServer(const std::string& config) {
    std::ifstream in(config);
    for (std::string l; std::getline(in, l);) {
        std::istringstream words(l);
        std::string key, value;
        words >> std::ws;
        std::getline(words, key, '=');
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
        if (key == "default-server" && (words >> value) && value[0] != '#' && value[0] != ';') return true;
    }
    return false;
}

}  // namespace

QString existingFile(const std::string& path) {
    QString p = QString::fromStdString(path);
    while (p.endsWith(' ')) p.chop(1);
    p.replace('\\', '/');
    if (p.isEmpty()) return {};
    QFileInfo fi(p);
    if (fi.isFile()) return fi.absoluteFilePath();
    QDir dir = fi.absoluteDir();
    if (!dir.exists()) return {};
    const QStringList names = dir.entryList(QDir::Files);
    for (const QString& n : names)
        if (n.compare(fi.fileName(), Qt::CaseInsensitive) == 0) return dir.filePath(n);
    return {};
}

SoundServerPlaces soundServerPlaces() {
    SoundServerPlaces p;
    p.server = env("PULSE_SERVER");
    const std::string runtime = env("XDG_RUNTIME_DIR");
    if (!runtime.empty()) p.sockets.push_back(runtime + "/pulse/native");
    p.sockets.push_back("/run/user/" + std::to_string(getuid()) + "/pulse/native");
    p.sockets.push_back("/run/pulse/native");  // a system-wide server
    p.sockets.push_back("/var/run/pulse/native");

    if (!env("PULSE_CLIENTCONFIG").empty()) p.configs.push_back(env("PULSE_CLIENTCONFIG"));
    const std::string config = !env("XDG_CONFIG_HOME").empty() ? env("XDG_CONFIG_HOME")
                               : !env("HOME").empty()          ? env("HOME") + "/.config"
                                                               : "";
    if (!config.empty()) p.configs.push_back(config + "/pulse/client.conf");
    p.configs.push_back("/etc/pulse/client.conf");
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator("/etc/pulse/client.conf.d", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".conf") p.configs.push_back(it->path().string());

    std::stringstream path(env("PATH"));
    for (std::string dir; std::getline(path, dir, ':');)
        if (!dir.empty()) p.daemons.push_back(dir + "/pulseaudio");
    return p;
}

bool soundServerAvailable(const SoundServerPlaces& places) {
    if (!places.server.empty()) return true;
    std::error_code ec;
    for (const std::string& s : places.sockets)
        if (std::filesystem::exists(s, ec)) return true;
    for (const std::string& c : places.configs)
        if (namesServer(c)) return true;
    for (const std::string& d : places.daemons)
        if (access(d.c_str(), X_OK) == 0) return true;
    return false;
}

Sound::Sound() = default;
Sound::~Sound() = default;

void Sound::stop() {
    pending_.clear();
    if (player_) player_->stop();
}

QSoundEffect* Sound::effect() const { return player_ ? player_->effect() : nullptr; }

void Sound::prepare() {
    if (!player_ && !moduleMissing_) loadSoon();
}

void Sound::loadSoon() {
    if (loadQueued_) return;
    loadQueued_ = true;
    QTimer::singleShot(0, &guard_, [this] {
        loadQueued_ = false;
        if (player_ || moduleMissing_ || !serverAvailable() || !loadPlayer()) {
            pending_.clear();
            return;
        }
        if (!pending_.isEmpty()) player_->play(std::exchange(pending_, QString()));
    });
}

bool Sound::loadPlayer() {
    const QString file =
        modulePath.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath("rk_sound.so") : modulePath;
    QLibrary module(file);
    auto create = reinterpret_cast<CreateSoundPlayer>(module.resolve(kCreateSoundPlayer));
    if (!create) {
        moduleMissing_ = true;  // the program plays without sound from then on
        return false;
    }
    // The module stays loaded for the rest of the run: QLibrary unloads nothing here.
    player_.reset(create());
    return player_ != nullptr;
}

void Sound::play(const std::string& path) {
    stop();
    const QString file = existingFile(path);
    if (file.isEmpty()) return;
    if (player_) {
        player_->play(file);
    } else if (!moduleMissing_) {
        pending_ = file;
        loadSoon();
    }
}

}  // namespace rkqt
