#pragma once
// A control's widget, and what was last pushed to it. A refresh compares the model with
// that record and touches the widget only where they differ.
#include <QList>
#include <QPoint>
#include <QRect>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/controls.h"

class QColor;
class QEvent;
class QFont;
class QWidget;

namespace rkqt {

class FormWindow;

// Twips to pixels at 96 dpi.
inline int px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// The MIME type that carries a dragged control's id.
inline constexpr const char* kControlMime = "application/x-rinkora-control";

class Mirror {
public:
    Mirror(FormWindow& window, ui::Control& control);
    Mirror(const Mirror&) = delete;
    Mirror& operator=(const Mirror&) = delete;
    virtual ~Mirror();

    // Null once the model's control is gone; events are then ignored.
    ui::Control* control() const { return ctl_; }
    uint64_t id() const { return id_; }
    QWidget* widget() const { return widget_; }
    void detach() { ctl_ = nullptr; }

    // The widget that holds controls placed inside this one, and where their (0, 0) lies.
    virtual QWidget* childHost() const { return nullptr; }
    virtual QPoint childOrigin() const { return {}; }
    // The widgets whose events belong to this control (the widget and its inner parts).
    virtual QList<QWidget*> parts() const;

    // Puts the widget into its container's widget.
    void placeIn(QWidget* parent, QPoint origin, const ui::Control* container);
    const ui::Control* placedContainer() const { return container_; }

    void sync(bool force);
    // The window's zoom changed: place and size the widget and its font again.
    void rescale();
    // The widget changed by itself (a user's click toggled it): push everything next time.
    void invalidate() { fresh_ = true; }

    // An event of one of the parts; true when it is used up here.
    virtual bool handleEvent(QWidget* part, QEvent* e);

protected:
    virtual void syncOwn(bool force) {}
    // What else a new zoom changes in the widget (drawings, column widths).
    virtual void zoomChanged() {}
    // The control's font as drawn at the window's zoom.
    QFont drawnFont(const ui::Font& f) const;
    virtual QRect pixelRect() const;
    virtual void applyBack(const QColor& c) {}
    virtual void applyFore(const QColor& c) {}
    virtual void applyFont(const QFont& f);
    // Controls whose Click comes from a plain mouse click (not from a widget signal).
    virtual bool clickFromMouse() const { return false; }
    virtual bool dblClickFromMouse() const { return clickFromMouse(); }
    // Controls that are only drawn keep the mouse events for themselves; inputs let their
    // widget have them too.
    virtual bool consumesMouse() const { return clickFromMouse(); }
    // Sets a colour role of w for the enabled states, leaving the disabled look to the style.
    void setRole(QWidget* w, int role, const QColor& c);
    // Finishes construction: name, mouse tracking, drops.
    void adopt(QWidget* w);
    // A position in a part as twips inside the control.
    QPointF toTwips(QWidget* part, QPointF pos) const;

    FormWindow& win_;
    ui::Control* ctl_;
    QWidget* widget_ = nullptr;
    QPoint origin_;

private:
    bool dragEvent(QWidget* part, QEvent* e);

    uint64_t id_;
    const ui::Control* container_ = nullptr;
    bool fresh_ = true;
    bool pressed_ = false, afterDouble_ = false;
    QPointF lastDrag_;
    // Last pushed.
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = false, enabled_ = false;
    ui::Color back_ = 0, fore_ = 0;
    // Colours not yet pushed because the control was hidden.
    bool coloursOwed_ = false;
    ui::Font font_;
    std::string tip_;
    int pointer_ = 0;
};

std::unique_ptr<Mirror> makeMirror(FormWindow& window, ui::Control& control);
// Per family, in their own files.
std::unique_ptr<Mirror> makeGraphicMirror(FormWindow& window, ui::Control& control);
std::unique_ptr<Mirror> makeInputMirror(FormWindow& window, ui::Control& control);
std::unique_ptr<Mirror> makeListMirror(FormWindow& window, ui::Control& control);

// Shared by the mirrors.
QString qs(const std::string& s);
// The Qt alignment of the original's left, right and centre justification.
Qt::Alignment horizontal(int alignment);
int vbButtons(Qt::MouseButtons b);
int vbShift(Qt::KeyboardModifiers m);
Qt::CursorShape cursorFor(int pointer);

}  // namespace rkqt
