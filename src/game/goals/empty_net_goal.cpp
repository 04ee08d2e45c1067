// The empty-net goal: "Empty Net Goal" in the frame of the team that pulled its goalie. It
// counts as a goal for the scorer and his team, but against no goalie's save figures: the
// goalie taken out is charged an empty-net goal instead. The goal line, flagged " (EN)",
// stays open for the assists.
#include "app/program.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "game/flow/play_handler.h"
#include "game/goals/goal_bookkeeping.h"
#include "game/goals/goalies_of_record.h"
#include "game/goals/goals.h"
#include "game/shots/save_accounting.h"

namespace goals {
namespace {

void ChargeEmptyNet(Program& app, Side conceding) {
    const std::string& pulled = app.state().side(conceding).PulledGoalie;
    FrmStats::SideCells box = app.frmStats().side(conceding);
    for (int r = 1; r <= FrmStats::kGoalieRows; ++r)
        if (!pulled.empty() && box.lblNameG(r).Caption == pulled) AddOne(box.lblEN(r));
}

}  // namespace

void EmptyNetGoal(Program& app, Side scoring) {
    // The shot into the empty net still lights its column on the card left in the emptied
    // team's goalie place: the goal answers that shot once, and nothing without one.
    if (!shots::AnswersShot(app, Other(scoring), RK_PICK(lblGoalRate))) return;
    FrmGame& g = app.frmGame();
    GameState& st = app.state();
    const std::string team = g.side(scoring).lblTeamName(1).Caption;
    const std::string scorer = g.lblAction(2).Caption;

    play::Play p;
    p.side = scoring;
    p.player = scorer;
    p.eventText = team + ": EMPTY NET GOAL  " + scorer;
    p.count = [&] {
        g.modeScorePenTime();
        st.SummaryLineState = 0;
        st.AssistTeam = scoring == Side::Away ? 1 : 2;
        CountScorer(app, scoring, scorer, {});
        OpenGoalLine(app, scoring, scorer, {" (EN)", " (EN)<BR>", "       ", "      ", true, "<BR>"});
        CountGoalInPeriod(app, scoring);
        CountPlusMinus(app, scoring, 0, false);
        DisableScorersAssist(app, scoring, scorer);
        RaiseScoreboard(app, scoring);
    };
    p.readCard = [&] { ShowAssistsReadOut(app, "EMPTY NET GOAL"); };
    p.highlight = [&] { AssistHighlight(app, scoring); };
    play::Run(app, play::kEmptyNetGoal, p);

    ChargeEmptyNet(app, Other(scoring));
    NameGoaliesOfRecord(app);
    g.modeOvertimeGoal();
}

}  // namespace goals
