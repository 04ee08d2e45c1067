#pragma once
// The game log: one line for every play, each period under its header, and the ring of
// the last ten plays with the newest in red. "Close" hides the window and keeps the log,
// "Unload" (pressed by the game's reset and exit) drops it.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmEventSum : public ui::Form {
public:
    explicit FrmEventSum(Program& app);

    // Fixed captions: 0 and 1 over the ring, 2 over the full log.
    ui::Array<ui::Label> Label1{this, "Label1"};
    // The ring of recent plays, boxes 1..10.
    ui::Array<ui::TextBox> txtSum{this, "txtSum"};
    // The full game log.
    ui::TextBox txtCom{this, "txtCom"};
    ui::CommandButton cmdClose{this, "cmdClose"};
    ui::CommandButton cmdUnload{this, "cmdUnload"};  // never shown

    // File: the log saved as text through the report writer, and printed.
    ui::MenuItem mnuFile{this, "mnuFile"};
    ui::MenuItem mnuSave{this, "mnuSave", &mnuFile};
    ui::MenuItem mnuPrint{this, "mnuPrint", &mnuFile};

private:
    Program& app;
};
