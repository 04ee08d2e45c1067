/*
 * Collects a report's text, lines and boxes into a job of pages, which starts with the first
 * drawing call and goes to the host at EndDoc. The page size is asked of the host once per job and
 * cached until the job starts, turned sideways for landscape. BeginRun and EndRun count nesting,
 * so only the outermost pair tells the host, and they tally how many ended jobs the host took.
 * PrintForm builds a separate one-page sketch and leaves the current job alone.
 */
#include "platform/ui/printer.h"

#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace ui {

Printer::Printer(App& app) : app_(&app) {
    Font.Name = "Arial";
    Font.Size = 10;
}

const PrinterPage& Printer::nextPage() const {
    // Cached so that repeated ScaleWidth and ScaleHeight reads before a job ask the host only
    // once.
    if (!nextPage_) nextPage_ = app_->host().printerPage();
    return *nextPage_;
}

double Printer::ScaleWidth() const {
    if (started_) return job_.width;
    // Landscape swaps the sides: the default 11520 by 15120 page reads as 15120 wide and 11520
    // high.
    return Orientation == vbPRORLandscape ? nextPage().height : nextPage().width;
}

double Printer::ScaleHeight() const {
    if (started_) return job_.height;
    return Orientation == vbPRORLandscape ? nextPage().width : nextPage().height;
}

double Printer::TextWidth(const std::string& text) const { return app_->host().printTextWidth(Font, text); }
double Printer::TextHeight(const std::string&) const { return app_->host().printTextHeight(Font); }
std::string Printer::DeviceName() const { return app_->host().printerName(); }

PrintJob Printer::newJob() const {
    PrintJob job;
    job.orientation = Orientation;
    job.duplex = Duplex;
    job.width = ScaleWidth();
    job.height = ScaleHeight();
    // Every job opens with one empty page, so pages.back() is valid for as long as the job is
    // started.
    job.pages.emplace_back();
    // The job after this one asks the printer again: it may be another by then.
    nextPage_.reset();
    return job;
}

void Printer::start() {
    // Only the first drawing call of a job fixes its size, orientation and duplex; later changes
    // wait for the next job.
    if (started_) return;
    job_ = newJob();
    started_ = true;
}

void Printer::Print(const std::string& text, bool newline) {
    start();
    job_.pages.back().items.push_back({PrintItem::Text, CurrentX, CurrentY, 0, 0, text, Font, ForeColor});
    if (newline) {
        CurrentX = 0;
        // A line end returns to the left edge and moves down one font line; the height does not
        // depend on the text.
        CurrentY += TextHeight(text);
    } else {
        // Without a line end, the next Print continues right after this text on the same line.
        CurrentX += TextWidth(text);
    }
}

void Printer::PrintLine(double x1, double y1, double x2, double y2) {
    start();
    job_.pages.back().items.push_back({PrintItem::Line, x1, y1, x2, y2, "", Font, ForeColor});
}

void Printer::PrintBox(double x1, double y1, double x2, double y2) {
    start();
    job_.pages.back().items.push_back({PrintItem::Box, x1, y1, x2, y2, "", Font, ForeColor});
}

void Printer::NewPage() {
    start();
    job_.pages.emplace_back();
    // NewPage before any drawing starts the job, so that job's first page stays empty.
    CurrentX = CurrentY = 0;
}

void Printer::jobEnded(bool printed) {
    lastJobPrinted_ = printed;
    // Outside a run only LastJobPrinted is kept.
    if (runs_ == 0) return;
    ++runJobs_;
    if (printed) ++runJobsTaken_;
}

void Printer::EndDoc() {
    // EndDoc on a job that never started asks nothing of the host and leaves LastJobPrinted as it
    // was.
    if (started_) jobEnded(app_->host().print(job_));
    started_ = false;
    job_ = PrintJob{};
    CurrentX = CurrentY = 0;
}

// Drops the job without asking the host, so neither the run tallies nor LastJobPrinted change.
void Printer::KillDoc() {
    started_ = false;
    job_ = PrintJob{};
    CurrentX = CurrentY = 0;
}

void Printer::BeginRun() {
    // Only the outermost BeginRun resets the tallies and tells the host; nested ones just count.
    if (runs_++ > 0) return;
    runJobs_ = runJobsTaken_ = 0;
    app_->host().beginPrints();
}

RunPrinted Printer::EndRun() {
    // An unmatched EndRun, or an inner one, reports All without telling the host.
    if (runs_ == 0 || --runs_ > 0) return RunPrinted::All;
    const bool whole = app_->host().endPrints();
    if (whole && runJobsTaken_ == runJobs_) return RunPrinted::All;
    // A host that keeps the run for one file takes every job and fails the file at the end:
    // then nothing of the run was printed. Only jobs that go out each on its own can leave
    // a run printed in part.
    if (runJobsTaken_ == 0 || runJobsTaken_ == runJobs_) return RunPrinted::None;
    // Example: three jobs with one taken gives Part; none taken, or all taken while endPrints
    // fails, gives None.
    return RunPrinted::Part;
}

// Before a job starts, the next page to print is the first.
int Printer::Page() const { return started_ ? static_cast<int>(job_.pages.size()) : 1; }

void Printer::PrintForm(Form& form) {
    // While a report job is started, the sketch takes that job's page size.
    PrintJob job = newJob();
    auto& items = job.pages.back().items;
    for (Control* c : form.controls()) {
        // A control inside a hidden container is hidden too.
        bool shown = c->Visible;
        double x = c->Left, y = c->Top;
        // Positions are relative to the container, so each container's Left and Top are added: a
        // label at 120 inside a frame at 600 lands at 720.
        for (Control* p = c->Container; p && shown; p = p->Container) {
            shown = p->Visible;
            x += p->Left;
            y += p->Top;
        }
        // Timers have no image on the page.
        if (!shown || c->kind() == Kind::Timer) continue;
        std::string text;
        bool box = false;
        switch (c->kind()) {
            case Kind::Label: text = static_cast<Label*>(c)->Caption; break;
            case Kind::TextBox: text = static_cast<TextBox*>(c)->Text; box = true; break;
            case Kind::CommandButton: text = static_cast<CommandButton*>(c)->Caption; box = true; break;
            case Kind::Frame: text = static_cast<Frame*>(c)->Caption; box = true; break;
            case Kind::CheckBox: text = static_cast<CheckBox*>(c)->Caption; break;
            case Kind::OptionButton: text = static_cast<OptionButton*>(c)->Caption; break;
            case Kind::ComboBox: text = static_cast<ComboBox*>(c)->Text; box = true; break;
            default: box = true; break;
        }
        // Outlines use colour 0 and the control's font.
        if (box) items.push_back({PrintItem::Box, x, y, x + c->Width, y + c->Height, "", c->Font, 0});
        // Text sits 30 twips right and 15 down from the control's corner.
        if (!text.empty()) items.push_back({PrintItem::Text, x + 30, y + 15, 0, 0, text, c->Font, 0});
    }
    // job_ and the current position are left untouched, so a started report job can go on; the
    // result counts in a run like an EndDoc.
    jobEnded(app_->host().printForm(form, job));
}

}  // namespace ui
