#include "game/flow/summary_window.h"

#include "services/printer_orientation.h"
#include "services/word_wrap.h"

SummaryWindow::SummaryWindow(Program& app, const std::string& caption, const std::string& heading) : ui::Form(app) {
    SetFrame({.caption = caption,
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = 7560,
              .height = 5520,
              .back = ui::vbWhite});

    ui::Label& title = Label1.add(2);
    title.Caption = heading;
    title.Font.Size = 9.75;
    title.Font.Bold = true;
    title.Alignment = ui::vbCenter;
    title.BackColor = ui::vbWhite;
    title.Move(120, 120, 7320, 285);

    // The summaries line their columns up with blanks, so they read best in an even font.
    for (ui::TextBox* t : {&txtCom, &txtCom2}) {
        t->MultiLine = true;
        t->ScrollBars = 2;
        t->Locked = true;
        t->BackColor = ui::vbWhite;
        t->ForeColor = ui::sys::WindowText;
        t->Font.Name = "Courier New";
        t->Font.Size = 9;
    }
    txtCom.Move(120, 480, 7320, 4440);
    txtCom2.Move(120, kHiddenTop, 7320, 1215);
    txtCom2.Visible = false;  // the HTML copy is only saved, never read on the screen

    cmdClose.Caption = "Close";
    cmdClose.Move(3172, 5040, 1215, 375);
    cmdClose.Click = [this] { Hide(); };
    cmdUnload.Caption = "Unload";
    cmdUnload.Visible = false;
    cmdUnload.Move(4560, 5040, 1215, 375);
    cmdUnload.Click = [this] { Unload(); };

    mnuFile.Caption = "File";
    mnuSave.Caption = "Save Summary to Text";
    mnuSaveHTML.Caption = "Save Summary to HTML";
    mnuPrint.Caption = "Print Summary";
}

bool PrintSummaryText(ui::Form& window, const ui::TextBox& text, const std::string& question,
                      const std::string& header) {
    SetPrinterPortrait(window);
    if (window.MsgBox(question, ui::vbYesNo + ui::vbQuestion) != ui::vbYes) return false;
    ui::Printer& printer = window.app().printer();
    // A blank opens the job, so the font is the job's.
    printer.Print(" ", false);
    printer.Font.Name = "Times New Roman";
    printer.Font.Size = 10;
    CWordWrap wrap(window.app());
    wrap.HeaderText = header;
    const std::string selected = text.SelText();
    wrap.PrintText(selected.empty() ? text.Text.get() : selected);
    return true;
}
