#pragma once
// A game tied after overtime with "Shootout" checked, brought to the shootout the way a
// game gets there: the clock play that reaches "15:00" of overtime. The card file is
// written so that the shootout's SHOTs show the read-outs a test asks for, in order.
//
// The rosters give each cell its own text: away skaters "A. Skater <slot>", home skaters
// "H. Skater <slot>", rated in a scattered handful of slots so the order of the lists
// shows; one away skater has a rating that is not a number.
#include <string>
#include <vector>

#include "game/shootout/frm_shootout.h"
#include "periods_fixture.h"

namespace shootout_test {

// Away list rows 1..5: slots 4 (+9), 9 (+12), 14 (+5), 17 ("abc"), 22 (+7).
// Home list rows 1..4: slots 2 (+7), 5 (+5), 11 (+12), 18 (+9).
// Away goalies listed: "P. Halloran" " 40" (in net), "H. Third" with an "O:" value.
// Home goalies listed: "C. Reserve" " 34", "B. Ostrowski" " 37" (in net).
inline constexpr const char* kAwayInNet = "P. Halloran";
inline constexpr const char* kHomeInNet = "B. Ostrowski";

std::string AwaySkater(int slot);
std::string HomeSkater(int slot);
// Fills both roster stores' skaters and goalies with their SO texts.
void FillRosters(Program& app);

class ShootoutTest : public game_test::PeriodsTest {
protected:
    using Result = FrmShootout::Result;

    // The game at 2-2 (or the score given) in overtime, one clock play before "15:00";
    // that play opens the shootout. readOuts: what the shootout's SHOTs deal, in order.
    FrmShootout& openShootout(const std::vector<std::string>& readOuts, int away = 2, int home = 2);

    FrmShootout& so() { return *app().peek<FrmShootout>(); }
    FrmShootout::SideCells side(Side s) { return so().side(s); }

    // The user's clicks, each through the model's events.
    void chooseGoalie(Side s, int row) { side(s).lblGoalie(row).userClick(); }
    void pick(Side s, int row) { side(s).lblPlayer(row).userClick(); }
    void shot(Side s, int slot) { side(s).cmdShot(slot).userClick(); }
    void result(Side s, int slot, Result r);
    // Both goalies in net chosen (the ones the game screen has in net) and three shooters
    // a side: away rows 1..3, home rows 1..3.
    void setUpFirstSet();
    // The one SHOT button of either side that is enabled, "" for none ("away 2").
    std::string enabledShots();
    std::string soLog() { return so().txtCom.Text; }
};

}  // namespace shootout_test
