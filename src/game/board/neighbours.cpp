/*
 * Returns what game.boardNeighbours points at, or one shared default Neighbours while it is null.
 */
#include "game/board/neighbours.h"

#include "game/flow/frm_game.h"

namespace board {

Neighbours& NeighboursOf(FrmGame& game) {
    static Neighbours none;
    return game.boardNeighbours ? *game.boardNeighbours : none;
}

}  // namespace board
