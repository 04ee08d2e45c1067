/*
 * Builds the game log window's controls once, at construction: three bold captions, the ten locked
 * boxes of the recent-play ring, the locked multi-line full log, two buttons and a File menu. The
 * form writes no play text itself; other code fills txtSum and txtCom, and the ring boxes start in
 * the button-text colour that WriteEventRing restores before it reddens the newest box.
 */
#include "game/flow/frm_event_sum.h"

#include "game/flow/event_ring.h"
#include "game/flow/summary_window.h"
#include "postgame/report_files.h"

FrmEventSum::FrmEventSum(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Recent Event Summary",
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = 9000,
              .height = 7800,
              .back = ui::vbWhite});

    // One fixed caption's text, left edge, top, width and colour; all three share the height 255.
    struct Fixed {
        const char* text;
        double left, top, width;
        ui::Color fore;
    };
    const Fixed captions[] = {
        {"LAST 10 EVENTS ", 120, 120, 1590, ui::sys::WindowText},
        {" (CURRENT EVENT IN RED)", 1710, 120, 2880, ui::vbRed},
        {"FULL SUMMARY", 120, 3480, 2880, ui::sys::WindowText},
    };
    for (int i = 0; i < 3; ++i)
        Design(Label1.add(i), {.at = {captions[i].left, captions[i].top, captions[i].width, 255},
                               .caption = captions[i].text,
                               .font = ui::Font{.Bold = true},
                               .back = ui::vbWhite,
                               .fore = captions[i].fore});

    // Box i's top is 420 + 300 * (i - 1), so box 10 sits at 3120, above the full log's caption at
    // 3480. The boxes are locked, so the user cannot type into the ring.
    for (int i = 1; i <= kEventRingBoxes; ++i)
        Design(txtSum.add(i), {.at = {120, 420 + 300.0 * (i - 1), 8760, 285},
                               .back = ui::vbWhite,
                               .fore = ui::sys::ButtonText,
                               .locked = true});

    Design(txtCom, {.at = {120, 3780, 8760, 3390},
                    .back = ui::vbWhite,
                    .fore = ui::sys::WindowText,
                    .multiLine = true,
                    .locked = true,
                    .scrollBars = 2});

    Design(cmdClose, {.at = {3892, 7290, 1215, 375}, .caption = "Close"});
    // Close only hides, so txtCom keeps the log for the next time the window shows.
    cmdClose.Click = [this] { Hide(); };
    // Unload is never visible and is reached only by pressing it from code; it drops the log with
    // the window.
    Design(cmdUnload, {.at = {5280, 7290, 1215, 375}, .caption = "Unload", .visible = false});
    cmdUnload.Click = [this] { Unload(); };

    mnuFile.Caption = "File";
    mnuSave.Caption = "Save Summary";
    mnuPrint.Caption = "Print Summary";
    // Save hands the game log text to the report writer under the game's report name for
    // "Summary"; Print passes txtCom itself, with a confirming question and a print title.
    mnuSave.Click = [this] { OpenReportWriter(app, Report::GameLogText, GameReportName(app, "Summary")); };
    mnuPrint.Click = [this] { PrintSummaryText(*this, txtCom, "Print Game Log?", "Rinkora-Event Summary"); };
}
