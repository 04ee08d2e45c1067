#include "postgame/frm_save_logs.h"

#include <algorithm>

#include "platform/files/files.h"
#include "postgame/report_files.h"

FrmSaveLogs::FrmSaveLogs(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Save Summary",
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = 4680,
              .height = 1560});
    Design(Label1, {.at = {240, 180, 4200, 255}, .caption = "Enter filename to Save"});
    // First in the tab order, so it has the focus when the window opens.
    Design(txtSave, {.at = {240, 480, 4200, 315}, .text = " "});
    // Not the default button: Enter in the name box does not save.
    Design(cmdSave, {.at = {1732, 990, 1215, 375}, .caption = "Save"});
    cmdSave.Click = [this] { cmdSave_Click(); };
}

void FrmSaveLogs::cmdSave_Click() {
    const std::optional<ReportInfo> report = FindReport(app.state().ReportKind);
    if (!report) {
        // No save command names such a kind; say so rather than close without a word.
        MsgBox("There is no report to save.", ui::vbExclamation);
        Unload();
        return;
    }

    // The name stays as typed; what would make no file of its own in the report folder,
    // or leave the folder, is refused and the window stays open for another name.
    const std::string name = txtSave.Text;
    if (name.find_first_not_of(' ') == std::string::npos) {
        MsgBox("Please enter a name for the report.", ui::vbExclamation);
        return;
    }
    if (std::any_of(name.begin(), name.end(), IsBadFileNameChar)) {
        MsgBox("A report's name cannot contain any of these characters:\r\n\\ / : * ? \" < > |", ui::vbExclamation);
        return;
    }

    const std::string folder = files::Join(app.programFolder(), report->folder);
    const std::string file = files::Join(folder, name + report->extension);
    if (files::FileExists(file) &&
        MsgBox(name + report->extension + " already exists in " + folder + "/.\r\nDo you want to replace it?",
               ui::vbYesNo + ui::vbExclamation) != ui::vbYes)
        return;

    // What saves killed half-way left in the folder goes, as a print's leftovers do; a save
    // another copy of the program is making now holds on to its own.
    files::RemoveCopyLeftovers(folder);
    // The text as it stands now, with one line end after it.
    std::string why;
    if (!files::WriteLines(file, {report->text(app)}, &why)) {
        MsgBox("The report could not be saved as " + file + ".\r\n" + why, ui::vbExclamation);
        return;
    }
    MsgBox(std::string(report->confirmation) + folder + "/");
    Unload();
}
