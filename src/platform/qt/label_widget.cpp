#include "platform/qt/label_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBrush>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionFrame>
#include <algorithm>

namespace rkqt {
namespace {

// What a screen reader is told of a label, as of a QLabel: static text, named by its caption.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(LabelWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) return QAccessibleWidget::text(t);
        return static_cast<const LabelWidget*>(widget())->text();
    }
};

QAccessibleInterface* accessibleLabel(const QString&, QObject* o) {
    auto* label = dynamic_cast<LabelWidget*>(o);
    return label ? new AccessibleLabel(label) : nullptr;
}

void toScreenReader(QAccessibleEvent& news) {
    if (QAccessible::isActive()) QAccessible::updateAccessibility(&news);
}

}  // namespace

void (*LabelWidget::tellReader)(QAccessibleEvent&) = toScreenReader;

LabelWidget::LabelWidget(QWidget* parent) : QWidget(parent) {
    [[maybe_unused]] static const bool readable = (QAccessible::installFactory(accessibleLabel), true);
}

void LabelWidget::setCaption(const QString& text, bool elide) {
    full_ = text;
    elide_ = elide;
    refit();
}

void LabelWidget::refit() {
    QString shown;
    if (elide_) {
        // A line end would start a second line: the caption reads as one.
        QString line = full_;
        line.replace('\n', ' ');
        fittedRoom_ = room();
        shown = metrics().elidedText(line, Qt::ElideRight, std::max(0, fittedRoom_));
    } else {
        shown = full_;
    }
    if (shown == shown_) return;
    shown_ = shown;
    update();
    // A name of its own is read instead of the caption.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        tellReader(named);
    }
}

void LabelWidget::setBorder(bool sunken) {
    if (sunken == sunken_) return;
    sunken_ = sunken;
    if (elide_) refit();
    update();
}

void LabelWidget::setAlignment(Qt::Alignment a) {
    a &= Qt::AlignVertical_Mask | Qt::AlignHorizontal_Mask;
    if (a == align_) return;
    align_ = a;
    update();
}

void LabelWidget::setWordWrap(bool on) {
    if (on == wrap_) return;
    wrap_ = on;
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

int LabelWidget::indentPx() const { return sunken_ ? metrics().horizontalAdvance(QChar('x')) / 2 : 0; }

int LabelWidget::room() const { return inside().width() - indentPx(); }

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
    if (shown_.isEmpty()) return;
    // The caption where and as QLabel lays plain text out: inside the edge, indented at its
    // aligned sides, wrapped when it wraps, tabs expanded.
    const bool rightToLeft = shown_.isRightToLeft();
    int flags = align_ | Qt::TextExpandTabs | (wrap_ ? Qt::TextWordWrap : 0);
    flags = QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, Qt::Alignment(flags));
    QRect r = inside();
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
                          isEnabled(), shown_, QPalette::NoRole);
}

void LabelWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The first showing brings the size the caption was already fitted to.
    if (elide_ && room() != fittedRoom_) refit();
}

void LabelWidget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    switch (e->type()) {
        case QEvent::FontChange:
            // A font set on the widget itself is the one drawn, until the model gives another.
            if (testAttribute(Qt::WA_SetFont)) fontOwn_ = false;
            if (elide_ && !fontOwn_) refit();
            break;
        case QEvent::PaletteChange:
            // So is a palette's text colour.
            if (testAttribute(Qt::WA_SetPalette)) foreOwn_ = false;
            break;
        default:
            break;
    }
}

}  // namespace rkqt
