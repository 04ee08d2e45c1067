/*
 * Builds the game screen and puts it into its starting state. The constructor lays out the board,
 * then connects the menu, record and board handlers and wires the lines, possession, shots, goals
 * and penalty plays to this form and the program. side() hands out one team's half of the board,
 * which the reset steps use to treat both teams alike. The load step clears the per-game state and
 * resets the scoreboard, selectors, instruction lines and overlays.
 */
#include "game/flow/frm_game.h"

#include "game/flow/board_layout.h"
#include "game/flow/play_wiring.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "services/remove_close_menu.h"

FrmGame::FrmGame(Program& a) : ui::Form(a), app(a) {
    buildBoard();
    connectHandlers();
    wireRecords();
    wireBoard();
    lines::Wire(*this, app);
    possession::Wire(*this, app);
    shots::Wire(*this, app);
    goals::Wire(*this, app);
    penalties::Wire(*this, app);
}

FrmGame::SideCells FrmGame::side(Side s) {
    const bool away = s == Side::Away;
    // Each board_cells.inc entry becomes a choice between the away and home member, in the same
    // order as SideCells' reference fields, since they initialise it by position.
    return {
#define RK_BOARD_CELLS(K, view, a, h, first, last) away ? a : h,
#define RK_BOARD_CELL(K, view, a, h) away ? a : h,
#include "game/flow/board_cells.inc"
#undef RK_BOARD_CELL
#undef RK_BOARD_CELLS
        s, *this};
}

ui::Label& FrmGame::SideCells::header(int position) const {
    const int row = which == Side::Away ? 1 : 2;
    switch (position) {
        case 1: return game.lblLW(row);
        case 2: return game.lblLD(row);
        case 3: return game.lblC(row);
        case 4: return game.lblRD(row);
        case 5: return game.lblRW(row);
    }
    // Anything outside 1..5 throws, including 6, the goalie's card position.
    throw std::out_of_range("no position header " + std::to_string(position));
}

void FrmGame::Form_Load() {
    // The game is left only through its own menu.
    RemoveCloseMenu(*this);

    resetStrategy();
    lblForA(4).Visible = true;
    lblForH(4).Visible = true;

    // The module variables that belong to one game; all others carry over.
    app.state().game() = {};

    resetScoreboard();
    resetSelectors();
    resetInstructionLines();
    placeOverlays();
}

void FrmGame::resetStrategy() {
    for (ui::OptionButton* o : {&optFC2A, &optFC2H, &optMedA, &optMedH}) o->Value = true;
}

void FrmGame::resetScoreboard() {
    for (Side t : {Side::Away, Side::Home}) {
        SideCells c = side(t);
        // Each scoreboard family has only element 1.
        for (ui::Array<ui::Label>* a : {&c.lblG, &c.lblSOG, &c.lblPIM}) (*a)(1).Caption = "0";
    }
    lblPeriod(0).Caption = "1";
    lblTime(0).Caption = "20:00";
}

void FrmGame::resetSelectors() {
    // Line 1 and pair 1 are on the ice; every other selector rests, so that no row shows
    // two current lines.
    for (Side t : {Side::Away, Side::Home}) {
        SideCells c = side(t);
        // PutOnIce rests every selector in the group, then marks only the given one as current.
        boardlayout::PutOnIce(c, boardlayout::ForwardSelectors(), c.lblFor(1));
        boardlayout::PutOnIce(c, boardlayout::DefenceSelectors(), c.lblDefPair(1));
    }
}

void FrmGame::resetInstructionLines() {
    lblCom(1).Caption = "FACE OFF";
    lblCom(2).Caption = "";
    lblCom(3).Caption = "";
}

void FrmGame::placeOverlays() {
    // The overlays wait, hidden, in their places.
    for (int k = 1; k <= 5; ++k) {
        // kPanelLeft is read from 1; the tops are each card top less 10 (20 − 10 = 10, 5620 − 10 =
        // 5610).
        ImgAwaySH(k).Move(kPanelLeft[k], 10);
        ImgHomeSH(k).Move(kPanelLeft[k], 5610);
        ImgAwaySH(k).Visible = false;
        ImgHomeSH(k).Visible = false;
    }
    imgLines.Move(8370, 3840);
    imgLines.Visible = false;
    fraExtraSkaterA.Move(11630, 0);
    fraExtraSkaterH.Move(11630, 5580);
    fraExtraSkaterA.Visible = false;
    fraExtraSkaterH.Visible = false;
}
