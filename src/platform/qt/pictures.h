// The picture files that images and picture boxes show: each decoded once while some control
// shows it, and let go when none does.
#pragma once

#include <QPixmap>
#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Form;
}

namespace rkqt {

struct PictureFile;

// One control's hold on a picture file (empty for none or a file that cannot be read). The
// file may still be decoding on a worker thread: pixmap() waits for it, so a control asks at
// its paint, not when the picture is set.
class Picture {
public:
    Picture() = default;
    explicit Picture(const std::string& path);
    QPixmap pixmap() const;

private:
    std::shared_ptr<PictureFile> file_;
};

// Starts decoding, each on a worker thread, the pictures of a window about to be built, so
// that they decode while its widgets are made and beside each other. They are held while
// the caller keeps what this returns: the window's own controls take them meanwhile.
std::vector<Picture> decodeAhead(const ui::Form& form);

// Lets go of the pictures no control holds any more.
void releaseUnusedPictures();

}  // namespace rkqt
