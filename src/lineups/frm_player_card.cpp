/*
 * Lays out the skater card window and fills it for one skater from a shared table of cells. The
 * constructor sets the frame, the blank-card picture and every cell from cells(), and fill()
 * writes one store slot through that same table, so layout and filling always cover the same
 * cells.
 */
#include "lineups/frm_player_card.h"

#include "league/roster_store.h"

const std::vector<FrmPlayerCard::Cell>& FrmPlayerCard::cells() {
    // A function-local static: the table is built on the first call and reused by every card after
    // that.
    static const std::vector<Cell> all = card::Skater<FrmPlayerCard>();
    return all;
}

FrmPlayerCard::FrmPlayerCard(Program& a) : ui::Form(a), app(a) {
    constexpr double kWidth = card::kSkaterWidth, kHeight = card::kHeight;
    SetFrame({.caption = "Player Card-Skater",
              .border = ui::vbFixedSingle,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = kWidth,
              .height = kHeight,
              .back = ui::vbWhite});
    Design(Image1, {.at = {0, 0, kWidth, kHeight}, .picture = app.path("pictures/skatercard.png"), .overlay = true});
    card::Build(*this, cells(), {}, ui::sys::WindowText);
    Design(cmdClose, {.at = {2340, kHeight + 120, 1215, 495}, .caption = "Close", .visible = false});
    cmdClose.Click = [this] { Unload(); };
}

void FrmPlayerCard::fill(RosterStore& store, int s) {
    card::Fill(*this, cells(), store, s, card::TeamRows(store, ui::vbWhite, ui::sys::WindowText));
}
