#pragma once
// The Host of the tests: no windows, a virtual clock, message boxes answered from a
// script, and records of everything the program asked of its platform.
//
// Text metric (fixed, so layouts computed from it are repeatable): a text is as wide as
// its number of characters times 10 twips per point of the font's size (bold 11), and
// every line is 24 twips per point high. An 8.25-point MS Sans Serif line of "Hello" is
// 412.5 twips wide and 198 twips high. The screen is 1024 x 768 pixels (15360 x 11520 twips).
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/host.h"
#include "platform/ui/printer.h"

namespace ui {

class HeadlessHost : public Host {
public:
    struct ShownBox {
        std::string prompt;
        int buttons;
        std::string title;
        int answer;
        bool scripted;
    };

    // Scripts the next message box: its prompt must contain `contains` (any when empty);
    // it is answered with `answer` after the user has read it for thinkMs on the virtual
    // clock (the program's timers tick meanwhile, nested in the box).
    void expectMsgBox(std::string contains, int answer = vbOK, long thinkMs = 0);
    // Answers every box whose prompt contains `contains`, for as long as the test runs.
    void alwaysAnswer(std::string contains, int answer);
    // Called with a description when a box appears that no script answers (the box is then
    // answered with OK, Cancel or No as its buttons allow). Default: recorded only.
    std::function<void(const std::string&)> onUnscripted;
    const std::vector<ShownBox>& boxes() const { return boxes_; }
    std::vector<std::string> unscripted() const;
    size_t pendingScripts() const { return script_.size(); }

    // The file dialog's next answer (nullopt = the user cancels).
    void expectFileDialog(std::optional<std::string> path);
    const std::vector<FileDialogRequest>& fileDialogs() const { return dialogs_; }

    const std::vector<std::string>& sounds() const { return sounds_; }
    const std::vector<std::string>& shellOpens() const { return opens_; }
    bool shellOpenResult = true;
    const std::vector<PrintJob>& jobs() const { return jobs_; }
    // A printer that fails the jobs this answers true for: they are not recorded, print
    // gives false.
    std::function<bool(const PrintJob&)> printFails;
    // A host that keeps one command's jobs in one file, as one without a printer does: when
    // set, the end of each print run asks this whether the file was saved (it may tell the
    // user why not, as such a host does, through msgBox).
    std::function<bool()> runFileSaved;
    // The printer's page, upright; a test may give it another paper or wider margins.
    PrinterPage pageArea;
    void clearRecords();

    // The virtual clock: advancing fires every due timer in time order (timers due at
    // the same moment in the order they were started).
    void advance(long ms);
    long now() const { return now_; }
    bool timerRunning(const Timer& t) const;
    bool quitCalled() const { return quit_; }
    int mousePointer() const { return pointer_; }
    ScreenSize screenSize{15360, 11520};
    std::vector<std::string> shownLog;  // names of windows as they were shown

    int msgBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override;
    void playSound(const std::string& path) override;
    bool shellOpen(const std::string& target) override;
    bool print(const PrintJob& job) override;
    bool endPrints() override { return !runFileSaved || runFileSaved(); }
    PrinterPage printerPage() override { return pageArea; }
    void timerChanged(Timer& timer) override;
    void timerRemoved(Timer& timer) override;
    double textWidth(const Font& font, std::string_view text) override;
    double textHeight(const Font& font) override;
    ScreenSize screen() override { return screenSize; }
    // The user enlarges a shown window (maximizes it, or drags its edges) to the frame
    // given in twips: the model learns its new corner and keeps its design size; the
    // contents are seen at the largest zoom that fits inside, centred, as a desktop host
    // draws them, until the window is hidden.
    void enlarge(Form& f, double left, double top, double width, double height);
    ShownPlace shownPlace(const Form& f) override;
    void formShown(Form& f) override;
    void formHidden(Form& f) override { enlarged_.erase(&f); }
    void formDestroyed(Form& f) override { enlarged_.erase(&f); }
    void quit() override { quit_ = true; }
    void processEvents() override;
    // How far the virtual clock moves in each DoEvents.
    long doEventsMs = 0;
    void setMousePointer(int p) override { pointer_ = p; }

private:
    struct Script {
        std::string contains;
        int answer;
        long thinkMs;
    };
    struct Running {
        long due;
        long seq;
    };
    std::deque<Script> script_;
    std::vector<Script> always_;
    std::vector<ShownBox> boxes_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::vector<FileDialogRequest> dialogs_;
    std::vector<std::string> sounds_, opens_;
    std::vector<PrintJob> jobs_;
    std::map<Timer*, Running> timers_;
    std::map<const Form*, ShownPlace> enlarged_;
    long now_ = 0;
    long seq_ = 0;
    bool quit_ = false;
    int pointer_ = 0;
};

}  // namespace ui
