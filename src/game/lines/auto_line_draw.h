#pragma once
// The automatic line draw: at every change of possession each team's work sheet weighs
// the shift time its forward lines and defence pairs have left and draws the line and
// pair to go on next. The draw writes only the team's own sheet.
#include <string>

#include "app/side.h"

class Program;

namespace lines {

// One draw for the side.
void Draw(Program& app, Side side);

// Both teams, away first. Under "3 Forwards, 3 Defense" each team draws again while its
// result is line 4 when `repeat` is set (the plays), a bounded number of times; a 4 still
// standing then (or from a draw that does not repeat) gives way to line 1, or to line 2
// when line 1 is on the ice.
void DrawBoth(Program& app, bool repeat);

// Exit: both work sheets are dropped.
void CloseAutoLineSheets(Program& app);
// Reset Game: both work sheets are dropped and made again from the lineup sheets, hidden.
void ReloadAutoLineSheets(Program& app);

}  // namespace lines
