#include "platform/qt/pictures.h"

#include <QPainter>
#include <QThreadPool>
#include <atomic>
#include <future>
#include <map>
#include <tuple>

#include "platform/qt/sound.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace rkqt {

// What a decoding makes of a file: the picture in the form a pixmap holds it, and drawn
// stretched to the size asked for.
struct DecodedPicture {
    QImage image, stretched;
};

// One decoding, done once by whichever thread claims it first: its worker, or the window's
// thread when it needs the picture before the worker has begun (on a busy machine a queued
// worker may wait long for a processor, and the paint would wait with it).
struct PictureDecoding {
    QString file;
    QSize stretch;
    std::atomic<bool> claimed{false};
    std::promise<DecodedPicture> promise;
    std::shared_future<DecodedPicture> result = promise.get_future().share();

    void run() {
        if (claimed.exchange(true)) return;
        DecodedPicture d;
        d.image = QImage(file);
        // Converted here as a pixmap would convert it (alpha premultiplied, else 32-bit
        // colour), the window's thread only wraps it.
        if (!d.image.isNull())
            d.image.convertTo(d.image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        if (stretch.isValid() && !d.image.isNull()) d.stretched = stretchedImage(d.image, stretch);
        promise.set_value(std::move(d));
    }
};

// A picture file at one stretched size (or none): decoding (until taken), then what it made.
struct PictureFile {
    std::shared_ptr<PictureDecoding> decoding;
    QImage image, stretched;
    QPixmap pixmap;  // made at the first paint that asks for it
};

namespace {

using Key = std::tuple<QString, int, int>;

// Every picture some control holds or is about to, by file and stretched size; the map's own
// reference does not keep one alive (releaseUnusedPictures), nor does its worker's.
std::map<Key, std::shared_ptr<PictureFile>>& files() {
    static std::map<Key, std::shared_ptr<PictureFile>> held;
    return held;
}

// The entry, its decoding started on a worker thread when it is new. QImage reads and a
// painter draws on an image on any thread; only the pixmap is made on the window thread.
// Read as an image: QPixmap::load would also keep it in Qt's own cache.
std::shared_ptr<PictureFile> entry(const QString& file, QSize stretch) {
    auto& held = files()[{file, stretch.width(), stretch.height()}];
    if (!held) {
        held = std::make_shared<PictureFile>();
        auto decoding = std::make_shared<PictureDecoding>();
        decoding->file = file;
        decoding->stretch = stretch;
        held->decoding = decoding;
        QThreadPool::globalInstance()->start([decoding] { decoding->run(); });
    }
    return held;
}

// Takes what the decoding made, decoding here when no worker has begun.
PictureFile& taken(PictureFile& f) {
    if (f.decoding) {
        f.decoding->run();
        const DecodedPicture& d = f.decoding->result.get();
        f.image = d.image;
        f.stretched = d.stretched;
        f.decoding.reset();
    }
    return f;
}

std::string pictureOf(const ui::Control& c) {
    if (c.kind() == ui::Kind::Image) return static_cast<const ui::Image&>(c).Picture;
    if (c.kind() == ui::Kind::PictureBox) return static_cast<const ui::PictureBox&>(c).Picture;
    return {};
}

}  // namespace

Picture::Picture(const std::string& path, QSize stretchedTo) {
    const QString file = existingFile(path);
    if (!file.isEmpty()) file_ = entry(file, stretchedTo);
}

QPixmap Picture::pixmap() const {
    if (!file_) return {};
    PictureFile& f = taken(*file_);
    if (f.pixmap.isNull() && !f.image.isNull()) f.pixmap = QPixmap::fromImage(f.image);
    return f.pixmap;
}

QImage Picture::stretched(QSize size) const {
    if (!file_) return {};
    const PictureFile& f = taken(*file_);
    if (f.image.isNull() || size.isEmpty()) return {};
    return f.stretched.size() == size ? f.stretched : stretchedImage(f.image, size);
}

QImage stretchedImage(const QImage& picture, QSize size) {
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(), size), picture);
    return out;
}

QSize stretchedSize(const ui::Control& c, QSize placed) {
    return c.kind() == ui::Kind::Image && static_cast<const ui::Image&>(c).Stretch ? placed : QSize();
}

std::vector<Picture> decodeAhead(const ui::Form& form, const std::function<QSize(const ui::Control&)>& placed) {
    std::vector<Picture> ahead;
    for (const ui::Control* c : form.controls()) {
        const std::string path = pictureOf(*c);
        if (!path.empty()) ahead.emplace_back(path, stretchedSize(*c, placed(*c)));
    }
    return ahead;
}

void releaseUnusedPictures() {
    // One still decoding is let go too: its worker finishes and drops what it made.
    std::erase_if(files(), [](const auto& e) { return e.second.use_count() == 1; });
}

}  // namespace rkqt
