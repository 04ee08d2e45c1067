#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/qt/colours.h"
#include "platform/qt/menus.h"
#include "platform/qt/mirror.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/sound.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"

namespace rkqt {
namespace {

// Labels, images and lines are drawn on their container, under every control that is
// a window of its own, whatever their design order.
bool drawnOnContainer(const ui::Control& c) {
    return c.kind() == ui::Kind::Label || c.kind() == ui::Kind::Image || c.kind() == ui::Kind::Line;
}

int containerDepth(const ui::Control& c) {
    int d = 0;
    for (const ui::Control* p = c.Container; p; p = p->Container) ++d;
    return d;
}

// A window of fixed layout with a title bar may be enlarged by the user: its contents are
// drawn larger with it and the model keeps its twips. Dialogs, tool windows and windows
// without a title bar keep their size.
bool isEnlargeable(const ui::Form& f) { return f.BorderStyle == ui::vbFixedSingle && f.hasTitleBar(); }

// Only the title-bar buttons that do something are asked for.
Qt::WindowFlags flagsFor(const ui::Form& f) {
    Qt::WindowFlags fl = Qt::Window;
    const int bs = f.BorderStyle;
    // A tool window is one the desktop's taskbar leaves out.
    if (bs == ui::vbFixedToolWindow || bs == ui::vbSizableToolWindow || !f.ShowInTaskbar) fl = Qt::Tool;
    if (bs == ui::vbBSNone) return fl | Qt::FramelessWindowHint;
    fl |= Qt::CustomizeWindowHint;
    if (f.hasTitleBar()) fl |= Qt::WindowTitleHint;
    if (!f.ControlBox) return fl;
    fl |= Qt::WindowSystemMenuHint;
    if (!f.CloseCommandRemoved) fl |= Qt::WindowCloseButtonHint;
    // Minimized, a window the taskbar leaves out would have nothing to bring it back by.
    if (f.MinButton && f.ShowInTaskbar && (bs == ui::vbSizable || bs == ui::vbFixedSingle))
        fl |= Qt::WindowMinimizeButtonHint;
    // Maximizing a window of fixed size would change nothing; one that can be enlarged
    // offers it whatever its design says.
    if ((f.MaxButton && bs == ui::vbSizable) || isEnlargeable(f)) fl |= Qt::WindowMaximizeButtonHint;
    return fl;
}

}  // namespace

FormWindow::FormWindow(QtHost& host, ui::Form& form) : QWidget(nullptr), host_(host), form_(&form) {
    setObjectName(qs(form.name()));
    setAttribute(Qt::WA_DeleteOnClose, false);
    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setAutoFillBackground(true);
    menus_ = std::make_unique<MenuBarMirror>(*this);
    setFocusPolicy(Qt::NoFocus);
}

FormWindow::~FormWindow() {
    // The widgets go first, while the mirrors their events would reach still exist.
    for (auto& m : mirrors_) m->detach();
    parts_.clear();
    delete client_;
    client_ = nullptr;
    menus_.reset();
}


void FormWindow::detach() {
    form_ = nullptr;
    for (auto& m : mirrors_) m->detach();
    menus_->detach();
    dragSource_ = nullptr;
    hide();
}

Mirror* FormWindow::mirrorOf(const ui::Control& c) const {
    auto it = byControl_.find(&c);
    return it == byControl_.end() || it->second->control() != &c ? nullptr : it->second;
}

QAction* FormWindow::actionOf(const ui::MenuItem& m) const { return menus_->actionOf(m); }

ui::Control* FormWindow::controlById(uint64_t id) const { return host_.controlById(id); }

void FormWindow::watch(Mirror* m, QWidget* part) {
    parts_.insert(part, m);
    // The filter comes last: the events these changes send need not pass through it.
    part->setMouseTracking(true);
    part->setAcceptDrops(true);
    part->installEventFilter(this);
}

bool FormWindow::coveredByOther(QWidget* part, QPoint pos) const {
    const Mirror* mine = parts_.value(part);
    for (QWidget* w = part->childAt(pos); w && w != part; w = w->parentWidget()) {
        const Mirror* other = parts_.value(w);
        if (other && other != mine) return true;
    }
    return false;
}

void FormWindow::sync(bool force) {
    if (!form_) return;
    // A first build's pictures decode while its widgets are made, held till their controls take them.
    const std::vector<Picture> ahead =
        fresh_ ? decodeAhead(*form_, [this](const ui::Control& c) { return toPx(c.Left, c.Top, c.Width, c.Height).size(); })
               : std::vector<Picture>();
    force = force || fresh_;
    fresh_ = false;
    syncFrame(force);
    syncStructure();
    for (auto& m : mirrors_) {
        ui::Control* c = m->control();
        if (c && c->Container != m->placedContainer()) place(*m);
        m->sync(force);
    }
}

Mirror* FormWindow::holderOf(const ui::Control& c) const {
    Mirror* host = c.Container ? mirrorOf(*c.Container) : nullptr;
    return host && host->childHost() ? host : nullptr;
}

QWidget* FormWindow::parentFor(const ui::Control& c) const {
    Mirror* host = holderOf(c);
    return host ? host->childHost() : client_;
}

void FormWindow::place(Mirror& m) {
    Mirror* host = holderOf(*m.control());
    if (host) m.placeIn(host->childHost(), host->childOrigin(), m.control()->Container);
    else m.placeIn(client_, QPoint(), m.control()->Container);
}

void FormWindow::syncStructure() {
    const auto& cs = form_->controls();
    bool same = cs.size() == seen_.size();
    for (size_t i = 0; same && i < cs.size(); ++i) same = cs[i] == seen_[i] && cs[i]->id() == seenIds_[i];
    if (same) return;

    // Controls were loaded or removed at run time (or this is the first build).
    std::unordered_map<const ui::Control*, uint64_t> live;
    for (ui::Control* c : cs) live[c] = c->id();
    for (auto it = mirrors_.begin(); it != mirrors_.end();) {
        Mirror* m = it->get();
        auto l = live.find(m->control());
        if (m->control() && l != live.end() && l->second == m->id()) {
            ++it;
            continue;
        }
        for (auto p = parts_.begin(); p != parts_.end();) p = p.value() == m ? parts_.erase(p) : std::next(p);
        if (byControl_.count(m->control()) && byControl_[m->control()] == m) byControl_.erase(m->control());
        m->detach();
        // The mirror lives as long as its widget, which may be inside one of its events.
        QWidget* w = m->widget();
        it->release();
        QObject::connect(w, &QObject::destroyed, [m] { delete m; });
        w->hide();
        w->deleteLater();
        it = mirrors_.erase(it);
    }

    std::vector<ui::Control*> fresh;
    for (ui::Control* c : cs)
        if (!mirrorOf(*c) && c->kind() != ui::Kind::Timer) fresh.push_back(c);
    // Containers before what they hold; within a container the drawn controls first, so
    // that the windowed ones lie above them.
    std::stable_sort(fresh.begin(), fresh.end(), [](const ui::Control* a, const ui::Control* b) {
        const int da = containerDepth(*a), db = containerDepth(*b);
        if (da != db) return da < db;
        return drawnOnContainer(*a) && !drawnOnContainer(*b);
    });
    const bool initial = mirrors_.empty();
    for (ui::Control* c : fresh) {
        std::unique_ptr<Mirror> m = makeMirror(*this, *c);
        if (!m) continue;
        byControl_[c] = m.get();
        place(*m);
        for (QWidget* p : m->parts()) watch(m.get(), p);
        if (!initial && drawnOnContainer(*c)) {
            // A drawn control loaded at run time still lies under the windowed ones.
            for (QObject* o : m->widget()->parentWidget()->children()) {
                auto* sib = qobject_cast<QWidget*>(o);
                Mirror* sm = sib ? parts_.value(sib) : nullptr;
                if (sm && sm->control() && !drawnOnContainer(*sm->control())) {
                    m->widget()->stackUnder(sib);
                    break;
                }
            }
        }
        mirrors_.push_back(std::move(m));
    }
    seen_.assign(cs.begin(), cs.end());
    seenIds_.clear();
    for (ui::Control* c : cs) seenIds_.push_back(c->id());
}

bool FormWindow::sizable() const {
    return form_ && (form_->BorderStyle == ui::vbSizable || form_->BorderStyle == ui::vbSizableToolWindow);
}

bool FormWindow::enlargeable() const { return form_ && isEnlargeable(*form_); }

int FormWindow::toPx(double twips) const { return static_cast<int>(std::lround(twips * zoom_ / 15.0)); }

QRect FormWindow::toPx(double left, double top, double width, double height) const {
    if (zoom_ == 1.0) return QRect(px(left), px(top), std::max(0, px(width)), std::max(0, px(height)));
    const int x = toPx(left), y = toPx(top);
    return QRect(x, y, std::max(0, toPx(left + width) - x), std::max(0, toPx(top + height) - y));
}

void FormWindow::layoutClient() {
    const int cw = px(scaleWidth_), ch = px(scaleHeight_);
    const int mh = std::max(0, menuHeight_);
    if (enlargeable()) {
        // Never smaller than the design; a new design size keeps the zoom.
        setMinimumSize(cw, ch + mh);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (!isMaximized() && !isFullScreen())
            resize(static_cast<int>(std::lround(cw * zoom_)), static_cast<int>(std::lround(ch * zoom_)) + mh);
        placeContents();
        return;
    }
    menus_->place(cw, mh);
    client_->setGeometry(0, mh, cw, ch);
    if (sizable()) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(cw, ch + mh);
    } else {
        setFixedSize(cw, ch + mh);
    }
}

