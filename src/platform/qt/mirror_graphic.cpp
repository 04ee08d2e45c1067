// Labels, frames, images, picture boxes and lines: the controls that draw and take clicks
// but hold no input of their own.
#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <map>
#include <qdrawutil.h>

#include "platform/qt/colours.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_window.h"
#include "platform/qt/label_widget.h"
#include "platform/qt/mirror.h"
#include "platform/qt/pictures.h"
#include "platform/qt/sound.h"

namespace rkqt {
namespace {

// A label's widget draws itself (label_widget.h): the mirror hands it the model's values.
class LabelMirror : public Mirror {
public:
    LabelMirror(FormWindow& win, ui::Label& l) : Mirror(win, l) {
        w_ = new LabelWidget(win.parentFor(*ctl_));
        w_->setWordWrap(true);
        adopt(w_);
    }

protected:
    ui::Label& label() const { return static_cast<ui::Label&>(*ctl_); }
    bool clickFromMouse() const override { return true; }

    QRect pixelRect() const override {
        QRect r = Mirror::pixelRect();
        const ui::Label& l = label();
        if (!l.AutoSize) return r;
        // The label grows to its caption: in height only when it wraps words.
        const QFontMetrics fm(drawnFont(l.Font));
        const int frame = l.BorderStyle ? 2 : 0;
        if (l.WordWrap) {
            const QRect b = fm.boundingRect(QRect(0, 0, std::max(1, r.width() - 2 * frame), 100000),
                                            Qt::TextWordWrap, qs(l.Caption));
            r.setHeight(b.height() + 2 * frame);
        } else {
            r.setSize(QSize(fm.horizontalAdvance(qs(l.Caption)) + 2 * frame, fm.height() + 2 * frame));
        }
        return r;
    }

