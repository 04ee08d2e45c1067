#pragma once
// A label's widget. It draws its back colour, sunken border, caption, font and text colour
// itself, in one painting, as a plain sunken QLabel would draw them with that font and
// palette of its own: a font, palette or frame given to each of a big window's hundreds of
// cells costs more than the rest of their making. The widget's own font and palette stay
// inherited, and its QFrame has no frame.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QString>

class QPainter;

namespace rkqt {

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent);

    QColor back;
    bool opaque = true;

    // The whole caption; a label that elides shows as much of it as its width takes.
    void setCaption(const QString& text, bool elide);
    // Shows the caption again for the label's present size, font and border.
    void refit();
    void setBorder(bool sunken);

    void setDrawnFont(const QFont& f);
    QFont drawnFont() const { return fontOwn_ ? font_ : font(); }
    void setTextColour(const QColor& c);
    // The caption's colour, as drawn while the window is active.
    QColor textColour() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QFontMetrics metrics() const;
    // The label inside its sunken edge, if it has one.
    QRect inside() const;
    // How far the caption keeps from the border at its aligned sides.
    int indentPx() const;
    // The width the caption has inside the border, margins and indent.
    int room() const;
    void drawBorder(QPainter& p, const QPalette& own);

    // Until the model gives them, the label draws in the font and colour it inherits.
    QFont font_;
    bool fontOwn_ = false;
    QColor fore_;
    bool foreOwn_ = false;
    QString full_;
    bool elide_ = false;
    int fittedRoom_ = -1;
    // The edge is drawn here, not as the QFrame's: setting a frame style measures it anew.
    bool sunken_ = false;
};

}  // namespace rkqt
