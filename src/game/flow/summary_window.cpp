/*
 * Lays out a summary window with a bold heading, the visible plain-text box, the hidden HTML box,
 * and Close and hidden Unload buttons, and gives the print path its File menu uses.
 * PrintSummaryText asks first and then hands over to PrintSummaryJob, which sets the printer font
 * and passes the text to the word wrapper under the page header.
 */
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

    // Label1 index 2 is the heading, one line across the window above the text box.
    Design(Label1.add(2), {.at = {120, 120, 7320, 285},
                           .caption = heading,
                           .font = ui::Font{.Size = 9.75, .Bold = true},
                           .align = ui::vbCenter,
                           .back = ui::vbWhite});

    // The summaries line their columns up with blanks, so they read best in an even font.
    const ui::ControlDesign summary{.font = ui::Font{.Name = "Courier New", .Size = 9},
                                    .back = ui::vbWhite,
                                    .fore = ui::sys::WindowText,
                                    .multiLine = true,
                                    .locked = true,
                                    .scrollBars = 2};
    // Both text boxes share one design and differ only in place, height and visibility.
    Design(txtCom, summary, {.at = {120, 480, 7320, 4440}});
    // The HTML copy is only saved, never read on the screen.
    Design(txtCom2, summary, {.at = {120, kHiddenTop, 7320, 1215}, .visible = false});

    Design(cmdClose, {.at = {3172, 5040, 1215, 375}, .caption = "Close"});
    cmdClose.Click = [this] { Hide(); };
    Design(cmdUnload, {.at = {4560, 5040, 1215, 375}, .caption = "Unload", .visible = false});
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
    // The job runs on the printer of the window's own app.
    PrintSummaryJob(window.app(), text, header);
    return true;
}

void PrintSummaryJob(ui::App& app, const ui::TextBox& text, const std::string& header) {
    ui::Printer& printer = app.printer();
    // A blank opens the job, so the font is the job's.
    printer.Print(" ", false);
    printer.Font.Name = "Times New Roman";
    printer.Font.Size = 10;
    CWordWrap wrap(app);
    wrap.HeaderText = header;
    // Any selection, however short, wins over the whole text; only an empty selection falls back
    // to Text.
    const std::string selected = text.SelText();
    wrap.PrintText(selected.empty() ? text.Text.get() : selected);
}
