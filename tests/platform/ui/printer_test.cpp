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

}  // namespace
