#include "platform/qt/sound.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace rkqt {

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

Sound::Sound() = default;
Sound::~Sound() = default;

void Sound::stop() {
    if (effect_) effect_->stop();
}

void Sound::play(const std::string& path) {
    stop();
    const QString file = existingFile(path);
    if (file.isEmpty()) return;
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    // Without a sound device the effect stays silent; nothing is reported.
    effect_->setSource(QUrl::fromLocalFile(file));
    effect_->play();
}

}  // namespace rkqt
