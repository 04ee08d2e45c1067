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

}  // namespace
