// The faceoff, "FO": the user's restart after every stoppage. It settles the stoppage that
// ends (the tie goalies, the scoring summary's open line, the flags of one stoppage), deals
// the next card without moving the clock, shows the card's faceoff and lights the faceoff
// ratings, logs the faceoff, refreshes the special-teams percentages and counts the power
// play a penalty call left pending. The next pass credits the faceoff to its team.
#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/board_layout.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/game_log.h"
#include "game/flow/strength.h"
#include "game/goals/goalies_of_record.h"
#include "platform/runtime/basic.h"
#include "services/play_wav.h"

namespace {

constexpr int kFaceoffSounds = 7;
// The PASS labels while a faceoff waits for its pass.
constexpr ui::Color FaceoffPassColor = 0x00FFFF;

}  // namespace

void FrmGame::cmdFO_Click() {
    GameState& st = app.state();
    // The goalies in net at a level score share the credit if it stays level; nobody wins
    // a level game, whatever was on record before a reset.
    if (rt::Val(lblGAway(1).Caption) == rt::Val(lblGHome(1).Caption)) goals::NameGoaliesOfRecord(app);
    st.FaceoffPending = 1;
    st.PenaltyShot = 0;

    cmdLPTie.Enabled = true;
    boardlayout::Instructions().toRest(*this, 3, 3);
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        for (int i = 0; i <= 6; ++i) t.lblAstCredit(i).Enabled = true;
    }

    st.LineOnIce = 1;
    st.EventTimeTaken = 0;
    st.MajorName = "";

    // A goal's assist line still open ends here, with the running score.
    CloseScoringLine(app, {lblTeamA(1).Caption, lblGAway(1).Caption, lblTeamH(1).Caption, lblGHome(1).Caption});

    if (st.SoundOn == 1) {
        app.random().Randomize();
        const int k = app.random().draw(kFaceoffSounds);
        PlayWav(app, app.path("sounds/faceoff" + std::to_string(k) + ".wav"));
    }

    modeClear();
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        for (int p = 1; p <= 5; ++p) t.lblPass(p).BackColor = FaceoffPassColor;
        // A vacant position has no faceoff rating to click.
        for (int p = 1; p <= 5; ++p)
            if (!t.lblFO(p).Caption.empty()) t.lblFO(p).BackColor = ClickNextColor;
        // Possession marks and delayed-penalty markers go.
        static const char* const kPositions[] = {"LW", "LD", "C", "RD", "RW"};
        for (int p = 1; p <= 5; ++p) {
            ui::Label& h = t.header(p);
            h.Caption = kPositions[p - 1];
            boardlayout::RestHeader(h);
        }
    }

    FrmFAC& deck = app.frmFAC();
    deck.cmdFlip2.press();
    // Without a card to deal the deck window has said why; there is no faceoff to show.
    if (app.deck().empty()) return;

    lblCom(1).Caption = "FACE OFF";
    lblCom(2).Caption = deck.txtFaceoff.Text;
    lblCom(3).Caption = "";
    lblAction(1).Caption = "FACE OFF";
    lblAction(2).Caption = "";
    lblTime(0).Caption = deck.txtClock.Text;

    st.EventText = "FACE OFF: " + lblCom(2).Caption;
    modeSummary();

    // The percentages first: an opportunity counted now shows at the next refresh.
    UpdateSpecialTeamsPercentages(app);
    if (st.PenaltyPending == 1) CountPowerPlay(app, PowerPlayTrigger::Pending);
}
