#include "game/flow/frm_game.h"

#include "shell/remove_close_menu.h"


FrmGame::FrmGame(Program& a) : ui::Form(a), app(a) {
    Caption = "Rinkora";
    BackColor = 0xFFFFCC;

    lblNameAway.addRange(0, 6);
    lblNameHome.addRange(0, 6);
    lblEvenAway.addRange(0, 5);
    lblEvenHome.addRange(0, 5);
    for (ui::Array<ui::Label>* ice : {&lblIceAway, &lblIceHome})
        for (int i = 0; i <= 5; ++i) ice->add(i).Caption = "ICE";
    for (ui::Array<ui::Label>* line4 : {&lblForA, &lblForH}) {
        ui::Label& l = line4->add(4);
        l.Caption = "4";
        l.Visible = false;  // the load step shows it
    }

    mnuOptions.Caption = "Options";
    mnuLines.Caption = "Lines";
    mnu43.Caption = "4 Forwards, 3 Defense";
    mnu33.Caption = "3 Forwards, 3 Defense";
    mnuOvertime.Caption = "Overtime";
    mnuOT.Caption = "OT Period (Full)";
    mnuOT5.Caption = "OT Period (5 mins)";
    mnuSO.Caption = "Shootout";
    mnuNoOT.Caption = "No OT";
    mnuOptInj.Caption = "Injuries";
    mnuSound.Caption = "Sound";
    // Every line and overtime item starts checked; a game that skips the game options
    // plays with this state (No OT decides among the overtime items).
    for (ui::MenuItem* m : {&mnu43, &mnu33, &mnuOT, &mnuOT5, &mnuSO, &mnuNoOT}) m->Checked = true;
}

void FrmGame::Form_Load() {
    // The game is left only through its own menu.
    RemoveCloseMenu(*this);

    lblForA(4).Visible = true;
    lblForH(4).Visible = true;

    // The module variables that belong to one game; all others carry over.
    GameState& s = app.state();
    s.SummaryLineState = 2;
    s.LineOnIce = 0;
    s.AwayForLine = s.AwayDefPair = s.HomeForLine = s.HomeDefPair = 1;
    s.EventTimeTaken = 0;
    s.ReportPrinted = 0;
    s.AwayPPUnit = s.HomePPUnit = s.AwayPKUnit = s.HomePKUnit = 0;
    s.AwayPPCounted = s.HomePPCounted = s.AwaySHCounted = s.HomeSHCounted = 0;
    s.EventRingIndex = 0;
    s.PenaltyPending = 0;
}
