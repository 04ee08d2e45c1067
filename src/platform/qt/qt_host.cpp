#include "platform/qt/qt_host.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QIcon>
#include <QProcess>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QScreen>
#include <QTimer>
#include <map>
#include <utility>

#include "platform/files/files.h"
#include "platform/qt/colours.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_window.h"
#include "platform/qt/mirror.h"
#include "platform/qt/printing.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/menu.h"

namespace rkqt {
namespace {

// A fade hands control back once per opacity step; this is how long each step shows.
constexpr int kFadeStepMs = 10;

// The desktop's style, whose standard icons are made once: the style reads each from its
// image files again for every asker, and every menu bar asks for its overflow button's
// (a good part of a small window's opening).
class SharedIconsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        // An option may ask for a look of its own; the application's direction picks arrows.
        if (option) return QProxyStyle::standardIcon(icon, option, widget);
        const auto key = std::make_pair(static_cast<int>(icon), QGuiApplication::layoutDirection());
        auto it = icons_.find(key);
        if (it == icons_.end()) it = icons_.emplace(key, QProxyStyle::standardIcon(icon, nullptr, widget)).first;
        return it->second;
    }

private:
    mutable std::map<std::pair<int, Qt::LayoutDirection>, QIcon> icons_;
};

}  // namespace

void prepareApplication() {
    static bool done = false;
    if (done) return;
    done = true;
    // The style the application was made in: the program's own, or one the user named.
    QApplication::setStyle(new SharedIconsStyle(QApplication::style()->name()));
    QApplication::setFont(screenFont(ui::Font{}));
    QGuiApplication::setQuitOnLastWindowClosed(false);  // the model decides when the program ends
    QCoreApplication::setApplicationName("Rinkora");
}

class QtHost::NestedLoop {
public:
    explicit NestedLoop(QtHost& host) : host_(host) { ++host_.nested_; }
    ~NestedLoop() {
        if (--host_.nested_ > 0) return;
        for (FormWindow* w : std::exchange(host_.held_, {})) host_.freeWindow(w);
    }
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;

private:
    QtHost& host_;
};

QtHost::QtHost() { prepareApplication(); }

QtHost::~QtHost() {
    for (auto& [f, w] : windows_) {
        w->detach();
        delete w;
    }
    windows_.clear();
    for (FormWindow* w : held_) delete w;
    for (auto& w : dying_) delete w.data();
    if (overrideCursor_) QApplication::restoreOverrideCursor();
}

int QtHost::msgBox(const std::string& prompt, int buttons, const std::string& title) {
    refresh();
    const NestedLoop nested(*this);
    return runMessageBox(prompt, buttons, title, answerMessageBox);
}

std::optional<std::string> QtHost::openFileDialog(const ui::FileDialogRequest& request) {
    refresh();
    const NestedLoop nested(*this);
    return runFileDialog(request, answerFileDialog);
}

void QtHost::playSound(const std::string& path) {
    if (!quitting_) sound_.play(path);
}

bool QtHost::shellOpen(const std::string& target) {
    QString t = qs(target).trimmed();
    QUrl url;
    if (t.contains("://") || t.startsWith("www.", Qt::CaseInsensitive) || t.startsWith("mailto:", Qt::CaseInsensitive)) {
        url = QUrl::fromUserInput(t);
    } else {
        const QString file = existingFile(target);
        if (file.isEmpty()) return false;
        url = QUrl::fromLocalFile(file);
    }
    if (!url.isValid()) return false;
    if (openUrl) return openUrl(url);
    // The desktop's opener reports "nothing can open this" only through its exit code, and
    // returns at once when it did open something; a viewer it runs itself may keep it
    // running, which counts as opened.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) return QDesktopServices::openUrl(url);
    auto* p = new QProcess(this);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(p, &QProcess::finished, p, &QObject::deleteLater);
    p->start(opener, {url.toString(QUrl::FullyEncoded)});
    if (!p->waitForStarted(3000)) {
        p->deleteLater();
        return false;
    }
    if (!p->waitForFinished(2500)) return true;
    return p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
}

bool QtHost::printsToFile() { return printToFile || defaultPrinterName().isEmpty(); }

std::string QtHost::printerName() {
    const QString name = printToFile ? QString() : defaultPrinterName();
    return name.isEmpty() ? std::string("PDF file") : name.toStdString();
}

ui::PrinterPage QtHost::printerPage() { return rkqt::printerPage(printsToFile()); }

bool QtHost::print(const ui::PrintJob& job) {
    return printInRun([&](PrintDocument& run) { return run.addJob(job); });
}

