#pragma once
// The printer as the reports use it: a current position, the printable area in twips,
// text measurement, Print with or without a line end, NewPage and EndDoc. The pages of
// a job go to the Host at EndDoc.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/host.h"

namespace ui {

class App;
class Form;

constexpr int vbPRORPortrait = 1;
constexpr int vbPRORLandscape = 2;

struct PrintItem {
    enum Type { Text, Line, Box } type = Text;
    double x = 0, y = 0, x2 = 0, y2 = 0;  // twips from the printable area's top left
    std::string text;
    Font font;
    Color color = 0;
};

struct PrintPage {
    std::vector<PrintItem> items;
};

// What became of the jobs of a print run: every one reached the printer or the run's file,
// some did (a printer takes each job on its own), or none did.
enum class RunPrinted { All, Part, None };

struct PrintJob {
    int orientation = vbPRORPortrait;
    int duplex = 1;                // 1 one-sided, 2 long edge, 3 short edge
    double width = 0, height = 0;  // printable area as the job lies, twips
    std::vector<PrintPage> pages;
};

class Printer {
public:
    explicit Printer(App& app);

    // The page of a printer that tells none: Letter less a quarter inch, in twips.
    static constexpr double kPortraitWidth = PrinterPage{}.width;
    static constexpr double kPortraitHeight = PrinterPage{}.height;

    std::string FontName() const { return Font.Name; }
    ui::Font Font;
    double CurrentX = 0, CurrentY = 0;
    Color ForeColor = 0;
    // The orientation and duplex mode of the next job; they cannot change inside a
    // started job.
    int Orientation = vbPRORPortrait;
    int Duplex = 1;
    // The orientation last asked for by the orientation procedures (1 portrait,
    // 2 landscape), 0 before the first request; kept even where there is no printer.
    int16_t PrintOrientation = 0;

    // The printable area of the job's page, or of the next job's: the printer's own,
    // sideways for landscape.
    double ScaleWidth() const;
    double ScaleHeight() const;
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text = "Ag") const;
    std::string DeviceName() const;

    void Print(const std::string& text, bool newline = true);
    void PrintLine(double x1, double y1, double x2, double y2);
    void PrintBox(double x1, double y1, double x2, double y2);
    void NewPage();
    void EndDoc();
    // Drops the started job without printing (the original's KillDoc).
    void KillDoc();
    // The page being printed, 1 for the first.
    int Page() const;
    bool jobStarted() const { return started_; }
    // Prints an image of a window as a job of its own, one page. The job the host is given
    // holds the window's visible labels, text boxes, buttons and frames as text and
    // outlines at their places; a host that can draws the window itself instead.
    void PrintForm(Form& form);
    // Whether the last job that ended (EndDoc, PrintForm) reached the printer.
    bool LastJobPrinted() const { return lastJobPrinted_; }
    // The jobs of one command, from BeginRun to its EndRun: each is still a job of its own
    // on a printer, while a host that keeps them as files makes one file of them. Runs may
    // nest; the outermost one counts. EndRun says how much of the run reached the printer or
    // its file; the host has told the user why whatever did not. (PrintRun brackets a
    // command's jobs.)
    void BeginRun();
    RunPrinted EndRun();

private:
    void start();
    // A new job, laid out on the page the printer has now.
    PrintJob newJob() const;
    const PrinterPage& nextPage() const;
    App* app_;
    bool started_ = false;
    bool lastJobPrinted_ = true;
    int runs_ = 0;
    // The jobs the outermost run has ended, and how many of them the host took.
    int runJobs_ = 0, runJobsTaken_ = 0;
    void jobEnded(bool printed);
    PrintJob job_;
    // The page asked of the printer for the next job, until that job starts.
    mutable std::optional<PrinterPage> nextPage_;
};

// One command's print run, for as long as it lives, or until End.
class PrintRun {
public:
    explicit PrintRun(Printer& printer) : printer_(printer) { printer_.BeginRun(); }
    ~PrintRun() {
        if (!ended_) printer_.EndRun();
    }
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;
    RunPrinted End() {
        ended_ = true;
        return printer_.EndRun();
    }

private:
    Printer& printer_;
    bool ended_ = false;
};

}  // namespace ui
