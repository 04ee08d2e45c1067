// The goal: a click on the GOAL cell of the defending goalie's card. The shooter whose name
// the shot left in the action line scores; one click counts everything a goal counts and
// opens the goal line that the assists and the next faceoff complete. A penalty-shot goal
// takes no assists: the next thing to do is the faceoff.
#include "app/program.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "game/flow/play_handler.h"
#include "game/flow/strength.h"
#include "game/goals/frm_pen.h"
#include "game/goals/goal_bookkeeping.h"
#include "game/goals/goalies_of_record.h"
#include "game/goals/goals.h"
#include "game/shots/save_accounting.h"
#include "platform/runtime/basic.h"

namespace goals {
namespace {

GoalLineText LineFor(Program& app, Side scoring) {
    if (app.state().PenaltyShot != 0) return {" (Penalty Shot)", " (Penalty Shot)<BR>", "-", "-", false, ""};
    // The unit cells should never put a team on the power play and short-handed at once;
    // if they do, the goal gets one line all the same.
    if (app.state().side(scoring).onPowerPlay()) return {" (PP)", " (PP)<BR>", "-", "-", true, ""};
    if (app.state().side(scoring).shortHanded()) return {" (SH)", " (SH)<BR>", "-", "-", true, ""};
    return {"", "<BR>", "-", "-", true, ""};
}

// The conceding goalie's rows: one more goal and shot against, the saves and the save
// percentage again.
void ChargeGoalie(Program& app, Side conceding) {
    const std::string goalie = app.frmGame().side(conceding).lblName(6).Caption;
    FrmStats::SideCells box = app.frmStats().side(conceding);
    for (int r = 1; r <= FrmStats::kGoalieRows; ++r) {
        if (goalie.empty() || box.lblNameG(r).Caption != goalie) continue;
        AddOne(box.lblGa(r));
        AddOne(box.lblSogG(r));
        const double against = rt::Val(box.lblGa(r).Caption), shots = rt::Val(box.lblSogG(r).Caption);
        box.lblSvs(r).Caption = rt::CStr(shots - against);
        if (shots > 0) box.lblSvPer(r).Caption = rt::CStr(rt::RoundQuotient((shots - against) * 100, shots)) + "%";
    }
}

}  // namespace

void Goal(Program& app, Side scoring) {
    const Side conceding = Other(scoring);
    // A goal is the result of the shot pending on this goalie's card, like a save: with no
    // shot, or one already answered, the click counts nothing.
    if (!shots::AnswersShot(app, conceding, RK_PICK(lblGoalRate))) return;
    FrmGame& g = app.frmGame();
    GameState& st = app.state();
    FrmGame::SideCells t = g.side(scoring);
    const std::string team = t.lblTeamName(1).Caption;
    const std::string scorer = g.lblAction(2).Caption;
    const bool penaltyShot = st.PenaltyShot != 0;

    play::Play p;
    p.side = scoring;
    p.player = scorer;
    p.eventText = team + ": GOAL  " + scorer;
    p.count = [&] {
        g.modeScorePenTime();
        st.SummaryLineState = 0;
        FrmPen& pen = app.frmPen();
        pen.announce(team + " Goal!", "Goal - " + scorer, pen.imgGoal);

        CountScorer(app, scoring, scorer, {.specialTeams = true, .hatTrick = true});
        OpenGoalLine(app, scoring, scorer, LineFor(app, scoring));
        CountGoalInPeriod(app, scoring);
        FrmStats::SideCells box = app.frmStats().side(scoring);
        if (app.state().side(scoring).onPowerPlay()) AddOne(box.lblPPSog(1));
        if (app.state().side(scoring).shortHanded()) AddOne(box.lblSHSog(1));

        ChargeGoalie(app, conceding);
        CountPlusMinus(app, scoring, 1, true);

        DisableScorersAssist(app, scoring, scorer);
        if (penaltyShot)
            for (int k = 1; k <= 5; ++k) t.lblAstCredit(k).Enabled = false;
        // Only the scoring team's players assist, and not on a penalty shot.
        st.AssistTeam = penaltyShot ? 0 : (scoring == Side::Away ? 1 : 2);
        RaiseScoreboard(app, scoring);
    };
    p.readCard = [&] { ShowAssistsReadOut(app, "GOAL"); };
    p.highlight = [&] {
        if (!penaltyShot) {
            AssistHighlight(app, scoring);
            return;
        }
        g.lblCom(1).Caption = "FACE OFF";
        g.lblCom(2).Caption = "";
        g.lblCom(3).Caption = "";
    };
    play::Run(app, play::kGoal, p);

    UpdateSpecialTeamsPercentages(app);
    NameGoaliesOfRecord(app);
    g.modeOvertimeGoal();
}

}  // namespace goals
