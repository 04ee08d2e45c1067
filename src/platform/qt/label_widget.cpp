#include "platform/qt/label_widget.h"

#include <QApplication>
#include <QBrush>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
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
    if (sunken == sunken_) return;
    sunken_ = sunken;
    if (elide_) refit();
    update();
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
    update();
}

QColor LabelWidget::textColour() const { return foreOwn_ ? fore_ : palette().color(QPalette::Active, QPalette::WindowText); }

QFontMetrics LabelWidget::metrics() const { return fontOwn_ ? QFontMetrics(font_) : fontMetrics(); }

QRect LabelWidget::inside() const {
    const int edge = sunken_ ? 1 : 0;
    return rect().adjusted(edge, edge, -edge, -edge);
}

int LabelWidget::indentPx() const {
    // A framed label indents its text by half an "x" unless told otherwise (QLabel::indent).
    if (indent() >= 0) return indent();
    return sunken_ ? metrics().horizontalAdvance(QChar('x')) / 2 - margin() : 0;
}

int LabelWidget::room() const {
    const int inset = indent() >= 0 ? indent() : sunken_ ? metrics().horizontalAdvance(QChar('x')) / 2 : 0;
    return inside().width() - 2 * margin() - inset;
}

// The sunken edge as the style draws a sunken panel of one pixel (qDrawShadePanel): the
// upper and left sides dark, the lower and right light. The light sides are in the 3-D
// light colour, as the original's inner edge: in white they vanish on a white window, and
// a cell there looks cut open (a disabled label keeps its palette's). Filled here as four
// strips where that gives the same pixels (a device pixel a pixel, and two or more each
// way), which costs a small part of the style's lines.
void LabelWidget::drawBorder(QPainter& p, const QPalette& own) {
    const QPalette::ColorGroup group = own.currentColorGroup();
    const QColor light = group == QPalette::Disabled ? own.color(group, QPalette::Light)
                                                     : QApplication::palette().color(QPalette::Midlight);
    const int w = width(), h = height();
    if (w < 2 || h < 2 || p.device()->devicePixelRatio() != 1.0) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = rect();
        frame.frameShape = QFrame::Panel;
        frame.lineWidth = 1;
        frame.midLineWidth = 0;
        frame.state |= QStyle::State_Sunken;
        frame.palette.setColor(group, QPalette::Light, light);
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &p, this);
        return;
    }
    const QColor dark = own.color(group, QPalette::Dark);
    p.fillRect(0, 0, w - 1, 1, dark);
    p.fillRect(0, 0, 1, h - 1, dark);
    p.fillRect(0, h - 1, w, 1, light);
    p.fillRect(w - 1, 0, 1, h - 1, light);
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (opaque) p.fillRect(rect(), back);
    // palette() holds the colour group the label is drawn in now.
    const QPalette& own = palette();
    if (sunken_) drawBorder(p, own);
    const QString shown = text();
    if (shown.isEmpty()) return;
    // The caption where and as QLabel lays plain text out: inside the contents, indented
    // at its aligned sides, wrapped when it wraps, tabs expanded.
    const bool rightToLeft = shown.isRightToLeft();
    int flags = alignment() | Qt::TextExpandTabs | (wordWrap() ? Qt::TextWordWrap : 0);
    flags = QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, Qt::Alignment(flags));
    QRect r = inside().adjusted(margin(), margin(), -margin(), -margin());
    if (const int m = indentPx(); m > 0) {
        if (flags & Qt::AlignLeft) r.setLeft(r.left() + m);
        if (flags & Qt::AlignRight) r.setRight(r.right() - m);
        if (flags & Qt::AlignTop) r.setTop(r.top() + m);
        if (flags & Qt::AlignBottom) r.setBottom(r.bottom() - m);
    }
    if (fontOwn_) p.setFont(font_);
    // The pen the style takes for the text role, in the label's own colour where it has one
    // (a disabled label draws in the palette's disabled text, as QLabel does): no palette
    // is made for it.
    const QPalette::ColorGroup group = own.currentColorGroup();
    const QPalette::ColorRole role = foregroundRole();
    const bool ownColour = foreOwn_ && role == QPalette::WindowText && group != QPalette::Disabled;
    p.setPen(QPen(ownColour ? QBrush(fore_) : own.brush(group, role), p.pen().widthF()));
    style()->drawItemText(&p, r, flags | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight), own,
                          isEnabled(), shown, QPalette::NoRole);
}

void LabelWidget::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    // The first showing brings the size the caption was already fitted to.
    if (elide_ && room() != fittedRoom_) refit();
}

}  // namespace rkqt
