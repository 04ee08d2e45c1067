#pragma once
// Line changes: who of a team goes on the ice by its "Auto Line" button, by the change-lines
// picture (both teams at once) and by the selectors of its forward lines, defence pairs and
// special-teams units. Every change first brings the box score's power-play count up to
// date, so a penalty called since the last change is credited at the next one.
//
// At equal strength "Auto Line" puts on the line and pair the automatic line draw chose;
// while the strengths differ it puts on the team's power-play or penalty-kill unit,
// alternating unit 1 and unit 2 from press to press. A penalty-kill unit plays without a
// centre. The selectors put one group on by hand (the forwards or the defence pair).
#include "app/side.h"

class Program;

namespace lines {

// cmdALAway / cmdALHome.
void AutoLine(Program& app, Side side);
// The change-lines picture: both teams' "Auto Line", away first, then a random sound.
void ChangeLinesPicture(Program& app);
// The button's tool tip names its team.
void AutoLineTip(Program& app, Side side);

// The side's special-teams unit numbered by its unit cell put on the whole board: the
// power-play unit at all five positions, the penalty-kill unit at four, the centre vacant
// (the game screen's modeAutoPPA / modeAutoPPH and modeAutoPKA / modeAutoPKH).
void modeAutoPP(Program& app, Side side);
void modeAutoPK(Program& app, Side side);

enum class Group { Forwards, Defence };
enum class Unit { PowerPlay, PenaltyKill };

// A click on the side's forward line selector n (1..4) or defence pair selector n (1..3).
void PickLine(Program& app, Side side, Group group, int n);
// A click on the side's "PP1"/"PP2" or "PK1"/"PK2" selector of the forwards or the defence.
void PickUnit(Program& app, Side side, Unit unit, Group group, int n);

}  // namespace lines
