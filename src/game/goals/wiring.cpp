// The game screen's labels and buttons that this subsystem's plays answer.
#include "game/flow/frm_game.h"
#include "game/flow/play_wiring.h"
#include "game/goals/goals.h"

void goals::Wire(FrmGame& game, Program& app) {
    for (Side s : {Side::Away, Side::Home}) {
        FrmGame::SideCells t = game.side(s);
        // The GOAL cell is on the defending goalie's card; the empty-net button in the
        // frame of the team whose net is empty.
        t.lblGoal.Click = [&app, s](int) { Goal(app, Other(s)); };
        t.cmdEmptyNetGoal.Click = [&app, s] { EmptyNetGoal(app, Other(s)); };
        t.lblAstCredit.Click = [&app, s](int position) { CreditAssist(app, s, position); };
    }
    game.cmdAstMaj.Click = [&app] { AstMaj(app); };
    // Element 1 of each header is the away team's, 2 the home team's.
    ui::Array<ui::Label>* headers[] = {&game.lblLW, &game.lblLD, &game.lblC, &game.lblRD, &game.lblRW};
    for (int position = 1; position <= 5; ++position)
        headers[position - 1]->Click = [&app, position](int row) {
            MarkDelayedPenalty(app, row == 1 ? Side::Away : Side::Home, position);
        };
}
