#include "game/flow/game_start.h"

#include "app/program.h"
#include "game/board/board.h"
#include "game/flow/frm_game.h"
#include "game/flow/game_log.h"
#include "game/goals/goalies_of_record.h"
#include "game/lines/auto_line_draw.h"
#include "game/penalties/frm_pen_box.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "lineups/frm_goalie_card.h"
#include "lineups/frm_lineup_h.h"
#include "lineups/frm_player_card.h"
#include "services/play_wav.h"

std::string AnthemFile(const std::string& code) {
    for (const char* known : {"USA", "Can", "gba"})
        if (code == known) return std::string(known) + ".wav";
    return "";
}

// The board starts fresh (no pulled goalie, nobody waiting, no misconducts) and both
// teams' even-strength cards are filled by name from the roster stores.
void RefreshBoardCards(Program& app) {
    board::ResetBoard(app);
    FrmGame& game = app.frmGame();
    game.modeRatingsEvenA();
    game.modeRatingsEvenH();
}

// Away first, then home; each sheet is loaded at its first draw.
void DrawFirstLines(Program& app) { lines::DrawBoth(app, false); }

// A player or goalie card left open from the sheets is closed with its own "Close".
void CloseCardWindows(Program& app) {
    if (FrmPlayerCard* c = app.peek<FrmPlayerCard>()) c->cmdClose.press();
    if (FrmGoalieCard* g = app.peek<FrmGoalieCard>()) g->cmdClose.press();
}

void DropThePuck(Program& app) {
    // The lines and the goalie have passed the sheet's own checks.
    FrmLineupH& sheet = app.frmLineupH();
    sheet.modeStarters();
    ClearWaitingPenaltyBox(app);
    // The sheet stays loaded: the game reads the home lines from it.
    sheet.Hide();

    FrmGame& game = app.frmGame();
    game.lblTeamA(1).Caption = app.frmAway().lblTeamName(1).Caption;
    game.lblTeamH(1).Caption = app.frmHome().lblTeamName(1).Caption;
    const std::string away = game.lblTeamA(1).Caption;
    const std::string home = game.lblTeamH(1).Caption;

    RefreshBoardCards(app);
    // No goalie of an earlier game stands on this one's record.
    goals::ClearGoaliesOfRecord(app);

    game.fraFCA.Caption = away + " Forecheckers";
    game.fraFCH.Caption = home + " Forecheckers";
    game.fraPhyA.Caption = away + " Physical Play";
    game.fraPhyH.Caption = home + " Physical Play";

    WriteGameHeaders(app, away, home);

    DrawFirstLines(app);

    // The options as the menu shows them, off as well as on: a game started without the
    // game options window must not keep the last game's sound or injuries.
    GameState& st = app.state();
    st.SoundOn = game.mnuSound.Checked ? 1 : 0;
    st.InjuriesOn = game.mnuOptInj.Checked ? 1 : 0;

    const std::string anthem = AnthemFile(app.frmHome().lblSong.Caption);
    if (st.SoundOn == 1 && !anthem.empty()) PlayWav(app, app.path("sounds/" + anthem));

    CloseCardWindows(app);
    game.Show();
}