void FormWindow::placeContents() {
    const int cw = std::max(1, px(scaleWidth_)), ch = std::max(1, px(scaleHeight_));
    const int mh = std::max(0, menuHeight_);
    const QSize room(width(), std::max(0, height() - mh));
    const double zoom = std::max(1.0, std::min(room.width() / double(cw), room.height() / double(ch)));
    menus_->place(width(), mh);
    const int w = static_cast<int>(std::lround(cw * zoom)), h = static_cast<int>(std::lround(ch * zoom));
    client_->setGeometry((room.width() - w) / 2, mh + (room.height() - h) / 2, w, h);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    for (auto& m : mirrors_) m->rescale();
    update();
}

void FormWindow::syncFrame(bool force) {
    const ui::Form& f = *form_;
    const Qt::WindowFlags fl = flagsFor(f);
    if (force || fl != flags_) {
        flags_ = fl;
        const bool shown = isVisible();
        setWindowFlags(fl);  // this hides a shown window
        if (shown) show();
    }
    if (force || f.Caption != caption_) {
        caption_ = f.Caption;
        setWindowTitle(qs(caption_));
    }
    // The bar's height takes a layout of all its titles: it is asked again only when the
    // menus or the room for them changed, not at every click.
    if (menus_->sync(f, force) || width() != barWidth_) barHeight_ = -1;
    if (f.hasMenuBar() && barHeight_ < 0) {
        barWidth_ = width();
        barHeight_ = menus_->bar()->sizeHint().height();
    }
    const int mh = f.hasMenuBar() ? barHeight_ : 0;
    if (force || f.ScaleWidth != scaleWidth_ || f.ScaleHeight != scaleHeight_ || mh != menuHeight_) {
        scaleWidth_ = f.ScaleWidth;
        scaleHeight_ = f.ScaleHeight;
        menuHeight_ = mh;
        layoutClient();
    }
    if (force || f.Left != left_ || f.Top != top_) {
        left_ = f.Left;
        top_ = f.Top;
        move(px(left_), px(top_));
    }
    if (force || f.BackColor != back_) {
        back_ = f.BackColor;
        QPalette p = client_->palette();
        p.setColor(QPalette::Window, toQColor(back_));
        client_->setPalette(p);
        update();
    }
    if (force || f.Opacity != opacity_) {
        opacity_ = f.Opacity;
        setWindowOpacity(std::clamp(opacity_, 0, 255) / 255.0);
        if (!force) host_.noteOpacityChange();
    }
    if (force || f.Icon != icon_) {
        icon_ = f.Icon;
        const QString file = existingFile(icon_);
        // No picture of its own: the program's icon.
        setWindowIcon(file.isEmpty() ? QApplication::windowIcon() : QIcon(file));
    }
    if (force || f.MousePointer != pointer_) {
        pointer_ = f.MousePointer;
        if (pointer_ == ui::vbDefault) client_->unsetCursor();
        else client_->setCursor(cursorFor(pointer_));
    }
}

