#pragma once
// The game's tests: a program on the headless host with card files of their own, and a
// snapshot of every cell of the game screen to see exactly which cells a procedure changed.
#include <map>
#include <string>
#include <vector>

#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "support/program_fixture.h"

namespace game_test {

// A card file of n records; card i's texts read "c<i>.<Field>" so a text in the wrong box
// shows. after: what follows the last record's line break.
std::string CardFile(int n, const std::string& after = "");
// One record of such a file, with its line break.
std::string CardRecord(int i);

// Fractions that make Shuffle draw exactly these places, in order.
std::vector<double> Draws(const std::vector<int>& places, int deckSize);
// The places 1..n in order, and reversed.
std::vector<int> InOrder(int n);
std::vector<int> Reversed(int n);

// What a highlighting procedure can change of a cell.
struct CellState {
    ui::Color back, fore;
    bool visible, enabled;
    bool operator==(const CellState&) const = default;
};
using Snapshot = std::map<const ui::Control*, CellState>;
Snapshot Take(const ui::Form& form);
// The cells whose state differs between two snapshots.
std::vector<const ui::Control*> Changed(const Snapshot& before, const Snapshot& after);
std::string Names(const std::vector<const ui::Control*>& cells);

class GameTest : public testing_support::ProgramTest {
protected:
    // Writes the program folder's card file.
    void writeCards(const std::string& text) { folder_.write("FAC_Data.txt", text); }
    // The deck window loaded on a card file of n records, shuffled in the order given.
    FrmFAC& deckWindow(int n, const std::vector<int>& order);
    FrmGame& game() { return app().frmGame(); }
};

}  // namespace game_test
