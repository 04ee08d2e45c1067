#include "game/possession/box_counts.h"

#include "app/program.h"
#include "game/flow/cell_count.h"

namespace possession {

void CountPlay(Program& app, Side side, const std::string& player, const BoxColumn& column) {
    FrmStats::SideCells t = app.frmStats().side(side);
    if (!player.empty())
        for (int r = 1; r <= FrmStats::kSkaterRows; ++r)
            if (t.lblName(r).Caption == player) {
                AddOne(column.rows(t)(r));
                break;
            }
    const GameState& st = app.state();
    const bool away = side == Side::Away;
    if ((away ? st.AwayPPUnit : st.HomePPUnit) > 0) AddOne(column.powerPlay(t)(1));
    if ((away ? st.AwayPKUnit : st.HomePKUnit) > 0) AddOne(column.shortHanded(t)(1));
}

}  // namespace possession
