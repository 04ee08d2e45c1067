// Pictures through the Qt host: a stretched picture fills its control at whatever size the
// window draws the control, not only at the size it was designed at.
#include <QColor>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "qt_fixture.h"

namespace qt_testing {
namespace {

// A picture whose four quarters differ, so that one drawn at another size or place shows.
QImage Quarters(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    const int w = size.width() / 2, h = size.height() / 2;
    QPainter p(&image);
    p.fillRect(0, 0, w, h, QColor(0xC0, 0x20, 0x20));
    p.fillRect(w, 0, size.width() - w, h, QColor(0x20, 0xA0, 0x20));
    p.fillRect(0, h, w, size.height() - h, QColor(0x20, 0x40, 0xC0));
    p.fillRect(w, h, size.width() - w, size.height() - h, QColor(0xF0, 0xE0, 0x30));
    return image;
}

// The picture as a painter draws it smoothly into a rectangle of `size`.
QImage DrawnInto(const QImage& picture, QSize size) {
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(), size), picture);
    return out;
}

// The pixels of `shown` that differ from `expected` by more than a few levels in a colour.
int Differing(const QImage& shown, const QImage& expected) {
    int n = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QColor a = shown.pixelColor(x, y), b = expected.pixelColor(x, y);
            n += std::abs(a.red() - b.red()) > 4 || std::abs(a.green() - b.green()) > 4 || std::abs(a.blue() - b.blue()) > 4;
        }
    return n;
}

// The picture decodes with the window, drawn for the control's design size; the user then
// enlarges the window (twice as large, half as large again, back) and each time the control
// shows the picture drawn at its new size.
TEST_F(QtFront, AStretchedPictureFillsItsControlAtTheSizeTheEnlargedWindowGivesIt) {
    const QImage picture = Quarters(QSize(40, 20));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("quarters.png"))));
    AllControls& f = frm();
    f.imgPic.Picture = folder.file("quarters.png");
    showAll();
    QWidget* win = window();
    ASSERT_NE(win, nullptr);
    const int mh = win->findChild<QMenuBar*>()->height();
    QWidget* image = host.widgetOf(f.imgPic);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->size(), QSize(80, 40)) << "1200 x 600 twips";

    const struct {
        QSize client, control;
    } cases[] = {
        {{600, 420}, {80, 40}},  // first painted at the design size
        {{1200, 840}, {160, 80}},
        {{900, 630}, {120, 60}},
        {{600, 420}, {80, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.client.width()) + " x " + std::to_string(c.client.height()));
        const QSize s(c.client.width(), c.client.height() + mh);
        win->resize(s);
        ASSERT_TRUE(waitUntil([&] { return win->size() == s && image->size() == c.control; }))
            << image->width() << " x " << image->height();
        const QImage shown = image->grab().toImage();
        ASSERT_EQ(shown.size(), c.control);
        EXPECT_EQ(Differing(shown, DrawnInto(picture, c.control)), 0)
            << "pixels of " << c.control.width() * c.control.height() << " unlike the picture drawn at that size";
    }
}

}  // namespace
}  // namespace qt_testing
