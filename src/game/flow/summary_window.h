#pragma once
// The scoring and the penalty summary are each one window that keeps its summary twice:
// the plain text it shows and the same in HTML, kept below the visible area. The texts
// only grow during a game; "Close" hides the window and keeps them, "Unload" (pressed by
// the game's reset and exit) drops them.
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
