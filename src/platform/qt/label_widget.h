#pragma once
// A label's widget: a plain QWidget that holds its caption, alignment and word wrap and
// draws its back colour, sunken edge and caption itself, in one painting, as a plain sunken
// QLabel lays out and draws plain text with that font and palette of its own. It is no
// QLabel, so that no QLabel or QFrame call is offered that it would not show: a font,
// palette or frame given to each of a big window's hundreds of cells costs more than the
// rest of their making, so the model's font and colours are handed to it here instead.
// Its widget font and palette stay inherited; a font or a palette's text colour set on the
// widget itself (setFont, setPalette) is drawn until the model gives the label another.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QString>
#include <QWidget>

class QAccessibleEvent;
class QPainter;

namespace rkqt {

class LabelWidget : public QWidget {
public:
    explicit LabelWidget(QWidget* parent);

    QColor back;
    bool opaque = true;

    // The whole caption; a label that elides shows as much of it as its width takes.
    void setCaption(const QString& text, bool elide);
    // The caption as shown: shortened to the label's width where it elides.
    const QString& text() const { return shown_; }
    // Shows the caption again for the label's present size, font and border.
    void refit();
    void setBorder(bool sunken);

    // Horizontal and vertical: where the caption lies inside the label.
    void setAlignment(Qt::Alignment a);
    Qt::Alignment alignment() const { return align_; }
    // A caption too wide for the label goes on at word breaks on the next lines.
    void setWordWrap(bool on);
    bool wordWrap() const { return wrap_; }

    void setDrawnFont(const QFont& f);
    QFont drawnFont() const { return fontOwn_ ? font_ : font(); }
    void setTextColour(const QColor& c);
    // The caption's colour, as drawn while the window is active.
    QColor textColour() const;

    // Where a label's news for a screen reader goes (the name it reads changed): to Qt, which
    // passes it on while a screen reader listens. A test may hear it here instead, as no
    // screen reader ever comes to an offscreen window.
    static void (*tellReader)(QAccessibleEvent& news);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QFontMetrics metrics() const;
    // The label inside its sunken edge, if it has one.
    QRect inside() const;
    // How far a framed caption keeps from the edge at its aligned sides: half an "x".
    int indentPx() const;
    // The width the caption has inside the border and indent.
    int room() const;
    void drawBorder(QPainter& p, const QPalette& own);

    QString shown_;
    // As a new QLabel's.
    Qt::Alignment align_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap_ = false;
    // Until the model gives them, the label draws in the font and colour it inherits.
    QFont font_;
    bool fontOwn_ = false;
    QColor fore_;
    bool foreOwn_ = false;
    QString full_;
    bool elide_ = false;
    int fittedRoom_ = -1;
    bool sunken_ = false;
};

}  // namespace rkqt
