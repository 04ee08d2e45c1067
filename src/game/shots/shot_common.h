#pragma once
// What the shot and the breakaway share.
#include <string>

#include "app/program.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/play_handler.h"

namespace shots {

// A shot's shape without the strategy check at its end: the shot marks line 3 itself,
// from the card's lines, before a penalty shot's goal ranges replace them; the breakaway
// marks nothing.
inline constexpr play::Shape kShotReadOut{.name = play::kShot.name, .sound = play::kShot.sound};

// A shot by the skater at a board position: his team's name, the play's text (": WIDE
// SHOT ") and his name make the log line. False for a vacant position: nobody there shoots.
inline bool ShotBy(Program& app, Side side, int position, const std::string& text, play::Play& p) {
    FrmGame::SideCells own = app.frmGame().side(side);
    p.side = side;
    p.player = own.lblName(position).Caption;
    p.eventText = own.lblTeamName(1).Caption + text + p.player;
    return !p.player.empty();
}

// Instruction line 1 of a shot: the new card's result.
inline std::string ShotResultLine(FrmFAC& fac) { return "SHOT         " + fac.txtShots1.Text; }

}  // namespace shots
