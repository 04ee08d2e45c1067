#pragma once
// A game under way for the defensive plays: the sample board, the box score's rows named
// after the players on the ice, and a deck that deals its cards in file order, each card's
// texts "c<i>.<Field>" unless a test gives its own.
#include <map>
#include <string>

#include "../game/periods_fixture.h"
#include "game/flow/frm_stats.h"

namespace defence_test {

// Card number -> field name ("LoosePuck", "DumpIns", "PassTo1", ...) -> text.
using CardTexts = std::map<int, std::map<std::string, std::string>>;

class DefenceTest : public game_test::PeriodsTest {
protected:
    // Period 1 at 20:00, the away team with the puck and the home LD's TAKE lit (the
    // sample board). The deck shows card 1 with card 2's back; the n-th deal shows card
    // n + 2 in front, the card before it behind.
    FrmGame& startWith(const CardTexts& cards = {});

    // The visible cells of both cards lit to be clicked next, by name, sorted; the
    // position headers are left out.
    std::string lit();
    // The LP cells lit, as "A4 H1" (away RD, home LW).
    std::string litLP();
    // Every caption of the box score, to see that nothing was counted.
    std::map<std::string, std::string> boxCaptions();

    FrmStats::SideCells box(Side s) { return app().frmStats().side(s); }
    // The team whose five headers are green.
    bool hasThePuck(Side s);
    int deckNumber() { return std::stoi(app().frmFAC().txtNum.Text); }
};

}  // namespace defence_test
