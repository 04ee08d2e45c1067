#pragma once
// What the program needs of its platform: message boxes, the file dialog, sound, the
// desktop shell, printing, timers, text measurement and the screen. The real program uses
// the Qt host; tests use HeadlessHost.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/font.h"

namespace ui {

class App;
class Form;
class Timer;
struct PrintJob;

// Message box buttons and icons, added together as the original did.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton2 = 256;
// Results.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

struct FileDialogRequest {
    std::string title;
    std::string filter;      // "Settings (*.RKA)|*.RKA|All files (*.*)|*.*"
    std::string initialDir;
    std::string defaultExt;
    bool save = false;
};

struct ScreenSize {
    double width = 0, height = 0;  // twips
};

// Where a shown window stands on the screen as the user sees it, in twips: the whole
// window with its frame, and its contents, which a host may draw larger than their design
// once the user has enlarged the window. A point (x, y) of the client area is seen at
// (clientLeft + x * zoom, clientTop + y * zoom).
struct ShownPlace {
    double left = 0, top = 0, width = 0, height = 0;
    double clientLeft = 0, clientTop = 0;
    double zoom = 1;
};

// Where the model puts a window: at Left and Top, at its design size, its client area
// inside its border and under its title and menu bars.
ShownPlace DesignPlace(const Form& form);

// The printable area of a page of the printer, upright, in twips; a job's (0, 0) is its
// top left. Unless the printer says otherwise: Letter less a quarter inch all round.
struct PrinterPage {
    double width = 11520;   // 8 inches
    double height = 15120;  // 10.5 inches
};

class Host {
public:
    virtual ~Host() = default;
    virtual void attach(App& app) { app_ = &app; }

    // buttons: the sum of a button set and an icon; title is never empty here.
    virtual int msgBox(const std::string& prompt, int buttons, const std::string& title) = 0;
    // The chosen file's full path, or nothing when the user cancelled.
    virtual std::optional<std::string> openFileDialog(const FileDialogRequest& request) = 0;
    // Plays a sound file without waiting, cutting off one still playing; silent when the
    // file or a sound device is missing.
    virtual void playSound(const std::string& path) = 0;
    // Opens a document or web address with the desktop; false when that failed.
    virtual bool shellOpen(const std::string& target) = 0;
    // A finished print job (the printer's EndDoc). False when it could not be printed
    // (the host has said so to the user).
    virtual bool print(const PrintJob& job) = 0;
    // A whole-window print of the form as it is now, on one page of the job's printer.
    // sketch holds the window's captions and outlines at their places; a host that
    // cannot draw the window prints that.
    virtual bool printForm(Form& form, const PrintJob& sketch) { return print(sketch); }
    // The jobs between these two are one command's (the printer's print run): a printer
    // takes each as a job of its own, but a host that keeps jobs as files puts them into
    // one file and names it once. endPrints says whether every job of the run reached the
    // printer or the file (the host has said so to the user when one did not). Into a file
    // a job's print only says that the run took its pages: a run whose file is not saved
    // printed none of them.
    virtual void beginPrints() {}
    virtual bool endPrints() { return true; }
    virtual std::string printerName() { return "Default Printer"; }
    // The page of the printer the next job goes to; a landscape job has it sideways.
    virtual PrinterPage printerPage() { return {}; }

    // A timer's Enabled or Interval changed (start, stop or restart its countdown).
    virtual void timerChanged(Timer& timer) = 0;
    virtual void timerRemoved(Timer& timer) = 0;

    virtual double textWidth(const Font& font, std::string_view text) = 0;
    virtual double textHeight(const Font& font) = 0;
    // The same measures on the printer, whose fonts are not fitted to screen pixels.
    virtual double printTextWidth(const Font& font, std::string_view text) { return textWidth(font, text); }
    virtual double printTextHeight(const Font& font) { return textHeight(font); }
    virtual ScreenSize screen() = 0;
    // Where the user sees a shown window now.
    virtual ShownPlace shownPlace(const Form& form) { return DesignPlace(form); }
    // The colour (&H00BBGGRR) a system colour stands for on this desktop; others as they are.
    virtual Color resolveColor(Color c) { return ClassicColor(c); }

    // Window life: the Host shows, hides and forgets the real windows.
    virtual void formShown(Form&) {}
    virtual void formHidden(Form&) {}
    virtual void formDestroyed(Form&) {}
    // After each dispatched event: bring every shown window up to date with the model.
    virtual void refresh() {}
    // Lets pending paint and timer events run (the fades hand control back this way).
    virtual void processEvents() {}
    // The program ends at once.
    virtual void quit() {}
    virtual void setMousePointer(int pointer) {}
    // The picture every window shows as its icon when it names none of its own.
    virtual void setProgramIcon(const std::string& path) {}

protected:
    App* app_ = nullptr;
};

}  // namespace ui