    void syncOwn(bool force) override {
        const ui::Label& l = label();
        bool resize = false;
        const bool ellipsisChanged = l.Ellipsis != ellipsis_;
        ellipsis_ = l.Ellipsis;
        // The border first: a shortened caption is cut to what lies inside it.
        const bool borderChanged = force || l.BorderStyle != border_;
        if (borderChanged) {
            border_ = l.BorderStyle;
            w_->setBorder(border_ != 0);
        }
        if (force || l.Caption != caption_ || ellipsisChanged) {
            caption_ = l.Caption;
            QString text = qs(caption_);
            text.replace("\r\n", "\n");  // the program's line ends
            w_->setCaption(text, ellipsis_);
            resize = l.AutoSize;
        } else if (borderChanged) {
            w_->refit();
        }
        if (force || l.Alignment != align_) {
            align_ = l.Alignment;
            w_->setAlignment(horizontal(align_) | Qt::AlignTop);
        }
        if (force || l.BackStyle != backStyle_) {
            backStyle_ = l.BackStyle;
            w_->opaque = backStyle_ != 0;
            w_->update();
        }
        if (force || l.AutoSize != autoSize_ || l.WordWrap != wordWrap_ || ellipsisChanged) {
            autoSize_ = l.AutoSize;
            wordWrap_ = l.WordWrap;
            // Without AutoSize a caption wraps inside the label, unless it keeps to one line.
            w_->setWordWrap((!autoSize_ || wordWrap_) && !ellipsis_);
            resize = true;
        }
        if (resize && !force) w_->setGeometry(pixelRect());
    }
    void applyBack(const QColor& c) override {
        w_->back = c;
        w_->update();
    }
    void applyFore(const QColor& c) override { w_->setTextColour(c); }
    void applyFont(const QFont& f) override { w_->setDrawnFont(f); }

private:
    LabelWidget* w_;
    std::string caption_;
    int align_ = -1, backStyle_ = -1, border_ = -1;
    bool autoSize_ = false, wordWrap_ = false, ellipsis_ = false;
};

class FrameMirror : public Mirror {
public:
    FrameMirror(FormWindow& win, ui::Frame& f) : Mirror(win, f) {
        w_ = new QGroupBox(win.parentFor(*ctl_));
        w_->setAutoFillBackground(true);
        adopt(w_);
    }
    QWidget* childHost() const override { return w_; }

protected:
    bool clickFromMouse() const override { return true; }
    void syncOwn(bool force) override {
        const ui::Frame& f = static_cast<ui::Frame&>(*ctl_);
        if (force || f.Caption != caption_ || f.BorderStyle != border_) {
            caption_ = f.Caption;
            border_ = f.BorderStyle;
            // A frame without a border shows neither line nor caption.
            w_->setTitle(border_ ? qs(caption_) : QString());
            w_->setFlat(border_ == 0);
            w_->setStyleSheet(border_ ? QString() : QString("QGroupBox { border: none; }"));
        }
    }
    void applyBack(const QColor& c) override { setRole(w_, QPalette::Window, c); }
    void applyFore(const QColor& c) override { setRole(w_, QPalette::WindowText, c); }

private:
    QGroupBox* w_;
    std::string caption_;
    int border_ = -1;
};

class ImageWidget : public QWidget {
public:
    using QWidget::QWidget;
    ~ImageWidget() override {
        picture_ = Picture();
        releaseUnusedPictures();
    }
    void setPicture(Picture p) {
        picture_ = std::move(p);
        stretched_ = QImage();
    }
    bool stretch = false;
    bool border = false;
    double zoom = 1.0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (stretch) {
            // Drawn stretched once for the widget's size (with the decoding, for the size it
            // was designed at), then copied at each paint.
            if (stretched_.size() != size()) stretched_ = picture_.stretched(size());
            if (!stretched_.isNull()) p.drawImage(0, 0, stretched_);
        } else if (const QPixmap pm = picture_.pixmap(); !pm.isNull()) {
            if (zoom != 1.0) {
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawPixmap(QRectF(QPointF(), QSizeF(pm.size()) * zoom), pm, pm.rect());
            } else {
                p.drawPixmap(0, 0, pm);
            }
        }
        if (border) {
            p.setPen(palette().color(QPalette::WindowText));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    Picture picture_;
    QImage stretched_;
};

class ImageMirror : public Mirror {
public:
    ImageMirror(FormWindow& win, ui::Image& i) : Mirror(win, i) {
        w_ = new ImageWidget(win.parentFor(*ctl_));
        adopt(w_);
    }

protected:
    bool clickFromMouse() const override { return true; }
    void zoomChanged() override {
        w_->zoom = win_.zoom();
        w_->update();
    }
    void syncOwn(bool force) override {
        const ui::Image& i = static_cast<ui::Image&>(*ctl_);
        if (force || i.Picture != picture_) {
            picture_ = i.Picture;
            w_->setPicture(Picture(picture_, stretchedSize(i, w_->size())));
            releaseUnusedPictures();
            w_->update();
        }
        if (force || i.Stretch != w_->stretch || (i.BorderStyle != 0) != w_->border) {
            w_->stretch = i.Stretch;
            w_->border = i.BorderStyle != 0;
            w_->update();
        }
    }

private:
    ImageWidget* w_;
    std::string picture_;
};

class PictureWidget : public QWidget {
public:
    using QWidget::QWidget;
    ~PictureWidget() override {
        picture = Picture();
        releaseUnusedPictures();
    }
    QColor back;
    Picture picture;
    bool border = true;
    double zoom = 1.0;
    std::vector<ui::DrawItem> drawing;
    int inset() const { return border ? 2 : 0; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), back);
        const int in = inset();
        p.translate(in, in);
        // An enlarged window draws the same picture and drawing larger.
        if (zoom != 1.0) {
            p.scale(zoom, zoom);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
        }
        if (const QPixmap pm = picture.pixmap(); !pm.isNull()) p.drawPixmap(0, 0, pm);
        for (const ui::DrawItem& d : drawing) {
            const QColor c = toQColor(d.color);
            const QPointF a(d.x / 15.0, d.y / 15.0), b(d.x2 / 15.0, d.y2 / 15.0);
            switch (d.type) {
                case ui::DrawItem::Text: {
                    const QFont f = screenFont(d.font);
                    p.setFont(f);
                    p.setPen(c);
                    // The model's position is the top of the text.
                    p.drawText(QPointF(a.x(), a.y() + QFontMetricsF(f).ascent()), qs(d.text));
                    break;
                }
                case ui::DrawItem::Line:
                    p.setPen(c);
                    p.drawLine(a, b);
                    break;
                case ui::DrawItem::Box:
                    p.setPen(c);
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(QRectF(a, b).normalized());
                    break;
                case ui::DrawItem::FilledBox:
                    p.fillRect(QRectF(a, b).normalized(), c);
                    break;
            }
        }
        p.resetTransform();
        if (border) qDrawWinPanel(&p, rect(), palette(), true);
    }
};

class PictureMirror : public Mirror {
public:
    PictureMirror(FormWindow& win, ui::PictureBox& pb) : Mirror(win, pb) {
        w_ = new PictureWidget(win.parentFor(*ctl_));
        adopt(w_);
    }
    QWidget* childHost() const override { return w_; }
    QPoint childOrigin() const override { return QPoint(w_->inset(), w_->inset()); }

protected:
    bool clickFromMouse() const override { return true; }
    void zoomChanged() override {
        w_->zoom = win_.zoom();
        w_->update();
    }
    void syncOwn(bool force) override {
        const ui::PictureBox& pb = static_cast<ui::PictureBox&>(*ctl_);
        if (force || pb.Picture != picture_) {
            picture_ = pb.Picture;
            w_->picture = Picture(picture_);
            releaseUnusedPictures();
            w_->update();
        }
        if (force || (pb.BorderStyle != 0) != w_->border) {
            w_->border = pb.BorderStyle != 0;
            w_->update();
        }
        if (force || pb.drawingVersion() != version_) {
            version_ = pb.drawingVersion();
            w_->drawing = pb.drawing();
            w_->update();
        }
    }
    void applyBack(const QColor& c) override {
        w_->back = c;
        w_->update();
    }

private:
    PictureWidget* w_;
    std::string picture_;
    uint64_t version_ = 0;
};

class LineWidget : public QWidget {
public:
    using QWidget::QWidget;
    QPointF a, b;
    QColor color;
    int width = 1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(color);
        pen.setWidth(width);
        p.setPen(pen);
        p.drawLine(a, b);
    }
};

