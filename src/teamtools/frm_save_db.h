#pragma once
// Copying a data file of the program folder to a new name, or giving it a new name. Opened
// from the main menu, which it hides; closing it, by its Close box or at the end of a
// command, shows the main menu again. It opens no data file: it works on whole files.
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

private:
    void filData_Click();
    void CmdCopy_Click();
    void cmdRename_Click();
    // The checks of the new name that both commands make; false, after saying why, when
    // the command ends here.
    bool nameChecks();
    bool CheckSourceTarget();
    // False when the copy was refused or failed (said in a message): the window stays open.
    bool CopyDatabase();
    // The new name with its extension, and where it goes: the folder the list shows.
    std::string targetName() const { return TxtTarget.Text + ".mdb"; }
    std::string targetPath() const;
};