bool QtHost::printForm(ui::Form& form, const ui::PrintJob& sketch) {
    if (quitting_) return print(sketch);
    // The window as the model has it now: a print hides or shows controls for the page
    // (or a hidden window's tables) and puts them back once it is done.
    FormWindow& w = windowFor(form);
    // The control with the focus lends it to none meanwhile: were it hidden, the next
    // would take it and print with its text selected.
    const QPointer<QWidget> focus = w.focusWidget();
    if (focus) focus->clearFocus();
    ++syncing_;
    w.sync(false);
    --syncing_;
    const bool printed = printInRun([&](PrintDocument& run) { return run.addWidget(*w.client(), sketch); });
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    return printed;
}

void QtHost::beginPrints() {
    if (!run_) run_ = std::make_unique<PrintDocument>(qs(files::ProgramFolder()), printsToFile(), printerReady);
}

bool QtHost::endPrints() {
    if (!run_) return true;
    const std::unique_ptr<PrintDocument> run = std::move(run_);
    if (!run->toPdf()) return run->finish().ok;  // each job has said what became of it
    const PrintOutcome out = run->finish();
    // A run that printed nothing (its question answered No) says nothing.
    if (out.ok && out.pdfFile.isEmpty()) return true;
    return reportPrint(out, true);
}

bool QtHost::printInRun(const std::function<PrintOutcome(PrintDocument&)>& add) {
    if (!run_) {
        PrintDocument run(qs(files::ProgramFolder()), printsToFile(), printerReady);
        const PrintOutcome job = add(run);
        if (!run.toPdf()) return reportPrint(job, false);
        return reportPrint(run.finish(), true);
    }
    const PrintOutcome job = add(*run_);
    // Into a file the run's one report comes at its end; a printer's job says at once.
    if (run_->toPdf()) return job.ok;
    return reportPrint(job, false);
}

bool QtHost::reportPrint(const PrintOutcome& out, bool toFile) {
    std::string text;
    int icon = ui::vbInformation;
    if (!out.ok) {
        if (!out.failure.isEmpty()) {
            text = out.failure.toStdString();
        } else {
            text = "The printout could not be made.";
            if (!out.pdfFile.isEmpty()) text += "\r\n" + out.pdfFile.toStdString();
        }
        icon = ui::vbExclamation;
    } else if (toFile) {
        text = "There is no printer on this computer. The printout was saved as a PDF file:\r\n" +
               out.pdfFile.toStdString();
    } else {
        return true;
    }
    if (app_) app_->MsgBox(text, icon);
    return out.ok;
}

void QtHost::timerChanged(ui::Timer& t) {
    QTimer*& q = timers_[&t];
    if (!q) {
        q = new QTimer(this);
        q->setTimerType(Qt::PreciseTimer);
        ui::Timer* tp = &t;
        connect(q, &QTimer::timeout, this, [this, tp] { onTimer(tp); });
    }
    if (t.running() && !quitting_) q->start(t.Interval);  // a change restarts the countdown
    else q->stop();
}

void QtHost::timerRemoved(ui::Timer& t) {
    auto it = timers_.find(&t);
    if (it == timers_.end()) return;
    it->second->stop();
    it->second->deleteLater();  // it may be the timer whose tick is running
    timers_.erase(it);
}

void QtHost::onTimer(ui::Timer* t) {
    if (quitting_ || !timers_.count(t)) return;
    t->fire();
    // A tick inside another event (a message box's loop) gets no refresh of its own.
    if (app_ && app_->dispatchDepth() > 0 && !app_->ended()) refresh();
}

double QtHost::textWidth(const ui::Font& font, std::string_view text) {
    return QFontMetricsF(screenFont(font)).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) * 15.0;
}

double QtHost::textHeight(const ui::Font& font) { return QFontMetricsF(screenFont(font)).height() * 15.0; }

namespace {
// Printer text is measured unhinted in points, so widths scale as on the page.
QFontMetricsF printMetrics(const ui::Font& font) {
    QFont f = printerFont(font);
    f.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(f);
}
double twipsPerPixel() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}
}  // namespace

double QtHost::printTextWidth(const ui::Font& font, std::string_view text) {
    return printMetrics(font).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) *
           twipsPerPixel();
}

double QtHost::printTextHeight(const ui::Font& font) { return printMetrics(font).height() * twipsPerPixel(); }

ui::Color QtHost::resolveColor(ui::Color c) {
    if (!ui::IsSystemColor(c)) return c;
    const QColor q = toQColor(c);
    return ui::RGB(q.red(), q.green(), q.blue());
}

ui::ScreenSize QtHost::screen() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {15360, 11520};
    const QRect g = s->geometry();  // the whole screen, not the work area
    return {g.width() * 15.0, g.height() * 15.0};
}

ui::ShownPlace QtHost::shownPlace(const ui::Form& form) {
    const FormWindow* w = find(form);
    if (!w || !w->isVisible()) return ui::DesignPlace(form);
    // The desktop's frame round the window, and the contents as the window draws them now.
    const QRect frame = w->frameGeometry();
    const QPoint contents = w->client()->mapToGlobal(QPoint(0, 0));
    return {.left = frame.x() * 15.0,
            .top = frame.y() * 15.0,
            .width = frame.width() * 15.0,
            .height = frame.height() * 15.0,
            .clientLeft = contents.x() * 15.0,
            .clientTop = contents.y() * 15.0,
            .zoom = w->zoom()};
}

