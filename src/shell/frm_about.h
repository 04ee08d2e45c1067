#pragma once
// The About box: name, version, description and the maker's web link; plays one of two
// sounds each time it opens. The main menu stays usable beside it.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmAbout : public ui::Form {
public:
    explicit FrmAbout(Program& app);

    ui::PictureBox picIcon{this, "picIcon"};
    ui::Label lblTitle{this, "lblTitle"};
    ui::Label lblVersion{this, "lblVersion"};
    ui::Label lblDescription{this, "lblDescription"};
    ui::Label lblWeb{this, "lblWeb"};
    ui::Array<ui::Line> Line1{this, "Line1"};
    ui::Image Image1{this, "Image1"};
    ui::CommandButton cmdOK{this, "cmdOK"};
    // Looked up the system-information program in a registry this platform does not
    // have; it stays invisible and nothing shows it.
    ui::CommandButton cmdSysInfo{this, "cmdSysInfo"};

    void Form_Load() override;

private:
    Program& app;
};
