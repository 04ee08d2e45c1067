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
    for (int i = 0; i < 3; ++i) {
        ui::Label& l = Label1.add(i);
        l.Caption = captions[i].text;
        l.Font.Bold = true;
        l.BackColor = ui::vbWhite;
        l.ForeColor = captions[i].fore;
        l.Move(captions[i].left, captions[i].top, captions[i].width, 255);
    }

    for (int i = 1; i <= kEventRingBoxes; ++i) {
        ui::TextBox& t = txtSum.add(i);
        t.Locked = true;
        t.BackColor = ui::vbWhite;
        t.ForeColor = ui::sys::ButtonText;
        t.Move(120, 420 + 300 * (i - 1), 8760, 285);
    }

    txtCom.MultiLine = true;
    txtCom.ScrollBars = 2;
    txtCom.Locked = true;
    txtCom.BackColor = ui::vbWhite;
    txtCom.ForeColor = ui::sys::WindowText;
    txtCom.Move(120, 3780, 8760, 3390);

    cmdClose.Caption = "Close";
    cmdClose.Move(3892, 7290, 1215, 375);
    cmdClose.Click = [this] { Hide(); };
    cmdUnload.Caption = "Unload";
    cmdUnload.Visible = false;
    cmdUnload.Move(5280, 7290, 1215, 375);
    cmdUnload.Click = [this] { Unload(); };

    mnuFile.Caption = "File";
    mnuSave.Caption = "Save Summary";
    mnuPrint.Caption = "Print Summary";
    mnuSave.Click = [this] { OpenReportWriter(app, Report::GameLogText, GameReportName(app, "Summary")); };
    mnuPrint.Click = [this] { PrintSummaryText(*this, txtCom, "Print Game Log?", "Rinkora-Event Summary"); };
}
