#include "platform/qt/mirror.h"

#include <QDragMoveEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include "platform/qt/colours.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_window.h"

namespace rkqt {

Qt::Alignment horizontal(int alignment) {
    switch (alignment) {
        case ui::vbRightJustify: return Qt::AlignRight;
        case ui::vbCenter: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

int vbButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int vbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

Qt::CursorShape cursorFor(int pointer) {
    switch (pointer) {
        case ui::vbCustom: return Qt::PointingHandCursor;
        case ui::vbHourglass: return Qt::WaitCursor;
        case 2: return Qt::CrossCursor;
        case 3: return Qt::IBeamCursor;
        case 5: return Qt::SizeAllCursor;
        case 12: return Qt::ForbiddenCursor;
        case 13: return Qt::BusyCursor;
        default: return Qt::ArrowCursor;
    }
}

// A control on the client area inherits the desktop's palette and font (the client area
// changes only its Window colour, to the form's back colour). A colour or font the widget
// already inherits from there stays inherited: the cells of a big window mostly keep the
// usual ones, and a palette or font of each cell's own costs more than the rest of its
// making. The widgets of one look then share the one palette they inherit.
void Mirror::setRole(QWidget* w, int role, const QColor& c) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    if (w->parentWidget() == win_.client() && r != QPalette::Window && w->palette().color(QPalette::Active, r) == c &&
        w->palette().color(QPalette::Inactive, r) == c)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Active, r, c);
    p.setColor(QPalette::Inactive, r, c);
    w->setPalette(p);
}

Mirror::Mirror(FormWindow& window, ui::Control& control) : win_(window), ctl_(&control), id_(control.id()) {}

Mirror::~Mirror() = default;

QList<QWidget*> Mirror::parts() const { return {widget_}; }

void Mirror::adopt(QWidget* w) {
    widget_ = w;
    w->setObjectName(qs(ctl_->displayName()));
}

void Mirror::placeIn(QWidget* parent, QPoint origin, const ui::Control* container) {
    container_ = container;
    origin_ = origin;
    if (widget_->parentWidget() != parent) widget_->setParent(parent);
    fresh_ = true;
}

QRect Mirror::pixelRect() const {
    return win_.toPx(ctl_->Left, ctl_->Top, ctl_->Width, ctl_->Height).translated(origin_);
}

QFont Mirror::drawnFont(const ui::Font& f) const { return screenFont(f, win_.zoom()); }

void Mirror::rescale() {
    if (!ctl_) return;
    widget_->setGeometry(pixelRect());
    applyFont(drawnFont(font_));
    zoomChanged();
}

void Mirror::applyFont(const QFont& f) {
    if (widget_->parentWidget() == win_.client() && widget_->font() == f) return;  // see setRole
    widget_->setFont(f);
}

namespace {

// Whether a widget is on screen with its parent, or comes on screen when the parent shows.
// Qt's rule for a child put into a parent: into one already shown it comes hidden, and must
// be shown itself; into one not yet shown it is not hidden, and shows with it.
bool showsWithParent(const QWidget* w) { return !w->isHidden(); }

}  // namespace

void Mirror::sync(bool force) {
    if (!ctl_) return;
    force = force || fresh_;
    fresh_ = false;
    const ui::Control& c = *ctl_;
    if (force || c.Left != left_ || c.Top != top_ || c.Width != width_ || c.Height != height_) {
        left_ = c.Left, top_ = c.Top, width_ = c.Width, height_ = c.Height;
        widget_->setGeometry(pixelRect());
    }
    if (force || !(c.Font == font_)) {
        font_ = c.Font;
        applyFont(drawnFont(font_));
    }
    // A hidden control's colours wait until it shows: nobody sees them meanwhile, and a
    // palette of a widget's own costs much of its making (a big window hides many cells).
    const bool coloursDue = force || coloursOwed_;
    if (!c.Visible && (coloursDue || c.BackColor != back_ || c.ForeColor != fore_)) {
        coloursOwed_ = true;
    } else {
        coloursOwed_ = false;
        if (coloursDue || c.BackColor != back_) {
            back_ = c.BackColor;
            applyBack(toQColor(back_));
        }
        if (coloursDue || c.ForeColor != fore_) {
            fore_ = c.ForeColor;
            applyFore(toQColor(fore_));
        }
    }
    // A new widget has no tip and no cursor of its own: most controls need neither set.
    if (force || c.ToolTipText != tip_) {
        tip_ = c.ToolTipText;
        if (const QString tip = qs(tip_); tip != widget_->toolTip()) widget_->setToolTip(tip);
    }
    if (force || c.MousePointer != pointer_) {
        pointer_ = c.MousePointer;
        if (pointer_ != ui::vbDefault) widget_->setCursor(cursorFor(pointer_));
        else if (widget_->testAttribute(Qt::WA_SetCursor)) widget_->unsetCursor();
    }
    if (force || c.Enabled != enabled_) {
        enabled_ = c.Enabled;
        widget_->setEnabled(enabled_);
    }
    syncOwn(force);
    if (force || c.Visible != visible_) {
        visible_ = c.Visible;
        // Set only where Qt's rule leaves it otherwise: shown one by one, the widgets of a
        // window not yet shown would each be polished and announced on their own.
        if (showsWithParent(widget_) != visible_) widget_->setVisible(visible_);
    }
}

QPointF Mirror::toTwips(QWidget* part, QPointF pos) const {
    QPointF p = part == widget_ ? pos : QPointF(part->mapTo(widget_, pos.toPoint()));
    return p * 15.0 / win_.zoom();
}

bool Mirror::handleEvent(QWidget* part, QEvent* e) {
    if (!ctl_) return false;
    switch (e->type()) {
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (win_.coveredByOther(part, me->position().toPoint())) return false;
            if (ctl_->MouseMove && part->isEnabled()) {
                const QPointF t = toTwips(part, me->position());
                ctl_->userMouseMove(vbButtons(me->buttons()), vbShift(me->modifiers()), t.x(), t.y());
            }
            return consumesMouse();
        }
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (win_.coveredByOther(part, me->position().toPoint())) return false;
            if (me->button() == Qt::LeftButton) pressed_ = true;
            return consumesMouse();
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (win_.coveredByOther(part, me->position().toPoint())) return false;
            if (me->button() != Qt::LeftButton || !clickFromMouse()) return false;
            const bool click = pressed_ && !afterDouble_ && part->rect().contains(me->position().toPoint());
            pressed_ = afterDouble_ = false;
            if (click) ctl_->userClick();
            return consumesMouse();
        }
        case QEvent::MouseButtonDblClick: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (win_.coveredByOther(part, me->position().toPoint())) return false;
            if (me->button() != Qt::LeftButton) return false;
            if (clickFromMouse()) {
                // The second press of a double click is no new click.
                afterDouble_ = true;
                pressed_ = true;
            }
            if (dblClickFromMouse()) ctl_->userDblClick();
            return consumesMouse();
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
            return dragEvent(part, e);
        default:
            return false;
    }
}

