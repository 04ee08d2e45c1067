#pragma once
// The report writer, "Save Summary": the one window every report file is saved through.
// A save command sets ReportKind, puts a default name into the name box and shows the
// window beside the others; "Save" writes the text of that kind as it stands at that
// moment into "GameLogs" or "HTML" in the program folder, confirms and closes. "Save" is
// the only way out of the window: left open, it serves the next save command.
#include <string>

#include "app/program.h"
#include "platform/ui/ui.h"

class FrmSaveLogs : public ui::Form {
public:
    explicit FrmSaveLogs(Program& app);

    ui::Label Label1{this, "Label1"};
    ui::TextBox txtSave{this, "txtSave"};  // the file's name, without folder or extension
    ui::CommandButton cmdSave{this, "cmdSave"};

    void cmdSave_Click();

    // The report a league tool handed over with its save request (OpenReportWriter);
    // kept until the next request, whatever becomes of the tool.
    std::string preparedText;

private:
    Program& app;
};
