#include "platform/qt/pictures.h"

#include <QImage>
#include <QThreadPool>
#include <future>
#include <map>

#include "platform/qt/sound.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace rkqt {

// A picture file: decoding (its future still valid), or made a pixmap at its first paint.
struct PictureFile {
    std::shared_future<QImage> decoding;
    QPixmap pixmap;
};

namespace {

// Every picture some control holds or is about to, by file; the map's own reference does not
// keep one alive (releaseUnusedPictures).
std::map<QString, std::shared_ptr<PictureFile>>& files() {
    static std::map<QString, std::shared_ptr<PictureFile>> held;
    return held;
}

// The file's entry, its decoding started on a worker thread when it is new. QImage reads on
// any thread; only the pixmap is made on the window thread. Read as an image: QPixmap::load
// would also keep it in Qt's own cache.
std::shared_ptr<PictureFile> entry(const QString& file) {
    auto& held = files()[file];
    if (!held) {
        held = std::make_shared<PictureFile>();
        auto promise = std::make_shared<std::promise<QImage>>();
        held->decoding = promise->get_future().share();
        QThreadPool::globalInstance()->start([promise, file] { promise->set_value(QImage(file)); });
    }
    return held;
}

std::string pictureOf(const ui::Control& c) {
    if (c.kind() == ui::Kind::Image) return static_cast<const ui::Image&>(c).Picture;
    if (c.kind() == ui::Kind::PictureBox) return static_cast<const ui::PictureBox&>(c).Picture;
    return {};
}

}  // namespace

Picture::Picture(const std::string& path) {
    const QString file = existingFile(path);
    if (!file.isEmpty()) file_ = entry(file);
}

QPixmap Picture::pixmap() const {
    if (!file_) return {};
    PictureFile& f = *file_;
    if (f.decoding.valid()) {
        f.pixmap = QPixmap::fromImage(f.decoding.get());
        f.decoding = {};
    }
    return f.pixmap;
}

std::vector<Picture> decodeAhead(const ui::Form& form) {
    std::vector<Picture> ahead;
    for (const ui::Control* c : form.controls()) {
        const std::string path = pictureOf(*c);
        if (!path.empty()) ahead.emplace_back(path);
    }
    return ahead;
}

void releaseUnusedPictures() {
    // One still decoding is let go too: its worker finishes and drops it.
    std::erase_if(files(), [](const auto& e) { return e.second.use_count() == 1; });
}

}  // namespace rkqt
