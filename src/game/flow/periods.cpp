// The periods of a game on the game screen: the milestones every clock play checks once
// the clock has moved, and NEXT PERIOD, which starts the next period, overtime or the
// shootout.
#include <string_view>

#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/game_log.h"
#include "game/shootout/frm_shootout.h"
#include "platform/runtime/basic.h"
#include "services/play_wav.h"

namespace {

// Every two minutes the lines may change.
constexpr std::string_view kChangeMarks[] = {"18:00", "16:00", "14:00", "12:00", "10:00",
                                             "8:00",  "6:00",  "4:00",  "2:00"};

}  // namespace

bool FrmGame::scoresLevel() { return rt::Val(lblGAway(1).Caption) == rt::Val(lblGHome(1).Caption); }

void FrmGame::modeChangeLines() {
    const std::string clock = lblTime(0).Caption;
    for (std::string_view mark : kChangeMarks)
        if (clock == mark) {
            imgLines.Visible = true;
            return;
        }
    if (clock != "0:00") return;

    GameState& s = app.state();
    s.LineOnIce = 0;
    if (s.SoundOn == 1) PlayWav(app, app.path("sounds/horn.wav"));
    cmdNextPeriod.Enabled = true;
    MsgBox("Click Next Period", ui::vbOKOnly + ui::vbInformation, "Period Over");

    const std::string period = lblPeriod(0).Caption;
    if (period == "3") {
        if (!scoresLevel()) {
            cmdNextPeriod.Enabled = false;
            cmdEndGame.press();
        } else if (mnuNoOT.Checked) {
            cmdEndGame.press();
        }
    }
    if (period == "OT" && scoresLevel()) {
        cmdNextPeriod.Enabled = true;
        mnuEndGame.Visible = true;
        MsgBox("Click End Game on Menu to end or Next Period to continue", ui::vbOKOnly + ui::vbInformation,
               "OT Options");
    }
    imgLines.Visible = true;
}

void FrmGame::cmdNextPeriod_Click() {
    lblCom(1).Caption = "FACE OFF";
    lblCom(2).Caption = "";
    lblCom(3).Caption = "";
    cmdNextPeriod.Enabled = false;

    WriteScorelessPeriod(app, lblPeriod(0).Caption);

    // Overtime periods follow one another under the one label; the third press passes
    // through "4".
    app.frmFAC().cmdReset.press();
    if (lblPeriod(0).Caption != "OT") lblPeriod(0).Caption = rt::CStr(rt::Val(lblPeriod(0).Caption) + 1);
    lblTime(0).Caption = "20:00";
    WritePeriodHeaders(app, lblPeriod(0).Caption);

    if (lblPeriod(0).Caption == "OT" && mnuSO.Checked) {
        lblPeriod(0).Caption = "SO";
        app.frmShootout().Show();
        Hide();
    }
    if (rt::Val(lblPeriod(0).Caption) > 3) lblPeriod(0).Caption = "OT";
    WriteLogPeriod(app, lblPeriod(0).Caption);
}
