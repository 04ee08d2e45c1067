#include "teamtools/frm_save_db.h"

#include <cerrno>

#include "platform/files/files.h"
#include "platform/runtime/basic.h"

namespace {

constexpr const char* kErrorTitle = "Error Message";
const ui::Font kBold{.Bold = true};

std::string Why(const files::FileOutcome& r) {
    if (r.error == EINVAL) return "it is the chosen file itself";
    return r.description;
}

}  // namespace

FrmSaveDB::FrmSaveDB(Program& a) : ToolWindow(a, {.folder = DataFolder::Program}) {
    SetFrame({.caption = "Copy/Rename Database", .border = ui::vbFixedSingle, .width = 4620, .height = 4035});
    ui::Design(Label26, {.at = {240, 120, 4140, 255},
                         .caption = "Select Data File",
                         .font = kBold,
                         .back = 0xC0C0C0,
                         .fore = 0xC00000});
    listFolder(filData);
    ui::Design(filData, {.at = {240, 375, 4140, 1860}});
    ui::Design(lblDataFile, {.at = {240, 2355, 4140, 255}, .font = kBold, .fore = ui::vbRed});
    ui::Design(LblTarget, {.at = {240, 2730, 4140, 255}, .caption = "Enter New Filename (ie: NHL_74-75)"});
    ui::Design(TxtTarget, {.at = {240, 2985, 4140, 315}, .enabled = false});
    ui::Design(cmdRename, {.at = {240, 3480, 1980, 435}, .caption = "&Rename File"});
    ui::Design(CmdCopy, {.at = {2400, 3480, 1980, 435}, .caption = "&Copy New"});
    ui::Design(TxtSource, {.visible = false});

    filData.Click = [this] { filData_Click(); };
    cmdRename.Click = [this] { cmdRename_Click(); };
    CmdCopy.Click = [this] { CmdCopy_Click(); };
}

std::string FrmSaveDB::targetPath() const { return files::Join(app.programFolder(), targetName()); }

void FrmSaveDB::filData_Click() {
    const std::string name = filData.FileName();
    if (name.empty()) return;
    TxtSource.Text = files::Join(app.programFolder(), name);
    lblDataFile.Caption = name;
    TxtTarget.Enabled = true;
}

bool FrmSaveDB::nameChecks() {
    const std::string& name = TxtTarget.Text;
    bool refused = false;
    // Both tests are made, so an empty name beside a file named ".mdb" gets both messages.
    if (name + ".mdb" == filData.FileName()) {
        MsgBox("Please choose a different file name!", ui::vbInformation, kErrorTitle);
        refused = true;
    }
    if (name.empty()) {
        MsgBox("Please enter a file name!", ui::vbInformation, kErrorTitle);
        refused = true;
    }
    if (refused) return false;
    // The new file goes into the folder the list shows; a name cannot lead elsewhere.
    if (name.find_first_of("/\\") != std::string::npos) {
        MsgBox("Please enter a file name without \"/\" or \"\\\"!", ui::vbInformation, kErrorTitle);
        return false;
    }
    return true;
}

bool FrmSaveDB::CheckSourceTarget() {
    if (rt::Trim(TxtSource.Text).empty()) {
        MsgBox("Source has not been defined? ", ui::vbCritical, "First Select Source File");
        return false;
    }
    if (rt::Trim(TxtTarget.Text).empty()) {
        MsgBox("Target has not been defined? ", ui::vbCritical, "First Select Source File");
        return false;
    }
    return true;
}

bool FrmSaveDB::CopyDatabase() {
    const std::string to = targetPath();
    bool replace = false;
    if (files::PathExists(to)) {
        if (MsgBox(targetName() + " already exists. Do you want to replace it?", ui::vbYesNo | ui::vbQuestion) !=
            ui::vbYes)
            return false;
        replace = true;
    }
    const files::FileOutcome r = files::CopyFile(TxtSource.Text, to, replace);
    if (!r) {
        MsgBox("File " + TxtSource.Text + " could not be copied to " + targetName() + ": " + Why(r), ui::vbExclamation,
               kErrorTitle);
        return false;
    }
    MsgBox("File " + TxtSource.Text + " Copied to " + targetName(), ui::vbInformation);
    return true;
}

void FrmSaveDB::CmdCopy_Click() {
    if (MsgBox("Are you sure you want to make a copy of the database?", ui::vbYesNo) != ui::vbYes) return;
    if (!nameChecks()) return;
    // A name of blanks is refused here and the window closes; a copy refused or failed
    // leaves it open, with its entries, for another name.
    if (CheckSourceTarget() && !CopyDatabase()) return;
    Unload();
}

void FrmSaveDB::cmdRename_Click() {
    if (MsgBox("Are you sure you want to rename the database?", ui::vbYesNo) != ui::vbYes) return;
    if (!nameChecks()) return;
    // Blanks alone would name the file "   .mdb".
    if (rt::Trim(TxtTarget.Text).empty()) {
        MsgBox("Please enter a file name!", ui::vbInformation, kErrorTitle);
        return;
    }
    const files::FileOutcome r = files::RenameFile(TxtSource.Text, targetPath());
    if (!r) {
        if (r.error == EEXIST)
            MsgBox(targetName() + " already exists. Please choose a different file name!", ui::vbInformation,
                   kErrorTitle);
        else
            MsgBox(lblDataFile.Caption + " could not be renamed " + targetName() + ": " + r.description,
                   ui::vbExclamation, kErrorTitle);
        return;
    }
    MsgBox(lblDataFile.Caption + "has been renamed " + targetName(), ui::vbInformation, "Rename File");
    Unload();
}