bool Mirror::dragEvent(QWidget* part, QEvent* e) {
    if (e->type() == QEvent::DragLeave) {
        if (ui::Control* src = win_.dragSource()) ctl_->userDragOver(*src, lastDrag_.x(), lastDrag_.y(), 1);
        return false;
    }
    auto* de = static_cast<QDropEvent*>(e);
    const QMimeData* md = de->mimeData();
    if (!md || !md->hasFormat(kControlMime)) return false;
    ui::Control* src = win_.controlById(md->data(kControlMime).toULongLong());
    if (!src) return false;
    win_.setDragSource(src);
    lastDrag_ = toTwips(part, de->position());
    de->acceptProposedAction();
    if (e->type() == QEvent::Drop) {
        win_.setDragSource(nullptr);
        ctl_->userDragDrop(*src, lastDrag_.x(), lastDrag_.y());
    } else {
        ctl_->userDragOver(*src, lastDrag_.x(), lastDrag_.y(), e->type() == QEvent::DragEnter ? 0 : 2);
    }
    return true;
}

std::unique_ptr<Mirror> makeMirror(FormWindow& window, ui::Control& control) {
    switch (control.kind()) {
        case ui::Kind::Label:
        case ui::Kind::Frame:
        case ui::Kind::Image:
        case ui::Kind::PictureBox:
        case ui::Kind::Line:
            return makeGraphicMirror(window, control);
        case ui::Kind::TextBox:
        case ui::Kind::CommandButton:
        case ui::Kind::OptionButton:
        case ui::Kind::CheckBox:
            return makeInputMirror(window, control);
        case ui::Kind::ComboBox:
        case ui::Kind::ListBox:
        case ui::Kind::FileListBox:
        case ui::Kind::DataGrid:
            return makeListMirror(window, control);
        case ui::Kind::Timer:
            return nullptr;  // no widget: the host runs its QTimer
    }
    return nullptr;
}

}  // namespace rkqt
