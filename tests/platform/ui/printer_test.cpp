#include <gtest/gtest.h>

#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"

namespace {

TEST(Printer, RecordsPagesItemsAndOrientationPerJob) {
    ui::HeadlessHost host;
    ui::App app(host, "RKA");
    auto& p = app.printer();
    p.Orientation = ui::vbPRORLandscape;
    EXPECT_EQ(p.ScaleWidth(), ui::Printer::kPortraitHeight);
    p.Font.Size = 10;
    p.Print("first", false);
    EXPECT_EQ(p.CurrentX, 500);
    p.Print(" rest");
    EXPECT_EQ(p.CurrentY, 240);
    p.NewPage();
    EXPECT_EQ(p.Page(), 2);
    p.Orientation = ui::vbPRORPortrait;  // applies to the next job, not this one
    p.Print("page two");
    p.EndDoc();
    ASSERT_EQ(host.jobs().size(), 1u);
    const auto& job = host.jobs()[0];
    EXPECT_EQ(job.orientation, ui::vbPRORLandscape);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].items[1].x, 500);
    EXPECT_EQ(job.pages[1].items[0].text, "page two");
    p.Print("next");
    p.EndDoc();
    EXPECT_EQ(host.jobs()[1].orientation, ui::vbPRORPortrait);
    p.EndDoc();  // nothing printed: no job
    EXPECT_EQ(host.jobs().size(), 2u);
}

// The printable area is the printer's own: another paper or wider margins move the
// whole layout, a landscape job has the page sideways, and each job asks the printer
// afresh.
TEST(Printer, EachJobTakesThePageOfThePrinterItGoesTo) {
    struct CountingHost : ui::HeadlessHost {
        int asked = 0;
        ui::PrinterPage printerPage() override {
            ++asked;
            return HeadlessHost::printerPage();
        }
    } host;
    ui::App app(host, "RKA");
    auto& p = app.printer();
    host.pageArea = {11185, 16118};  // A4 less a quarter inch
    p.Print("a4");
    p.EndDoc();
    host.pageArea = {9360, 12960};  // Letter less an inch
    p.Orientation = ui::vbPRORLandscape;
    p.Duplex = 3;
    EXPECT_EQ(p.ScaleWidth(), 12960);
    EXPECT_EQ(p.ScaleHeight(), 9360);
    p.Print("wide");
    host.pageArea = {1, 1};  // a job once started keeps its page
    EXPECT_EQ(p.ScaleHeight(), 9360);
    p.EndDoc();
    host.pageArea = {9360, 12960};
    ui::Form f(app);
    p.Orientation = ui::vbPRORPortrait;
    p.Duplex = 1;
    p.PrintForm(f);

    ASSERT_EQ(host.jobs().size(), 3u);
    const auto& a4 = host.jobs()[0];
    EXPECT_EQ(a4.width, 11185);
    EXPECT_EQ(a4.height, 16118);
    const auto& wide = host.jobs()[1];
    EXPECT_EQ(wide.orientation, ui::vbPRORLandscape);
    EXPECT_EQ(wide.duplex, 3);
    EXPECT_EQ(wide.width, 12960);
    EXPECT_EQ(wide.height, 9360);
    const auto& form = host.jobs()[2];
    EXPECT_EQ(form.width, 9360);
    EXPECT_EQ(form.height, 12960);
    EXPECT_EQ(form.duplex, 1);
    // Once per job, whatever the measuring before and in it.
    EXPECT_EQ(host.asked, 3);
}

// What a run reports of its jobs: on a printer each job goes out on its own, so a run can
// print in part; into one file every job is taken and the file saved or not, all or none.
TEST(Printer, ARunSaysWhetherAllPartOrNoneOfItsJobsWerePrinted) {
    struct RunHost : ui::HeadlessHost {
        bool fileSaved = true;
        bool endPrints() override { return fileSaved; }
    };
    struct Case {
        const char* what;
        std::vector<bool> jobs;  // what the host says of each job
        bool runEnds;            // what it says at the end of the run
        ui::RunPrinted result;
    };
    const Case cases[] = {
        {"every job printed", {true, true, true}, true, ui::RunPrinted::All},
        {"a run with no job", {}, true, ui::RunPrinted::All},
        {"the second job failed on the printer", {true, false, true}, false, ui::RunPrinted::Part},
        {"a host that says nothing at the end", {false, true}, true, ui::RunPrinted::Part},
        {"every job failed", {false, false, false}, false, ui::RunPrinted::None},
        {"the run's file was not saved", {true, true, true}, false, ui::RunPrinted::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunHost host;
        ui::App app(host, "RKA");
        auto& p = app.printer();
        size_t job = 0;
        host.printFails = [&](const ui::PrintJob&) { return !c.jobs[job++]; };
        host.fileSaved = c.runEnds;
        ui::PrintRun run(p);
        ui::Form f(app);
        for (size_t k = 0; k < c.jobs.size(); ++k) {
            if (k == 1) {
                // A window's picture is a job too.
                p.PrintForm(f);
                continue;
            }
            ui::PrintRun inner(p);  // a nested run is part of the outer one
            p.Print("page");
            p.EndDoc();
            EXPECT_EQ(inner.End(), ui::RunPrinted::All);
        }
        EXPECT_EQ(run.End(), c.result);
    }
}

}  // namespace
