#pragma once
// The deck window, never shown to the user: its boxes hold the read-out of the last deal
// and the period clock, and its buttons are the operations the plays press. cmdFlip2
// deals; cmdFlip deals and takes a clock flip off the period; cmdReset sets the clock up
// for the next period; cmdNew starts a new deck and clock; cmdClose drops the window.
// The cards themselves live in the program's Deck, the rules in deck.h.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmFAC : public ui::Form {
public:
    explicit FrmFAC(Program& app);
    void Form_Load() override;

    // The read-out: the front of the card just dealt...
    ui::TextBox txtNum{this, "txtNum"}, txtPassTo1{this, "txtPassTo1"}, txtAction{this, "txtAction"};
    ui::TextBox txtStrategy1{this, "txtStrategy1"}, txtShots1{this, "txtShots1"};
    ui::TextBox txtRebound1{this, "txtRebound1"}, txtLoosePuck{this, "txtLoosePuck"};
    ui::TextBox txtPenalty{this, "txtPenalty"}, txtPassTo3{this, "txtPassTo3"};
    // ... and the back of the card that was in front before it.
    ui::TextBox txtNum2{this, "txtNum2"}, txtPassTo2{this, "txtPassTo2"}, txtDumpIns{this, "txtDumpIns"};
    ui::TextBox txtStrategy2{this, "txtStrategy2"}, txtShots2{this, "txtShots2"};
    ui::TextBox txtRebound2{this, "txtRebound2"}, txtFaceoff{this, "txtFaceoff"};
    ui::TextBox txtAssists{this, "txtAssists"}, txtMinor{this, "txtMinor"}, txtMajor{this, "txtMajor"};
    ui::TextBox txtBreak{this, "txtBreak"}, txtSO{this, "txtSO"}, txtBreakDef{this, "txtBreakDef"};

    // The period clock: seconds left, the same as m:ss, and the window's count of periods.
    ui::TextBox txtTimer{this, "txtTimer"}, txtClock{this, "txtClock"}, txtPeriod{this, "txtPeriod"};

    // A tally of shots (element 1) and goals (element 2) by period, which nothing uses.
    ui::Array<ui::TextBox> txtAway{this, "txtAway"}, txtHome{this, "txtHome"};
    ui::Array<ui::TextBox> txt1V{this, "txt1V"}, txt2V{this, "txt2V"}, txt3V{this, "txt3V"};
    ui::Array<ui::TextBox> txtOTV{this, "txtOTV"}, txtFV{this, "txtFV"};
    ui::Array<ui::TextBox> txt1H{this, "txt1H"}, txt2H{this, "txt2H"}, txt3H{this, "txt3H"};
    ui::Array<ui::TextBox> txtOTH{this, "txtOTH"}, txtFH{this, "txtFH"};

    ui::CommandButton cmdFlip2{this, "cmdFlip2"}, cmdFlip{this, "cmdFlip"}, cmdReset{this, "cmdReset"};
    ui::CommandButton cmdNew{this, "cmdNew"}, cmdClose{this, "cmdClose"};
    ui::CommandButton cmdAwayShot{this, "cmdAwayShot"}, cmdAwayGoal{this, "cmdAwayGoal"};
    ui::CommandButton cmdHomeShot{this, "cmdHomeShot"}, cmdHomeGoal{this, "cmdHomeGoal"};

    ui::MenuItem mnuFile{this, "mnuFile"};
    ui::MenuItem mnuNewGame{this, "mnuNewGame", &mnuFile};
    ui::MenuItem mnuExit{this, "mnuExit", &mnuFile};

    // What each box holds (design captions only).
    ui::Array<ui::Label> lblBox{this, "lblBox"};

    // The deck's operations.
    void ReadFACs();
    void Shuffle();
    void pickFirstFAC();
    void pickFAC();
    // The milestone check after a clock flip: at "0:00" the period is over.
    void modeChangeLines();

private:
    void cmdFlip2_Click();
    void cmdFlip_Click();
    void cmdReset_Click();
    void cmdNew_Click();
    void mnuNewGame_Click();
    // A deal, as both flip buttons make it; false when there was no card to deal.
    bool deal();
    // The read-out of the deck into the 22 boxes.
    void showReadOut();
    // The read failure, as the load showed it; repeated by a deal on a deck with no cards.
    void reportReadFailure();
    void tally(int element, bool home);

    Program& app;
};
