#include "lineups/auto_line_sheet.h"

#include "lineups/lineup_sheet.h"
#include "platform/runtime/basic.h"

AutoLineSheet::AutoLineSheet(Program& a, Side side, const std::string& caption) : ui::Form(a), app(a), side_(side) {
    SetFrame({.caption = caption,
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = 2400,
              .height = 7320,
              .back = ui::vbWhite});
    for (int i = 1; i <= lineup::kRows; ++i) {
        ui::Label& l = lblShft8.add(i);
        l.Alignment = ui::vbRightJustify;
        l.BackColor = ui::vbWhite;
        l.ForeColor = ui::sys::WindowText;
        l.Move(120, 120 + 270 * (i - 1), 900, 255);
    }
    cmdClose.Caption = "Close";
    cmdClose.Move(1200, 120, 1095, 375);
    cmdClose.Click = [this] { Unload(); };
}

void AutoLineSheet::Form_Load() {
    LineupSheet& sheet = SheetOf(app, side_);
    for (int i = 1; i <= lineup::kRows; ++i) {
        const std::string& shift = sheet.lblShft(i).Caption;
        lblShft8(i).Caption = shift.empty() ? "0" : rt::CStr(8 * rt::Val(shift));
    }
}

FrmAutoLineA::FrmAutoLineA(Program& a) : AutoLineSheet(a, Side::Away, "Auto Lines Away") {}

FrmAutoLineH::FrmAutoLineH(Program& a) : AutoLineSheet(a, Side::Home, "Auto Lines Home") {}
