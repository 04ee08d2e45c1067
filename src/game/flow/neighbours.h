#pragma once
// What the game flow asks of windows that belong to the subsystems around it: the
// automatic line draw's work sheets, the waiting penalty box, the shootout, the
// end-of-game windows and the special-teams figures of the box score. Each is one call,
// so the game flow reads the same whichever way those windows are kept.
#include <string>

#include "app/side.h"

class Program;

// The next forward line ("1" to "4") the side's automatic line draw has chosen.
std::string NextForwardLine(Program& app, Side side);
// Reset Game: both work sheets are dropped and made again from the lineup sheets, hidden.
void ReloadAutoLineSheets(Program& app);
// Exit: both work sheets are dropped.
void CloseAutoLineSheets(Program& app);

// The waiting penalty box emptied, with the misconduct cells: no penalised player of a game
// waits into the next.
void ClearWaitingPenaltyBox(Program& app);

// The shootout window shown, not modal; it takes what it needs from the game screen.
void ShowShootout(Program& app);

// The end-of-game window gets its caption (its load works out the stars and the goalies
// of record), then the three-stars window is shown.
void ShowEndOfGameWindows(Program& app, const std::string& gameOverCaption);

