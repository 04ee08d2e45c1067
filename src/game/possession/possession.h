#pragma once
// The possession plays of the game screen, one procedure for both teams each: the
// clicked label's side and its board position (0 the extra skater, 1 LW .. 5 RW).
#include "app/side.h"

class Program;

namespace possession {

// PASS: the passer's team keeps the puck; the new card names the receiver.
void Pass(Program& app, Side side, int position);
// ICE: the puck goes to the other team, which reads the new card as its pass.
void Icing(Program& app, Side side, int position);
// LP: the player wins the loose puck for his team.
void LoosePuck(Program& app, Side side, int position);
// TAKE: the player takes the puck for his team.
void Takeaway(Program& app, Side side, int position);
// GIVE: the player loses the puck; the back of the card tells whether the other team
// breaks away.
void Giveaway(Program& app, Side side, int position);
// HIT: the card's loose-puck text names who may reach the puck.
void Hit(Program& app, Side side, int position);

}  // namespace possession
