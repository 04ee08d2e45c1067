#pragma once
// One voice: a new sound cuts off the one playing. The audio stack lives in a module of
// its own, loaded where a sound server can be reached: soon after the first window shows,
// or at the first sound, but always from the event loop, never inside the event that asks.
#include <QObject>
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
    // Silent when the file, the audio module or a sound server is missing. A sound asked
    // for before the module is loaded is played once it is (a later sound, or stop(), takes
    // its place): loading the module takes a moment, which no click waits for.
    void play(const std::string& path);
    void stop();
    // Loads the module from the event loop, once the events waiting now are done, so that
    // the first sound finds it ready.
    void prepare();
    // The audio module's effect, once the module is loaded.
    QSoundEffect* effect() const;

    // The audio module's file; empty: "rk_sound.so" beside the executable.
    QString modulePath;
    // Asked before the module is loaded, and again at each sound until a server is found.
    std::function<bool()> serverAvailable = [] { return soundServerAvailable(); };

private:
    void loadSoon();
    bool loadPlayer();
    std::unique_ptr<SoundPlayer> player_;
    bool moduleMissing_ = false, loadQueued_ = false;
    QString pending_;  // asked for before the module was loaded
    QObject guard_;    // a queued load goes with the object
};

}  // namespace rkqt
