#include "platform/qt/label_widget.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionFrame>
#include <algorithm>

namespace rkqt {

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) {}

void LabelWidget::setCaption(const QString& text, bool elide) {
    full_ = text;
    elide_ = elide;
    refit();
}

void LabelWidget::refit() {
    if (!elide_) {
        setText(full_);
        return;
    }
    // A line end would start a second line: the caption reads as one.
    QString line = full_;
    line.replace('\n', ' ');
    fittedRoom_ = room();
    setText(metrics().elidedText(line, Qt::ElideRight, std::max(0, fittedRoom_)));
}

void LabelWidget::setBorder(bool sunken) {
    // A new label has no frame: setting none again would measure the frame anew.
    if (sunken ? frameStyle() == (QFrame::Panel | QFrame::Sunken) : frameShape() == QFrame::NoFrame) return;
    setFrameStyle(sunken ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    setLineWidth(1);
    drawnValid_ = false;
}

void LabelWidget::setDrawnFont(const QFont& f) {
    if (fontOwn_ && f == font_) return;
    fontOwn_ = true;
    font_ = f;
    if (elide_) refit();
    update();
}

void LabelWidget::setTextColour(const QColor& c) {
    if (foreOwn_ && c == fore_) return;
    foreOwn_ = true;
    fore_ = c;
    drawnValid_ = false;
    update();
}

QColor LabelWidget::textColour() const { return foreOwn_ ? fore_ : palette().color(QPalette::Active, QPalette::WindowText); }

QFontMetrics LabelWidget::metrics() const { return fontOwn_ ? QFontMetrics(font_) : fontMetrics(); }

int LabelWidget::indentPx() const {
    // A framed label indents its text by half an "x" unless told otherwise (QLabel::indent).
    if (indent() >= 0) return indent();
    return frameWidth() > 0 ? metrics().horizontalAdvance(QChar('x')) / 2 - margin() : 0;
}

int LabelWidget::room() const {
    const int inset = indent() >= 0 ? indent() : frameWidth() > 0 ? metrics().horizontalAdvance(QChar('x')) / 2 : 0;
    return contentsRect().width() - 2 * margin() - inset;
}

QPalette LabelWidget::drawnPalette(QPalette p) const {
    if (foreOwn_) {
        p.setColor(QPalette::Active, QPalette::WindowText, fore_);
        p.setColor(QPalette::Inactive, QPalette::WindowText, fore_);
    }
    if (frameWidth() > 0) {
        // The sunken edge's lower and right sides in the 3-D light colour, as the
        // original's inner edge: in white they vanish on a white window, and a cell there
        // looks cut open.
        const QColor light = QApplication::palette().color(QPalette::Midlight);
        p.setColor(QPalette::Active, QPalette::Light, light);
        p.setColor(QPalette::Inactive, QPalette::Light, light);
    }
    return p;
}

// The sunken edge as the style draws a sunken panel of one pixel (qDrawShadePanel): the
// upper and left sides dark, the lower and right light. Filled here as four strips where
// that gives the same pixels (a device pixel a pixel, and two or more each way), which
// costs a small part of the style's lines.
void LabelWidget::drawBorder(QPainter& p, const QPalette& pal) {
    const QRect r = frameRect();
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w < 2 || h < 2 || p.device()->devicePixelRatio() != 1.0) {
        QStyleOptionFrame frame;
        initStyleOption(&frame);
        frame.palette = pal;
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &p, this);
        return;
    }
    const QColor dark = pal.color(QPalette::Dark), light = pal.color(QPalette::Light);
    p.fillRect(x, y, w - 1, 1, dark);
    p.fillRect(x, y, 1, h - 1, dark);
    p.fillRect(x, y + h - 1, w, 1, light);
    p.fillRect(x + w - 1, y, 1, h - 1, light);
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (opaque) p.fillRect(rect(), back);
    QStyleOption opt;
    opt.initFrom(this);
    if (!drawnValid_) {
        drawn_ = drawnPalette(palette());
        drawnValid_ = true;
    }
    QPalette pal = drawn_;
    pal.setCurrentColorGroup(opt.palette.currentColorGroup());
    if (frameWidth() > 0) drawBorder(p, pal);
    const QString shown = text();
    if (shown.isEmpty()) return;
    // The caption where and as QLabel lays plain text out: inside the contents, indented
    // at its aligned sides, wrapped when it wraps, tabs expanded.
    const bool rightToLeft = shown.isRightToLeft();
    int flags = alignment() | Qt::TextExpandTabs | (wordWrap() ? Qt::TextWordWrap : 0);
    flags = QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, Qt::Alignment(flags));
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (const int m = indentPx(); m > 0) {
        if (flags & Qt::AlignLeft) r.setLeft(r.left() + m);
        if (flags & Qt::AlignRight) r.setRight(r.right() - m);
        if (flags & Qt::AlignTop) r.setTop(r.top() + m);
        if (flags & Qt::AlignBottom) r.setBottom(r.bottom() - m);
    }
    if (fontOwn_) p.setFont(font_);
    style()->drawItemText(&p, r, flags | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight), pal,
                          isEnabled(), shown, foregroundRole());
}

void LabelWidget::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) drawnValid_ = false;
}

void LabelWidget::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    // The first showing brings the size the caption was already fitted to.
    if (elide_ && room() != fittedRoom_) refit();
}

}  // namespace rkqt
