#pragma once
// Where the league file's columns reach the program's windows: the roster store's cells, the
// box score's figures that a game adds, the lineup sheet's boxes. The descriptions of the
// tables (league/tables.h) need no window; this is their other half, beside the windows.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/side.h"
#include "league/roster_store.h"
#include "league/tables.h"

class Program;

namespace tables {

// One column of a table and the windows it reaches.
struct Binding {
    const Column* column = nullptr;
    // The roster store's array that holds the column: element k for skater or goalie slot
    // k, element 1 for the team cells of TEAM INFO. (The store keeps ID in lblID and the
    // home store SONG in lblSong.)
    RosterStore::Cells RosterStore::*cells = nullptr;
    // What a game adds to the column, from the box score: the side's own cells (the other
    // side's for the power-play goals against) and, for a player, his box-score row.
    double (*game)(Program& app, Side side, int row) = nullptr;
    // LINES: the lineup sheet's slot box (a lineup::Col) that the column saves; -1 for none.
    int box = -1;
};

// The columns of `table` that reach a window, in the table's order; none for a table that
// is not one of the twelve.
const std::vector<Binding>& Bound(const Table& table);

// A Null in a column that goes into a cell of the store: a cell holds text, not Null.
struct NullValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A row of `table` (as tables::Read gives it) into the store's cells of slot `slot` (1 for
// TEAM INFO): every column the store holds, as its text. Throws NullValue, naming the
// column, when one of them is Null; the store is then unchanged.
void Load(const Table& table, const Row& row, RosterStore& store, int slot);
// The store's cells of slot `slot` as a row of `table`, for CopyRow; a column the store does
// not hold is Null there, so give it a table whose every column the store holds (a pool's).
Row StoreRow(const Table& table, const RosterStore& store, int slot);

}  // namespace tables
