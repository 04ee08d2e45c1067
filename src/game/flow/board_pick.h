#pragma once
// A family of label cells named in a table that serves both teams: RK_PICK(lblFO) picks
// the FO ratings out of whichever side's view the table is applied to.
#include "game/flow/frm_game.h"

using BoardPick = ui::Array<ui::Label>& (*)(FrmGame::SideCells&);
#define RK_PICK(family) +[](FrmGame::SideCells& t) -> ui::Array<ui::Label>& { return t.family; }
