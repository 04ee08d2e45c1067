#pragma once
// The ring of the last ten plays in the game log window: each play goes into the box after
// the one written last, box 1 again after box 10, and only the newest box reads red.
#include <string>

class FrmEventSum;

inline constexpr int kEventRingBoxes = 10;

// The box after last (0 before the first play of a game): 1..10.
int NextEventRingBox(int last);

// Writes text into box and makes it the one red box of the ring.
void WriteEventRing(FrmEventSum& log, int box, const std::string& text);
