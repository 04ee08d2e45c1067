#pragma once
// The scoring and the penalty summary are each one window that keeps its summary twice:
// the plain text it shows and the same in HTML, kept below the visible area. The texts
// only grow during a game; "Close" hides the window and keeps them, "Unload" (pressed by
// the game's reset and exit) drops them. Its File menu saves the summary as text or HTML
// through the report writer and prints it.
#include <string>

#include "app/program.h"
#include "platform/ui/ui.h"

class SummaryWindow : public ui::Form {
public:
    // 2: the heading over the text.
    ui::Array<ui::Label> Label1{this, "Label1"};
    ui::TextBox txtCom{this, "txtCom"};    // the plain text
    ui::TextBox txtCom2{this, "txtCom2"};  // the HTML text
    ui::CommandButton cmdClose{this, "cmdClose"};
    ui::CommandButton cmdUnload{this, "cmdUnload"};  // never shown

    ui::MenuItem mnuFile{this, "mnuFile"};
    ui::MenuItem mnuSave{this, "mnuSave", &mnuFile};          // "Save Summary to Text"
    ui::MenuItem mnuSaveHTML{this, "mnuSaveHTML", &mnuFile};  // "Save Summary to HTML"
    ui::MenuItem mnuPrint{this, "mnuPrint", &mnuFile};        // "Print Summary"

    // Appends a piece to each text: plain as it is, html already marked up.
    void append(const std::string& plain, const std::string& html) {
        txtCom.Text += plain;
        txtCom2.Text += html;
    }

    // Where the part the user never sees begins.
    static constexpr double kHiddenTop = 5640;

protected:
    SummaryWindow(Program& app, const std::string& caption, const std::string& heading);
};

// "Print Summary" of a summary or of the game log, on its plain text. The printer is set
// to portrait first, so a "No" leaves it so too; on "Yes" the user's selection, or the
// whole text when nothing is selected, prints word-wrapped in Times New Roman 10 under the
// page header, with the date and page number on every page. True when it printed.
bool PrintSummaryText(ui::Form& window, const ui::TextBox& text, const std::string& question,
                      const std::string& header);
// The print itself, as a job of its own, on the printer as it is set.
void PrintSummaryJob(ui::App& app, const ui::TextBox& text, const std::string& header);
