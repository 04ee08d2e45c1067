#pragma once
// One voice: a new sound cuts off the one playing.
#include <QString>
#include <memory>
#include <string>

class QSoundEffect;

namespace rkqt {

// A path as the program writes it, made usable here: trailing blanks dropped (the
// original's file lookup ignored them), "\" read as "/", and a name that differs only in
// case from the file on disk still found. "" when there is no such file.
QString existingFile(const std::string& path);

class Sound {
public:
    Sound();
    ~Sound();
    // Silent when the file is missing or there is no sound device.
    void play(const std::string& path);
    void stop();
    QSoundEffect* effect() const { return effect_.get(); }

private:
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace rkqt
