/*
 * Builds the goalie rating card window from the shared card description and fills it from one
 * goalie slot of a roster store. The cell list is made once and kept in a static, so the
 * constructor's Build and fill walk the same cells in the same order.
 */
#include "lineups/frm_goalie_card.h"

#include "league/roster_store.h"

const std::vector<FrmGoalieCard::Cell>& FrmGoalieCard::cells() {
    static const std::vector<Cell> all = card::Goalie<FrmGoalieCard>();
    return all;
}

FrmGoalieCard::FrmGoalieCard(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Player Card-Goalie",
              .border = ui::vbFixedSingle,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = card::kGoalieWidth,
              .height = card::kHeight,
              .back = ui::vbWhite});
    // The picture of the blank card is an overlay, and the cells placed after it are drawn over
    // it.
    Design(Image1, {.at = {0, 0, 5850, 5280}, .picture = app.path("pictures/goaliecard.png"), .overlay = true});
    card::Build(*this, cells(), {}, ui::sys::WindowText);
    Design(cmdClose, {.at = {2400, 5400, 1215, 495}, .caption = "Close", .visible = false});
    cmdClose.Click = [this] { Unload(); };
}

void FrmGoalieCard::fill(RosterStore& store, int g) {
    // The header rows take the store's team colours, or white and the system text colour where a
    // colour is missing.
    card::Fill(*this, cells(), store, g, card::TeamRows(store, ui::vbWhite, ui::sys::WindowText));
}
