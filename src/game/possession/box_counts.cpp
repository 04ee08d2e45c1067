/*
 * Adds one to a box-score column for a play.
 */
#include "game/possession/box_counts.h"

#include "app/program.h"
#include "game/flow/cell_count.h"

namespace possession {

void CountPlay(Program& app, Side side, const std::string& player, const BoxColumn& column) {
    FrmStats::SideCells t = app.frmStats().side(side);
    // The row search stops at the first match. The strength cells still gain when the name is
    // empty or matches no row.
    if (!player.empty())
        for (int r = 1; r <= FrmStats::kSkaterRows; ++r)
            if (t.lblName(r).Caption == player) {
                AddOne(column.rows(t)(r));
                break;
            }
    const GameState::SideState units = app.state().side(side);
    if (units.onPowerPlay()) AddOne(column.powerPlay(t)(1));
    if (units.shortHanded()) AddOne(column.shortHanded(t)(1));
}

}  // namespace possession
