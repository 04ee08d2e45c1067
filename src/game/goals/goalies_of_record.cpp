/*
 * Names the goalies of record from the board's two goal counts. A level score clears the winner
 * and loser and makes each team's credited goalie its tie goalie; otherwise the leading team's
 * credited goalie wins, the other's loses and both tie names are cleared. The shootout and reset
 * helpers overwrite the same four names.
 */
#include "game/goals/goalies_of_record.h"

#include "app/program.h"
#include "game/board/board.h"
#include "game/flow/frm_game.h"
#include "platform/runtime/basic.h"

namespace goals {

std::string CreditedGoalie(Program& app, Side s) {
    const std::string& inNet = app.frmGame().side(s).lblName(6).Caption;
    // The board shows the pull-the-goalie caption while the net is empty; the goalie stored as
    // pulled then stands for the team.
    if (inNet != board::kPullTheGoalie) return inNet;
    return app.state().side(s).PulledGoalie;
}

void NameGoaliesOfRecord(Program& app) {
    FrmGame& g = app.frmGame();
    GameState& st = app.state();
    const double away = rt::Val(g.lblGAway(1).Caption), home = rt::Val(g.lblGHome(1).Caption);
    if (away == home) {
        st.WinningGoalie = st.LosingGoalie = "";
        for (Side s : {Side::Away, Side::Home}) st.side(s).TieGoalie = CreditedGoalie(app, s);
        return;
    }
    // The scores are read as numbers, so a caption of 10 beats 9 rather than comparing as text.
    const Side leader = away > home ? Side::Away : Side::Home;
    st.WinningGoalie = CreditedGoalie(app, leader);
    st.LosingGoalie = CreditedGoalie(app, Other(leader));
    st.AwayTieGoalie = st.HomeTieGoalie = "";
}

void NameShootoutWinner(Program& app, const std::string& goalie) {
    GameState& st = app.state();
    st.WinningGoalie = goalie;
    st.LosingGoalie = st.AwayTieGoalie = st.HomeTieGoalie = "";
}

void ClearGoaliesOfRecord(Program& app) {
    GameState& st = app.state();
    st.WinningGoalie = st.LosingGoalie = st.AwayTieGoalie = st.HomeTieGoalie = "";
}

}  // namespace goals
