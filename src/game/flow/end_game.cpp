// The end of a game: pressed by the program at the end of a decided third period, a
// tied one without overtime or a five-minute overtime, or chosen from the Game menu.
#include "game/flow/frm_game.h"
#include "game/flow/game_log.h"
#include "postgame/end_of_game.h"

void FrmGame::endGame() {
    const std::string away = lblTeamA(1).Caption, home = lblTeamH(1).Caption;
    // No faceoff follows the game's last goal (an overtime goal, or one on the last play):
    // its line in the scoring summary closes here, with the final running score.
    CloseScoringLine(app, {away, lblGAway(1).Caption, home, lblGHome(1).Caption});
    MsgBox("Game Over", ui::vbOKOnly, away + " vs. " + home);
    Hide();
    WriteFinalScore(app, Scoreline{away, lblGAway(1).Caption, home, lblGHome(1).Caption});
    ShowEndOfGameWindows(app, "Game Over : " + away + " vs. " + home);
}

void FrmGame::mnuEndGame_Click() {
    if (MsgBox("Are you sure you want to end the game?", ui::vbYesNo) != ui::vbYes) return;
    endGame();
}
