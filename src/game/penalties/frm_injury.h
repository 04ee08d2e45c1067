#pragma once
// The injury chart, "Injury Chart": how long a hurt player is out. Each showing that loads
// it deals one card of the game's deck without the clock and marks in red the band of the
// card's penalty number (PEN #); the user reads the band's left column when the PEN # is
// less than the player's INJ rating and its right column otherwise. "Generate New PEN #"
// deals again. The chart records nothing.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmInjury : public ui::Form {
public:
    explicit FrmInjury(Program& app);
    void Form_Load() override;

    static constexpr int kBands = 19;

    // The chart's fixed texts: its title, the three column heads and the worked example.
    ui::Label lblTitle{this, "lblTitle"};
    ui::Array<ui::Label> lblHead{this, "lblHead"};
    ui::Label lblExample{this, "lblExample"};
    // The PEN #: the first two characters of the card's penalty field, on red.
    ui::Label lblNumber{this, "lblNumber"};
    // Band k's two numbers ("1-2" .. "37-38").
    ui::Array<ui::Label> lblPenNum{this, "lblPenNum"};
    // Band k's outcomes: element 1 "this game +k", element 2 "No Injury", "Shift" or "Game".
    ui::Array<ui::Label> lblInj1{this, "lblInj1"}, lblInj2{this, "lblInj2"}, lblInj3{this, "lblInj3"},
        lblInj4{this, "lblInj4"}, lblInj5{this, "lblInj5"}, lblInj6{this, "lblInj6"}, lblInj7{this, "lblInj7"},
        lblInj8{this, "lblInj8"}, lblInj9{this, "lblInj9"}, lblInj10{this, "lblInj10"}, lblInj11{this, "lblInj11"},
        lblInj12{this, "lblInj12"}, lblInj13{this, "lblInj13"}, lblInj14{this, "lblInj14"},
        lblInj15{this, "lblInj15"}, lblInj16{this, "lblInj16"}, lblInj17{this, "lblInj17"},
        lblInj18{this, "lblInj18"}, lblInj19{this, "lblInj19"};
    ui::CommandButton cmdNewNum{this, "cmdNewNum"};

    // Band k's outcome labels (k = 1..19).
    ui::Array<ui::Label>& band(int k);
    // The band a PEN # falls in: 1 up to 2, 19 above 36, else the band whose upper
    // number it reaches.
    static int BandOf(double penNumber);

    // Deals a card and marks the band of its PEN #.
    void modeNumber();

private:
    void cmdNewNum_Click();
    Program& app;
};