class LineMirror : public Mirror {
public:
    LineMirror(FormWindow& win, ui::Line& l) : Mirror(win, l) {
        w_ = new LineWidget(win.parentFor(*ctl_));
        w_->setAttribute(Qt::WA_TransparentForMouseEvents);
        adopt(w_);
    }

protected:
    // A line's place is its end points, not Left and Top.
    QRect pixelRect() const override {
        const ui::Line& l = static_cast<ui::Line&>(*ctl_);
        const int pad = std::max(1, penWidth());
        QRect r = QRect(QPoint(win_.toPx(l.X1), win_.toPx(l.Y1)), QPoint(win_.toPx(l.X2), win_.toPx(l.Y2))).normalized();
        return r.adjusted(-pad, -pad, pad, pad).translated(origin_);
    }
    int penWidth() const {
        const ui::Line& l = static_cast<ui::Line&>(*ctl_);
        return std::max(1, static_cast<int>(std::lround(l.BorderWidth * win_.zoom())));
    }
    void zoomChanged() override { place(); }
    void place() {
        w_->width = penWidth();
        w_->setGeometry(pixelRect());
        const QPoint o = w_->geometry().topLeft() - origin_;
        w_->a = QPointF(win_.toPx(x1_) - o.x(), win_.toPx(y1_) - o.y());
        w_->b = QPointF(win_.toPx(x2_) - o.x(), win_.toPx(y2_) - o.y());
        w_->update();
    }
    void syncOwn(bool force) override {
        const ui::Line& l = static_cast<ui::Line&>(*ctl_);
        if (force || l.X1 != x1_ || l.Y1 != y1_ || l.X2 != x2_ || l.Y2 != y2_ || l.BorderColor != color_ ||
            l.BorderWidth != width_) {
            x1_ = l.X1, y1_ = l.Y1, x2_ = l.X2, y2_ = l.Y2, color_ = l.BorderColor, width_ = l.BorderWidth;
            w_->color = toQColor(color_);
            place();
        }
    }

private:
    LineWidget* w_;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int width_ = -1;
    ui::Color color_ = 0;
};

}  // namespace

std::unique_ptr<Mirror> makeGraphicMirror(FormWindow& win, ui::Control& c) {
    switch (c.kind()) {
        case ui::Kind::Label: return std::make_unique<LabelMirror>(win, static_cast<ui::Label&>(c));
        case ui::Kind::Frame: return std::make_unique<FrameMirror>(win, static_cast<ui::Frame&>(c));
        case ui::Kind::Image: return std::make_unique<ImageMirror>(win, static_cast<ui::Image&>(c));
        case ui::Kind::PictureBox: return std::make_unique<PictureMirror>(win, static_cast<ui::PictureBox&>(c));
        case ui::Kind::Line: return std::make_unique<LineMirror>(win, static_cast<ui::Line&>(c));
        default: return nullptr;
    }
}

}  // namespace rkqt
