#pragma once
// An auto-line work sheet: the never-shown sheet of a team's automatic line draw. Its load
// writes each lineup row's shift allotment, eight times the player's shift rating, which
// the draw spends flip by flip; closing it unloads it, so its next use starts afresh. The
// away sheet (frmAutoLineA) belongs to frmLineupA, the home sheet (frmAutoLineH) to
// frmLineupH; the twins are written once here.
#include <string>

#include "app/program.h"
#include "app/side.h"
#include "platform/ui/ui.h"

class AutoLineSheet : public ui::Form {
public:
    void Form_Load() override;

    Side side() const { return side_; }

    // The shift allotment of lineup rows 1..24, as decimal text ("0" for an empty row).
    ui::Array<ui::Label> lblShft8{this, "lblShft8"};
    ui::CommandButton cmdClose{this, "cmdClose"};

protected:
    AutoLineSheet(Program& app, Side side, const std::string& caption);
    Program& app;

private:
    Side side_;
};

class FrmAutoLineA : public AutoLineSheet {
public:
    explicit FrmAutoLineA(Program& app);
};

class FrmAutoLineH : public AutoLineSheet {
public:
    explicit FrmAutoLineH(Program& app);
};
