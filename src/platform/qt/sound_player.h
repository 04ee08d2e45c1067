#pragma once
// What the audio module offers. The module carries the whole audio stack (Qt Multimedia
// and the sound server's client libraries, some 4 MB once loaded), so the program loads
// it only where there is a sound server to play to (see sound.h for when).
#include <QString>

class QSoundEffect;

namespace rkqt {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays a sound file, cutting off the one still playing.
    virtual void play(const QString& file) = 0;
    virtual void stop() = 0;
    virtual QSoundEffect* effect() = 0;
};

// The module's one entry point: extern "C" SoundPlayer* rk_create_sound_player().
using CreateSoundPlayer = SoundPlayer* (*)();
inline constexpr const char* kCreateSoundPlayer = "rk_create_sound_player";

}  // namespace rkqt
