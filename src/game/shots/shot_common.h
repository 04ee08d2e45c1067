#pragma once
// What the shot and the breakaway share.
#include <string>

#include "game/flow/frm_fac.h"
#include "game/flow/play_handler.h"

namespace shots {

// A shot's shape without the strategy check at its end: the shot marks line 3 itself,
// from the card's lines, before a penalty shot's goal ranges replace them; the breakaway
// marks nothing.
inline constexpr play::Shape kShotReadOut{.name = play::kShot.name, .sound = play::kShot.sound};

// Instruction line 1 of a shot: the new card's result.
inline std::string ShotResultLine(FrmFAC& fac) { return "SHOT         " + fac.txtShots1.Text; }

}  // namespace shots
