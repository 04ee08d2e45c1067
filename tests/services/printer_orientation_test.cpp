/*
 * Checks that SetPrinterLandscape and SetPrinterPortrait store a request in PrintOrientation (2
 * for landscape, 1 for portrait), and that each job started after a request uses that orientation
 * and is one-sided. A job that is already open keeps its orientation. When the host reports an
 * empty printer name, only the request is stored.
 */
#include <gtest/gtest.h>

#include "../shell/shell_fixture.h"
#include "services/printer_orientation.h"
#include "shell/frm_about.h"

namespace {

using PrinterOrientation = ShellTest;

// Printing one item and ending the document adds exactly one finished job to the host's record, so
// the checks can index jobs in order.
void printOne(ui::Printer& p) {
    p.Print("x");
    p.EndDoc();
}

TEST_F(PrinterOrientation, EachRequestSetsTheOrientationOfTheJobsThatFollow) {
    FrmAbout& w = app().frmAbout();
    ui::Printer& p = app().printer();
    EXPECT_EQ(p.PrintOrientation, 0);  // each program starts with no request
    // Two-sided is set first so the later checks show that a request turns duplex back to
    // one-sided.
    p.Duplex = 2;
    SetPrinterLandscape(w);
    EXPECT_EQ(p.PrintOrientation, 2);
    printOne(p);
    SetPrinterPortrait(w);
    EXPECT_EQ(p.PrintOrientation, 1);
    printOne(p);
    ASSERT_EQ(host.jobs().size(), 2u);
    EXPECT_EQ(host.jobs()[0].orientation, ui::vbPRORLandscape);
    // A landscape job swaps the page dimensions, so its width is the portrait height.
    EXPECT_EQ(host.jobs()[0].width, ui::Printer::kPortraitHeight);
    EXPECT_EQ(host.jobs()[1].orientation, ui::vbPRORPortrait);
    EXPECT_EQ(p.Duplex, 1);
    EXPECT_EQ(host.jobs()[0].duplex, 1);  // one-sided reaches the job itself

    // A job already started keeps its own; the request holds for the next.
    p.Print("started");
    // The request comes while the job begun just above is still open, so job 2 ends in portrait
    // and only job 3 is landscape.
    SetPrinterLandscape(w);
    p.EndDoc();
    printOne(p);
    EXPECT_EQ(host.jobs()[2].orientation, ui::vbPRORPortrait);
    EXPECT_EQ(host.jobs()[3].orientation, ui::vbPRORLandscape);
}

// Orientation and Duplex keep the values set here, because without a printer the request only
// updates PrintOrientation.
TEST(PrinterOrientationWithoutPrinter, OnlyTheRequestIsRemembered) {
    struct NoPrinter : ui::HeadlessHost {
        std::string printerName() override { return ""; }
    } host;
    ui::App app(host, "RKA");
    ui::Form w(app);
    app.printer().Orientation = ui::vbPRORPortrait;
    app.printer().Duplex = 2;
    SetPrinterLandscape(w);
    EXPECT_EQ(app.printer().PrintOrientation, 2);
    EXPECT_EQ(app.printer().Orientation, ui::vbPRORPortrait);
    EXPECT_EQ(app.printer().Duplex, 2);
    SetPrinterPortrait(w);
    EXPECT_EQ(app.printer().PrintOrientation, 1);
}

}  // namespace
