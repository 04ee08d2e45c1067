#pragma once
// A game under way on the game screen, as the game start leaves it: two teams on the
// board, the summaries and the game log begun, the deck on a card file of its own. The
// tests drive the period through the clock flip with scripted clock plays of the shape
// every play follows.
#include <algorithm>
#include <string>

#include "board_fixture.h"
#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/game_log.h"
#include "game/flow/play_handler.h"
#include "game_fixture.h"

namespace game_test {

inline constexpr const char* kAway = "Harbor City";
inline constexpr const char* kHome = "Northfield";
inline const std::string kTeams = std::string(kAway) + " vs. " + kHome;

inline size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

class PeriodsTest : public GameTest {
protected:
    PeriodsTest() { copyFromProgramFolder("sounds"); }

    // The first faceoff is next: period 1 at 20:00, no goals, the texts begun.
    FrmGame& startGame() {
        writeCards(CardFile(200));
        FrmGame& g = game();
        FillSampleBoard(app());
        // Nobody is in a box yet: a penalty left there would run out during the period.
        g.lblPenBoxA(1).Caption = g.lblPenTimeA(1).Caption = "";
        g.lblPeriod(0).Caption = "1";
        g.lblTime(0).Caption = "20:00";
        g.lblGAway(1).Caption = "0";
        g.lblGHome(1).Caption = "0";
        WriteGameHeaders(app(), kAway, kHome);
        app().frmFAC();
        g.Show();
        return g;
    }

    // A pass by the side's centre: the clock play every possession runs on.
    void pass(Side s = Side::Away) {
        FrmGame& g = game();
        play::Play p;
        p.side = s;
        p.player = g.side(s).lblName(3).Caption;
        p.afterClear = [this, s] { game().modePos(s); };
        p.readCard = [this] {
            FrmFAC& fac = app().frmFAC();
            game().lblCom(1).Caption = "PASS TO: " + fac.txtPassTo1.Text;
            game().lblCom(2).Caption = fac.txtAction.Text;
            game().lblCom(3).Caption = fac.txtStrategy1.Text;
        };
        p.highlight = [this, s] { game().modeDef(Other(s)); };
        play::Run(app(), play::kPass, p);
    }
    void passes(int n) {
        for (int i = 0; i < n; ++i) pass(i % 2 ? Side::Home : Side::Away);
    }
    // The clock put where a period nearly ends: one more clock play reaches "0:00".
    void lastFlip(const std::string& period) {
        game().lblPeriod(0).Caption = period;
        game().lblTime(0).Caption = "0:20";
        app().frmFAC().txtTimer.Text = "20";
        app().frmFAC().txtClock.Text = "0:20";
        app().frmFAC().txtPeriod.Text = period;
    }
    void score(int away, int home) {
        game().lblGAway(1).Caption = std::to_string(away);
        game().lblGHome(1).Caption = std::to_string(home);
    }

    std::string log() { return app().frmEventSum().txtCom.Text; }
    std::string scoring() { return app().frmScoreSum().txtCom.Text; }
    std::string scoringHtml() { return app().frmScoreSum().txtCom2.Text; }
    std::string penalties() { return app().frmPenSum().txtCom.Text; }
    std::string horn() const { return folder() + "/sounds/horn.wav"; }
    int horns() const { return static_cast<int>(std::count(host.sounds().begin(), host.sounds().end(), horn())); }
};

}  // namespace game_test
