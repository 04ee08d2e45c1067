#pragma once
// A game under way with a deck of the test's own cards, dealt in the order given: the
// possession plays clicked as a user clicks them, and what the board then shows.
#include <string>
#include <vector>

#include "game/flow/card_file.h"
#include "game/flow/frm_stats.h"
#include "periods_fixture.h"

namespace possession_test {

// A card whose texts not given read "c<n>.<Field>".
cards::Card Card(int n);

class PossessionTest : public game_test::PeriodsTest {
protected:
    // The game started on a deck of these cards (filled up to 200 with plain ones), dealt
    // in their order: the first deal shows the front of card 3 and the back of card 1,
    // each later deal k the front of card k + 2 and the back of card k + 1. The box score's rows name the players on the board.
    FrmGame& startWith(std::vector<cards::Card> deck);

    // A click as the user makes it, on the label of the side's player at a board position.
    void click(ui::Array<ui::Label>& labels, int position) { labels.Click(position); }

    // The cells lit for the next click (ClickNextColor, shown), by name, sorted; the
    // position headers are left out (see puck()).
    std::string lit();
    // The team whose position headers show it has the puck: "away", "home" or "".
    std::string puck();
    // The game log's last line, without its line break.
    std::string lastLog();
    // The instruction lines, joined by " | ".
    std::string lines();

    FrmStats& box() { return app().frmStats(); }
};

}  // namespace possession_test