bool FormWindow::pressButton(bool isDefault) {
    if (!form_) return false;
    for (ui::Control* c : form_->controls()) {
        if (c->kind() != ui::Kind::CommandButton) continue;
        auto* b = static_cast<ui::CommandButton*>(c);
        if (!(isDefault ? b->Default : b->Cancel)) continue;
        Mirror* m = mirrorOf(*b);
        if (!m || !m->widget()->isVisible() || !m->widget()->isEnabled()) continue;
        b->userClick();
        return true;
    }
    return false;
}

bool FormWindow::eventFilter(QObject* o, QEvent* e) {
    Mirror* m = parts_.value(o);
    if (!m || !m->control() || !form_) return false;
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const bool plain = !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        ui::Control* c = m->control();
        if (plain && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
            // Enter presses the button that has the focus, else the window's Default one;
            // in a multi-line box it is a new line.
            if (c->kind() == ui::Kind::CommandButton) {
                c->userClick();
                return true;
            }
            const bool multiLine = c->kind() == ui::Kind::TextBox && static_cast<ui::TextBox*>(c)->MultiLine;
            if (!multiLine && pressButton(true)) return true;
        } else if (plain && ke->key() == Qt::Key_Escape) {
            if (pressButton(false)) return true;
        }
    }
    return m->handleEvent(static_cast<QWidget*>(o), e);
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && pressButton(true)) return;
    if (e->key() == Qt::Key_Escape && pressButton(false)) return;
    QWidget::keyPressEvent(e);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The model decides: QueryUnload may refuse, and a window without a Close command
    // cannot be closed from its title bar. An unload hides this window itself.
    e->ignore();
    if (ui::Form* f = form_; f && !host_.quitting()) f->userClose();
}

void FormWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (!form_ || !e->spontaneous()) return;
    // The user moved the window: the model learns where it is now.
    const QPoint p = frameGeometry().topLeft();
    if (p.x() == px(left_) && p.y() == px(top_)) return;
    form_->Left = left_ = p.x() * 15.0;
    form_->Top = top_ = p.y() * 15.0;
}

void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (form_ && enlargeable()) {
        // The model keeps its design size; only the drawing grows.
        placeContents();
        return;
    }
    if (!form_ || !e->spontaneous() || !sizable()) return;
    const int mh = std::max(0, menuHeight_);
    if (e->size() == QSize(px(scaleWidth_), px(scaleHeight_) + mh)) return;
    // The user resized the window: its client area follows, then its Resize handler runs.
    scaleWidth_ = e->size().width() * 15.0;
    scaleHeight_ = std::max(0, e->size().height() - mh) * 15.0;
    form_->ScaleWidth = scaleWidth_;
    form_->ScaleHeight = scaleHeight_;
    menus_->place(e->size().width(), mh);
    client_->setGeometry(0, mh, e->size().width(), e->size().height() - mh);
    ui::Form* f = form_;
    f->app().dispatch([f] { f->Form_Resize(); });
}

void FormWindow::paintEvent(QPaintEvent*) {
    // Round an enlarged window's contents, the window shows their back colour.
    if (form_ && enlargeable()) QPainter(this).fillRect(rect(), toQColor(back_));
}

void FormWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized)) return;
    // Some desktops offer to minimize every window whatever it asks for; one that has no
    // minimize button of its own comes straight back, or it could be lost.
    if (flags_ & Qt::WindowMinimizeButtonHint) return;
    QTimer::singleShot(0, this, [this] {
        if (!form_ || !form_->Visible()) return;
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
    });
}

}  // namespace rkqt
