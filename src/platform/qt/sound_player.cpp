// The audio module: one QSoundEffect, its sample replaced for each sound.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

#include "platform/qt/sound_player.h"

namespace rkqt {
namespace {

class QtSoundPlayer : public SoundPlayer {
public:
    // Made with the module: the audio stack's own setting up (its devices, the server's
    // connection) is then done when the module is loaded, not at the first sound.
    QtSoundPlayer() : effect_(std::make_unique<QSoundEffect>()) {}
    ~QtSoundPlayer() override {
        effect_->stop();
        // A sample still being read keeps Qt's loader thread busy; if the process then
        // ends, the sample cache's teardown waits for that thread while holding the lock
        // the thread needs, and the process hangs. Let the reading finish first.
        const QDeadlineTimer limit(2000);
        while (effect_->status() == QSoundEffect::Loading && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    void play(const QString& file) override {
        // Without a sound device the effect stays silent; nothing is reported.
        effect_->setSource(QUrl::fromLocalFile(file));
        effect_->play();
    }

    void stop() override { effect_->stop(); }

    QSoundEffect* effect() override { return effect_.get(); }

private:
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace
}  // namespace rkqt

extern "C" Q_DECL_EXPORT rkqt::SoundPlayer* rk_create_sound_player() { return new rkqt::QtSoundPlayer; }
