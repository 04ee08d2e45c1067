#pragma once
// The Host of the real program: shown forms become Qt windows, and after each dispatched
// event every shown window is brought up to date with the model. Qt events reach the
// model only through its user* entry points (and so through App::dispatch).
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/qt/dialogs.h"
#include "platform/qt/sound.h"
#include "platform/ui/host.h"

class QAction;
class QPrinter;
class QTimer;
class QWidget;

namespace ui {
class Control;
class MenuItem;
}

namespace rkqt {

class FormWindow;
class PrintDocument;
struct PrintOutcome;

// Style, default font and quit policy shared by the program, its tests and benchmarks.
// Needs a QApplication; the host's constructor calls it.
void prepareApplication();

class QtHost : public QObject, public ui::Host {
public:
    QtHost();
    ~QtHost() override;

    int msgBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::optional<std::string> openFileDialog(const ui::FileDialogRequest& request) override;
    void playSound(const std::string& path) override;
    bool shellOpen(const std::string& target) override;
    bool print(const ui::PrintJob& job) override;
    bool printForm(ui::Form& form, const ui::PrintJob& sketch) override;
    void beginPrints() override;
    bool endPrints() override;
    std::string printerName() override;
    ui::PrinterPage printerPage() override;
    void timerChanged(ui::Timer& timer) override;
    void timerRemoved(ui::Timer& timer) override;
    double textWidth(const ui::Font& font, std::string_view text) override;
    double textHeight(const ui::Font& font) override;
    double printTextWidth(const ui::Font& font, std::string_view text) override;
    double printTextHeight(const ui::Font& font) override;
    ui::ScreenSize screen() override;
    ui::ShownPlace shownPlace(const ui::Form& form) override;
    ui::Color resolveColor(ui::Color c) override;
    void formShown(ui::Form& form) override;
    void formHidden(ui::Form& form) override;
    void formDestroyed(ui::Form& form) override;
    void refresh() override;
    void processEvents() override;
    void quit() override;
    void setMousePointer(int pointer) override;
    void setProgramIcon(const std::string& path) override;

    // Runs the event loop until the program ends, or until no window is loaded any more
    // once the events have settled.
    int exec();

    // Seams: when set, each receives the fully built dialog (or address) and answers it
    // instead of the user; a test never meets a blocking dialog.
    MessageBoxAnswer answerMessageBox;
    FileDialogAnswer answerFileDialog;
    std::function<bool(const QUrl&)> openUrl;
    // Prints into the Printouts folder even where a printer exists.
    bool printToFile = false;
    // Sees each job's printer once it is set up, before the pages go to it.
    std::function<void(const QPrinter&)> printerReady;

    QWidget* windowOf(const ui::Form& form) const;
    QWidget* widgetOf(const ui::Control& control) const;
    QAction* actionOf(const ui::MenuItem& item) const;
    QTimer* timerOf(const ui::Timer& timer) const;
    QSoundEffect* soundEffect() const { return sound_.effect(); }
    Sound& sound() { return sound_; }

    // Used by the windows.
    bool syncing() const { return syncing_ > 0; }
    bool quitting() const { return quitting_; }
    ui::Control* controlById(uint64_t id) const;
    void noteOpacityChange() { opacityChanged_ = true; }

private:
    // A box, a dialog or DoEvents runs an event loop of its own inside an event; while one
    // runs, the windows unloaded meanwhile are hidden but not freed (see formDestroyed).
    class NestedLoop;
    void freeWindow(FormWindow* w);

    void onTimer(ui::Timer* t);
    void scheduleIdleCheck();
    FormWindow* find(const ui::Form& form) const;
    // The window of a form, made when the form has never been shown.
    FormWindow& windowFor(ui::Form& form);
    // Tells the user where a printout without a printer went, or that it failed.
    bool reportPrint(const PrintOutcome& out, bool toFile);
    bool printsToFile();
    // A job into the open run, or into a run of its own.
    bool printInRun(const std::function<PrintOutcome(PrintDocument&)>& add);

    std::unordered_map<const ui::Form*, FormWindow*> windows_;
    std::vector<QPointer<FormWindow>> dying_;  // destroyed forms' windows awaiting deletion
    std::vector<FormWindow*> held_;            // destroyed forms' windows kept till the loops end
    int nested_ = 0;                           // nested event loops running
    std::unordered_map<const ui::Timer*, QTimer*> timers_;
    Sound sound_;
    std::unique_ptr<PrintDocument> run_;  // the command's print run, while one is open
    int syncing_ = 0;
    bool running_ = false, quitting_ = false, idlePending_ = false;
    bool opacityChanged_ = false, overrideCursor_ = false;
};

}  // namespace rkqt
