// The picture files that images and picture boxes show: each decoded once while some control
// shows it, and let go when none does.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Control;
class Form;
}

namespace rkqt {

struct PictureFile;

// One control's hold on a picture file (empty for none or a file that cannot be read). The
// file may still be decoding on a worker thread: pixmap() and stretched() wait for it, or
// decode it themselves when no worker has begun, so a control asks at its paint, not when
// the picture is set.
class Picture {
public:
    Picture() = default;
    // `stretchedTo`, when given, is the size the control draws the picture stretched to:
    // that drawing is made with the decoding, off the window's thread.
    explicit Picture(const std::string& path, QSize stretchedTo = QSize());
    QPixmap pixmap() const;
    // The picture as it is drawn stretched to `size` (null for none).
    QImage stretched(QSize size) const;

private:
    std::shared_ptr<PictureFile> file_;
};

// `picture` drawn stretched to `size`, smoothly, as a painter draws it into a rectangle of
// that size: the same pixels, ready to be copied at each paint.
QImage stretchedImage(const QImage& picture, QSize size);

// The size a control placed at `placed` draws its picture stretched to; invalid for a control
// that draws it as it is.
QSize stretchedSize(const ui::Control& control, QSize placed);

// Starts decoding, each on a worker thread, the pictures of a window about to be built, so
// that they decode while its widgets are made and beside each other; `placed` gives the size
// each control's widget will have. They are held while the caller keeps what this returns:
// the window's own controls take them meanwhile.
std::vector<Picture> decodeAhead(const ui::Form& form, const std::function<QSize(const ui::Control&)>& placed);

// Lets go of the pictures no control holds any more.
void releaseUnusedPictures();

}  // namespace rkqt