FormWindow* QtHost::find(const ui::Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

FormWindow& QtHost::windowFor(ui::Form& form) {
    FormWindow*& w = windows_[&form];
    if (!w) w = new FormWindow(*this, form);
    return *w;
}

void QtHost::formShown(ui::Form& form) {
    if (quitting_) return;
    // The audio module loads once the first window is up, before the user can click
    // anything that sounds.
    if (windows_.empty()) sound_.prepare();
    FormWindow& w = windowFor(form);
    ++syncing_;
    w.sync(false);
    --syncing_;
    // Showing a shown window brings it to the front; a new one comes up there anyway.
    if (w.isVisible()) {
        w.raise();
        w.activateWindow();
    } else {
        w.show();
    }
}

void QtHost::formHidden(ui::Form& form) {
    if (FormWindow* w = find(form)) w->hide();
}

void QtHost::formDestroyed(ui::Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    FormWindow* w = it->second;
    windows_.erase(it);
    w->detach();
    // Inside a nested loop the window may own the box that runs it (a box is the child of
    // the window it was shown over), or be inside one of its own events below the loop;
    // a deletion posted there would run in that loop. It goes once every loop is over.
    if (nested_ > 0) held_.push_back(w);
    else freeWindow(w);
}

void QtHost::freeWindow(FormWindow* w) {
    w->deleteLater();  // this may be inside one of its own widgets' events
    std::erase_if(dying_, [](const QPointer<FormWindow>& p) { return p.isNull(); });
    dying_.emplace_back(w);
}

void QtHost::refresh() {
    if (quitting_) return;
    ++syncing_;
    for (auto& [f, w] : windows_)
        if (f->Visible()) w->sync(false);
    --syncing_;
    if (app_ && app_->dispatchDepth() == 0) scheduleIdleCheck();
}

// As in the original, the program ends when its last window is unloaded; a hidden but
// loaded window keeps it running.
void QtHost::scheduleIdleCheck() {
    if (!running_ || idlePending_ || !app_ || app_->anyLoaded()) return;
    idlePending_ = true;
    QTimer::singleShot(0, this, [this] {
        idlePending_ = false;
        if (!running_ || quitting_ || !app_ || app_->dispatchDepth() > 0 || QApplication::activeModalWidget()) return;
        if (app_->anyLoaded()) return;
        QCoreApplication::exit(0);
    });
}

void QtHost::processEvents() {
    if (quitting_) return;
    const NestedLoop nested(*this);
    if (opacityChanged_) {
        // Give a fade step time to be seen; timers and paints run meanwhile.
        opacityChanged_ = false;
        QEventLoop loop;
        QTimer::singleShot(kFadeStepMs, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        QCoreApplication::processEvents();
    }
}

void QtHost::quit() {
    quitting_ = true;
    for (auto& [t, q] : timers_) q->stop();
    for (auto& [f, w] : windows_) w->hide();
    sound_.stop();
    if (running_) QCoreApplication::exit(0);
}

void QtHost::setMousePointer(int pointer) {
    if (pointer == ui::vbDefault) {
        if (overrideCursor_) QApplication::restoreOverrideCursor();
        overrideCursor_ = false;
        return;
    }
    const QCursor c(cursorFor(pointer));
    if (overrideCursor_) {
        QApplication::changeOverrideCursor(c);
    } else {
        QApplication::setOverrideCursor(c);
        overrideCursor_ = true;
    }
}

void QtHost::setProgramIcon(const std::string& path) {
    const QString file = existingFile(path);
    if (!file.isEmpty()) QApplication::setWindowIcon(QIcon(file));
}

int QtHost::exec() {
    if (quitting_) return 0;
    running_ = true;
    refresh();
    scheduleIdleCheck();
    const int rc = QApplication::exec();
    running_ = false;
    return rc;
}

QWidget* QtHost::windowOf(const ui::Form& form) const { return find(form); }

QWidget* QtHost::widgetOf(const ui::Control& control) const {
    FormWindow* w = find(control.form());
    Mirror* m = w ? w->mirrorOf(control) : nullptr;
    return m ? m->widget() : nullptr;
}

QAction* QtHost::actionOf(const ui::MenuItem& item) const {
    FormWindow* w = find(item.form());
    return w ? w->actionOf(item) : nullptr;
}

QTimer* QtHost::timerOf(const ui::Timer& timer) const {
    auto it = timers_.find(&timer);
    return it == timers_.end() ? nullptr : it->second;
}

ui::Control* QtHost::controlById(uint64_t id) const { return app_ ? app_->controlById(id) : nullptr; }

}  // namespace rkqt
