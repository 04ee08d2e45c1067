#pragma once
// One voice: a new sound cuts off the one playing. The audio stack lives in a module of
// its own, loaded at the first sound where a sound server can be reached.
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSoundEffect;

namespace rkqt {

class SoundPlayer;

// A path as the program writes it, made usable here: trailing blanks dropped (the
// original's file lookup ignored them), "\" read as "/", and a name that differs only in
// case from the file on disk still found. "" when there is no such file.
QString existingFile(const std::string& path);

// Where a sound server (PulseAudio's protocol, which Qt's audio output speaks here)
// announces itself.
struct SoundServerPlaces {
    std::string server;                // $PULSE_SERVER
    std::vector<std::string> sockets;  // "pulse/native" of the runtime folders
    std::vector<std::string> configs;  // client settings; a "default-server" names one
    std::vector<std::string> daemons;  // a server the client would start on demand
};
SoundServerPlaces soundServerPlaces();  // this session's
// Whether a sound could reach a server. (A server named only in the X display's
// properties is not seen.)
bool soundServerAvailable(const SoundServerPlaces& places = soundServerPlaces());

class Sound {
public:
    Sound();
    ~Sound();
    // Silent when the file, the audio module or a sound server is missing.
    void play(const std::string& path);
    void stop();
    // The audio module's effect, once a sound has loaded the module.
    QSoundEffect* effect() const;

    // The audio module's file; empty: "rk_sound.so" beside the executable.
    QString modulePath;
    // Asked before the module is loaded, and again at each sound until a server is found.
    std::function<bool()> serverAvailable = [] { return soundServerAvailable(); };

private:
    bool loadPlayer();
    std::unique_ptr<SoundPlayer> player_;
    bool moduleMissing_ = false;
};

}  // namespace rkqt
