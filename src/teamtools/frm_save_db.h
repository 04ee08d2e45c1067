#pragma once
// Copying a data file of the program folder to a new name, or giving it a new name. Opened
// from the main menu, which it hides; closing it, by its Close box or at the end of a
// command, shows the main menu again. It works on whole files, but opens the chosen one
// first: a save that a crash interrupted is rolled back before its bytes are copied or it
// gets another name, and the file is held unchanged meanwhile.
#include <optional>
#include <string>

#include "league/tool_window.h"

class FrmSaveDB : public ToolWindow {
public:
    explicit FrmSaveDB(Program& app);

    ui::Label Label26{this, "Label26"};
    ui::FileListBox filData{this, "filData"};
    ui::Label lblDataFile{this, "lblDataFile"};
    ui::Label LblTarget{this, "LblTarget"};
    ui::TextBox TxtTarget{this, "TxtTarget"};
    ui::CommandButton cmdRename{this, "cmdRename"};
    ui::CommandButton CmdCopy{this, "CmdCopy"};
    ui::TextBox TxtSource{this, "TxtSource"};  // the chosen file's full path; never shown

    // How long a command waits for another program's change to the chosen file to end.
    int busyTimeoutMs = data::Database::kDefaultBusyTimeoutMs;

private:
    void onLoad() override;
    void filData_Click();
    void CmdCopy_Click();
    void cmdRename_Click();
    // The checks of the new name that both commands make; false, after saying why, when
    // the command ends here.
    bool nameChecks();
    bool CheckSourceTarget();
    // False when the copy was refused or failed (said in a message): the window stays open.
    bool CopyDatabase();
    // A file (the chosen one, or one a copy replaces) opened and held unchanged for a
    // command; nothing, after saying why, when it cannot be (another program is changing it,
    // a journal lies beside it, it cannot be read). `failure` begins the message.
    struct HeldFile {
        data::Database db;
        data::Database::Hold hold;
    };
    std::optional<HeldFile> holdFile(const std::string& path, const std::string& failure);
    // Whether the new name may take a file, as far as a journal of that name goes: a save into
    // an earlier file of the name that a crash cut short leaves one. Where that file is still
    // there (a copy onto it), it is held as the chosen one is, in `target`, until it has been
    // replaced: opening it rolls the save back, and the hold removes a journal with no save in
    // it. Where it is gone, a journal with no save in it is removed. False, after saying why,
    // when the journal stays: SQLite would roll it into the new file. `failure` begins the
    // message when the earlier file cannot be held.
    bool targetFree(std::optional<HeldFile>& target, const std::string& failure);
    // The new name with its extension, and where it goes: the folder the list shows.
    std::string targetName() const { return TxtTarget.Text + ".mdb"; }
    std::string targetPath() const;
};
