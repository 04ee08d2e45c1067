#include "teamtools/frm_save_db.h"

#include <algorithm>
#include <cerrno>

#include "league/tool_looks.h"
#include "platform/files/files.h"
#include "platform/runtime/basic.h"

namespace {

using looks::kErrorMessage;
using looks::kBold;

std::string Why(const files::FileOutcome& r) {
    if (r.error == EINVAL) return "it is the chosen file itself";
    return r.description;
}

}  // namespace

FrmSaveDB::FrmSaveDB(Program& a) : ToolWindow(a, {.folder = DataFolder::Program}) {
    SetFrame({.caption = "Copy/Rename Database", .border = ui::vbFixedSingle, .width = 4620, .height = 4035});
    ui::Design(Label26, looks::kListHeading, {.at = {240, 120, 4140, 255}, .caption = "Select Data File"});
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

// A copy killed half-way leaves its hidden file in the folder; the next opening clears it.
void FrmSaveDB::onLoad() { files::RemoveCopyLeftovers(app.programFolder()); }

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
        MsgBox("Please choose a different file name!", ui::vbInformation, kErrorMessage);
        refused = true;
    }
    if (name.empty()) {
        MsgBox("Please enter a file name!", ui::vbInformation, kErrorMessage);
        refused = true;
    }
    if (refused) return false;
    // The new file goes into the folder the list shows; a name cannot lead elsewhere.
    if (name.find_first_of("/\\") != std::string::npos) {
        MsgBox("Please enter a file name without \"/\" or \"\\\"!", ui::vbInformation, kErrorMessage);
        return false;
    }
    // A NUL would end the name the file system sees before the name the message shows, and
    // no other control character belongs in a file name either.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; })) {
        MsgBox("Please enter a file name without control characters!", ui::vbInformation, kErrorMessage);
        return false;
    }
    return true;
}

std::optional<FrmSaveDB::HeldFile> FrmSaveDB::holdFile(const std::string& path, const std::string& failure) {
    try {
        // Opening rolls back a save that a crash interrupted; the hold then keeps every other
        // handle from changing the file until the command is done.
        data::Database db = data::Database::Open(path, busyTimeoutMs);
        data::Database::Hold hold = db.HoldUnchanged();
        return HeldFile{std::move(db), std::move(hold)};
    } catch (const data::Error& e) {
        // `failure` names the chosen file; any other is named by the error.
        MsgBox(failure + ": " + (path == TxtSource.Text ? e.description : std::string(e.what())), ui::vbExclamation,
               kErrorMessage);
        return std::nullopt;
    }
}

bool FrmSaveDB::targetFree(std::optional<HeldFile>& target, const std::string& failure) {
    const std::string journal = targetName() + "-journal";
    const std::string to = targetPath();
    if (!files::PathExists(files::Join(app.programFolder(), journal))) return true;
    if (files::PathExists(to)) {
        std::optional<HeldFile> held = holdFile(to, failure);
        if (held) target.emplace(std::move(*held));
        return target.has_value();
    }
    if (data::Database::RemoveJournalWithoutFile(to)) return true;
    MsgBox(journal + ", the journal of an earlier file of that name, lies in the folder: a new file of that name "
                     "would be damaged by it. Please choose a different file name!",
           ui::vbInformation, kErrorMessage);
    return false;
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
    const std::string failure = "File " + TxtSource.Text + " could not be copied to " + targetName();
    // The file replaced stays held until the copy has taken its name: no save into it begins
    // meanwhile.
    std::optional<HeldFile> target;
    if (!targetFree(target, failure)) return false;
    std::optional<HeldFile> held = holdFile(TxtSource.Text, failure);
    if (!held) return false;
    // The bytes are read while the hold lasts. (Closing the copy's own handle on the file
    // drops this process's locks on it, but only once every byte has been read.)
    const files::FileOutcome r = files::CopyFile(TxtSource.Text, to, replace);
    held.reset();
    target.reset();
    if (!r) {
        MsgBox(failure + ": " + Why(r), ui::vbExclamation, kErrorMessage);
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
        MsgBox("Please enter a file name!", ui::vbInformation, kErrorMessage);
        return;
    }
    const std::string failure = lblDataFile.Caption + " could not be renamed " + targetName();
    // A file of the new name is never replaced: the rename itself refuses it, and its journal
    // is left alone.
    std::optional<HeldFile> target;
    if (!files::PathExists(targetPath()) && !targetFree(target, failure)) return;
    std::optional<HeldFile> held = holdFile(TxtSource.Text, failure);
    if (!held) return;
    const files::FileOutcome r = files::RenameFile(TxtSource.Text, targetPath());
    held.reset();
    if (!r) {
        if (r.error == EEXIST)
            MsgBox(targetName() + " already exists. Please choose a different file name!", ui::vbInformation,
                   kErrorMessage);
        else
            MsgBox(failure + ": " + r.description, ui::vbExclamation, kErrorMessage);
        return;
    }
    MsgBox(lblDataFile.Caption + "has been renamed " + targetName(), ui::vbInformation, "Rename File");
    Unload();
}
