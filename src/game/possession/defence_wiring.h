#pragma once
// The game screen's "DEF", "BLK" and "AST" labels of both teams and its "LP TIE" button,
// connected to their plays once, when the game screen is made.
class FrmGame;
class Program;

namespace possession {
void WireDefencePlays(FrmGame& game, Program& app);
}
