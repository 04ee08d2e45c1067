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

    using Cells = ui::Array<ui::Label>;

    // The shift allotment of lineup rows 1..24, as decimal text ("0" for an empty row).
    Cells lblShft8{this, "lblShft8"};
    // Per row: the flips played on the ice, the time left at the latest draw.
    Cells lblFacFlip{this, "lblFacFlip"}, lblShftToi{this, "lblShftToi"};
    // Per row the time left while a member of each forward line and pair; (0) the weight.
    Cells lblFor1{this, "lblFor1"}, lblFor2{this, "lblFor2"}, lblFor3{this, "lblFor3"}, lblFor4{this, "lblFor4"};
    Cells lblDef1{this, "lblDef1"}, lblDef2{this, "lblDef2"}, lblDef3{this, "lblDef3"};
    // Weight totals: forwards (6) all, (5)..(2) all but line 1..4; defence (6), (5)..(3).
    Cells lblRemToiF{this, "lblRemToiF"}, lblRemToiD{this, "lblRemToiD"};
    // The forward line and defence pair codes as they stood at the latest draw.
    Cells lblForLine{this, "lblForLine"}, lblDefLine{this, "lblDefLine"};
    // Cumulative bands: row 1 with no line on the ice, row k+1 with line (pair) k on it.
    Cells lblLineF1{this, "lblLineF1"}, lblLineF2{this, "lblLineF2"}, lblLineF3{this, "lblLineF3"};
    Cells lblLineF4{this, "lblLineF4"}, lblLineF5{this, "lblLineF5"};
    Cells lblLineD1{this, "lblLineD1"}, lblLineD2{this, "lblLineD2"}, lblLineD3{this, "lblLineD3"};
    Cells lblLineD4{this, "lblLineD4"};
    // The two numbers drawn (1 forwards, 2 defence), each band row's result, the outcome.
    Cells lblRand{this, "lblRand"}, lblFor{this, "lblFor"}, lblDef{this, "lblDef"};
    Cells lblNextFor{this, "lblNextFor"}, lblNextDef{this, "lblNextDef"};

    // The forward line (1..4) and pair (1..3) sheets' per-row columns, in order.
    Cells& forwardColumn(int line);
    Cells& defenceColumn(int pair);
    // Band rows: forwards 1..5, defence 1..4.
    Cells& forwardRow(int row);
    Cells& defenceRow(int row);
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
