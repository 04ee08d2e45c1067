#pragma once
// Each play subsystem connects its own handlers to the game screen's labels and buttons,
// once, when the game screen is made. The game screen calls them in this order after its
// own wiring; each lives in its subsystem's folder (wiring.cpp).
class FrmGame;
class Program;

namespace possession {
void Wire(FrmGame& game, Program& app);
}
namespace shots {
void Wire(FrmGame& game, Program& app);
}
namespace goals {
void Wire(FrmGame& game, Program& app);
}
namespace penalties {
void Wire(FrmGame& game, Program& app);
}
namespace lines {
void Wire(FrmGame& game, Program& app);
}
