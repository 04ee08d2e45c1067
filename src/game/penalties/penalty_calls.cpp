// The minor, major and misconduct calls. A call names the penalty from the card, writes
// its line into the penalty summary, announces it with the referee's signal, logs it,
// counts it in the box score and sends the player to the box; all penalties of one
// stoppage carry the time the first of them took. The calls leave the penalty check's
// highlights standing, so one stoppage may hold several calls (a fight: a major each).
#include <optional>
#include <string_view>

#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_stats.h"
#include "game/flow/play_handler.h"
#include "game/flow/summary_text.h"
#include "game/goals/frm_pen.h"
#include "game/penalties/penalties.h"
#include "platform/runtime/basic.h"

namespace penalties {
namespace {

constexpr std::string_view kInjuryMark = "INJ?";

// A second major of one stoppage is named by chance; "Boarding" comes up twice as often.
constexpr const char* kSecondMajorTable[7] = {"Boarding", "Boarding", "Elbowing", "Kneeing",
                                               "Slashing", "Charging", "Spearing"};

std::string TrimEnd(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The card's minor without its injury mark: "Hooking INJ?" is "Hooking".
std::string WithoutInjuryMark(const std::string& card) {
    if (!std::string_view(card).ends_with(kInjuryMark)) return card;
    return TrimEnd(card.substr(0, card.size() - kInjuryMark.size()));
}

// The stoppage's penalties all carry the time the first call took.
void TakeStoppageTime(Program& app) {
    GameState& st = app.state();
    if (st.EventTimeTaken != 0) return;
    app.frmGame().modeScorePenTime();
    st.EventTimeTaken = 1;
}

// A line of the penalty summary, plain and HTML: who, when, and what ("2 MIN (Hooking)").
void AppendPenaltyLine(Program& app, const std::string& team, const std::string& player, const std::string& what) {
    const std::string& time = app.state().EventTime;
    app.frmPenSum().append(team + "       " + time + "      " + player + "      " + what + kLineEnd,
                           HtmlEscape(team) + "-" + HtmlEscape(time) + "-" + HtmlEscape(player) + "-" +
                               HtmlEscape(what) + "<BR>" + kLineEnd);
}

// One penalty and its minutes on every box-score row of the player's name.
void CountPenalty(Program& app, Side s, const std::string& player, int minutes, bool goalieRows) {
    FrmStats::SideCells box = app.frmStats().side(s);
    auto add = [](ui::Label& cell, int n) { cell.Caption = rt::CStr(rt::Val(cell.Caption) + n); };
    for (int r = 1; r <= FrmStats::kSkaterRows; ++r) {
        if (box.lblName(r).Caption != player) continue;
        add(box.lblPen(r), 1);
        add(box.lblPim(r), minutes);
    }
    if (!goalieRows) return;
    for (int g = 1; g <= FrmStats::kGoalieRows; ++g) {
        if (box.lblNameG(g).Caption != player) continue;
        add(box.lblPenG(g), 1);
        add(box.lblPimG(g), minutes);
    }
}

// With injuries in play, a card that ends "INJ?" asks for the chart, and the other team's
// injury ratings are lit to read it against.
void InjuryPrompt(Program& app, Side s, const std::string& card) {
    if (app.state().InjuriesOn != 1 || !std::string_view(card).ends_with(kInjuryMark)) return;
    FrmGame& game = app.frmGame();
    game.MsgBox("Possible Injury", ui::vbOKOnly, "Check for Injury");
    ShowInjuryChart(app);
    FrmGame::SideCells other = game.side(Other(s));
    for (int p = 1; p <= 6; ++p) {
        other.lblInj(p).BackColor = ClickNextColor;
        other.lblInj(p).ForeColor = ButtonTextColor;
    }
}

void Announce(Program& app, const std::string& team, const std::string& text) {
    FrmPen& pen = app.frmPen();
    pen.Caption = team + " Penalty";
    pen.lblPen.Caption = text;
}

// A call's play for the player at a position; none for a vacant position, which has
// nobody to send off.
std::optional<play::Play> CallOn(Program& app, Side s, int position) {
    const std::string& player = app.frmGame().side(s).lblName(position).Caption;
    if (player.empty()) return std::nullopt;
    play::Play p;
    p.side = s;
    p.player = player;
    return p;
}

std::string TeamOf(Program& app, Side s) { return app.frmGame().side(s).lblTeamName(1).Caption; }

void LightPenRating(FrmGame& game, Side s, int position) {
    if (position <= 5) game.side(s).lblPenRate(position).BackColor = ClickNextColor;
}

}  // namespace

std::string PenaltyName(const std::string& card) {
    if (std::string_view(card).ends_with(kInjuryMark)) return WithoutInjuryMark(card);
    if (!card.ends_with(")")) return card;
    const size_t open = card.rfind('(');
    return TrimEnd(card.substr(0, open == std::string::npos ? card.size() - 1 : open));
}

void MinorPenalty(Program& app, Side s, int position) {
    std::optional<play::Play> call = CallOn(app, s, position);
    if (!call) return;
    play::Play& p = *call;
    const std::string player = p.player, team = TeamOf(app, s);
    FrmGame& game = app.frmGame();
    // The minor is the card's as the penalty check dealt it, before this call's deal.
    const std::string card = app.frmFAC().txtMinor.Text;
    const bool doubleMinor = rt::Right(game.lblCom(2).Caption, 13) == "DOUBLE  MINOR";
    const int minutes = doubleMinor ? 4 : 2;
    p.eventText = team + ": MINOR PENALTY " + player + " (" + card + ")";
    p.before = [&app, s, player, team, card, doubleMinor] {
        GameState& st = app.state();
        FrmGame& g = app.frmGame();
        st.PenaltyPending = 1;
        TakeStoppageTime(app);
        g.lblAction(1).Caption = "MINOR PENALTY";
        g.lblAction(2).Caption = player;
        st.MinorName = WithoutInjuryMark(card);
        const std::string what = doubleMinor ? "4 MIN (" + st.MinorName + ") (Double Minor)" : "2 MIN (" + st.MinorName + ")";
        AppendPenaltyLine(app, team, player, what);
        Announce(app, team, (doubleMinor ? "Double Minor - " : "Minor - ") + player + " (" + card + ")");
        g.modeMinorPic();
        // The chart deals its card before the call deals its own.
        InjuryPrompt(app, s, card);
    };
    p.readCard = [&app] { app.frmGame().lblCom(1).Caption = "PENALTY"; };
    p.count = [&app, s, player, minutes] { CountPenalty(app, s, player, minutes, true); };
    p.highlight = [&app, s, position, player, minutes] {
        LightPenRating(app.frmGame(), s, position);
        EnterBox(app, s, player, minutes);
    };
    play::Run(app, play::kMinor, p);
}

void MajorPenalty(Program& app, Side s, int position) {
    std::optional<play::Play> call = CallOn(app, s, position);
    if (!call) return;
    play::Play& p = *call;
    const std::string player = p.player, team = TeamOf(app, s);
    p.before = [&app] {
        app.state().PenaltyPending = 1;
        TakeStoppageTime(app);
    };
    // The major is read from the card this call deals; its name goes into the log line.
    p.readCard = [&app, &p, s, position, player, team] {
        FrmGame& g = app.frmGame();
        GameState& st = app.state();
        g.lblCom(1).Caption = "PENALTY";
        g.lblAction(1).Caption = "MAJOR PENALTY";
        g.lblAction(2).Caption = player;
        LightPenRating(g, s, position);
        modeMajor(app);
        AppendPenaltyLine(app, team, player, "5 MIN (" + st.MajorName + ")");
        Announce(app, team, "Major - " + player + " (" + st.MajorName + ")");
        const std::string card = app.frmFAC().txtMajor.Text;
        if (card.ends_with(")")) {
            ui::Label& text = app.frmPen().lblPen;
            text.Caption = text.Caption + std::string(18, ' ') + "Possible Misconduct " + rt::Right(card, 3);
            g.MsgBox("Possible Misconduct ", ui::vbOKOnly, "Check for Misconduct");
            if (position <= 5) {
                g.side(s).lblMis(position).Enabled = true;
                g.side(s).lblMisRate(position).BackColor = ClickNextColor;
            }
        }
        g.modeMajorPic();
        p.eventText = team + ": MAJOR PENALTY " + player + " (" + st.MajorName + ")";
    };
    p.count = [&app, s, player] { CountPenalty(app, s, player, 5, true); };
    p.highlight = [&app, s, player] {
        InjuryPrompt(app, s, app.frmFAC().txtMajor.Text);
        EnterBox(app, s, player, 5);
    };
    play::Run(app, play::kMajor, p);
}

void modeMajor(Program& app) {
    GameState& st = app.state();
    if (st.MajorName == "Fighting") return;
    if (!st.MajorName.empty()) {
        app.random().Randomize();
        st.MajorName = kSecondMajorTable[app.random().draw(7) - 1];
        return;
    }
    st.MajorName = PenaltyName(app.frmFAC().txtMajor.Text);
}

void Misconduct(Program& app, Side s, int position) {
    std::optional<play::Play> call = CallOn(app, s, position);
    if (!call) return;
    play::Play& p = *call;
    const std::string player = p.player, team = TeamOf(app, s);
    p.eventText = team + ": MISCONDUCT PENALTY " + player;
    p.before = [&app, s, player] {
        GameState& st = app.state();
        st.MisconductName = player;
        for (std::string* cell : st.side(s).misconducts())
            if (cell->empty()) {
                *cell = player;
                break;
            }
    };
    p.readCard = [&app, player] {
        FrmGame& g = app.frmGame();
        for (int k = 1; k <= 3; ++k) g.lblCom(k).Caption = "";
        g.lblAction(1).Caption = "MISCONDUCT PENALTY";
        g.lblAction(2).Caption = player;
    };
    p.count = [&app, s, player] { CountPenalty(app, s, player, 10, false); };
    p.highlight = [&app, s, position, player, team] {
        app.frmGame().side(s).lblMis(position).BackColor = ClickNextColor;
        // The misconduct carries the time of the stoppage's penalty call.
        AppendPenaltyLine(app, team, player, "10 MIN (Misconduct)");
        FrmPen& pen = app.frmPen();
        pen.announce(team + " Penalty", "Misconduct - " + player, pen.imgMisconduct);
        modeMisconduct(app, s);
    };
    play::Run(app, play::kMisconduct, p);
}

// Ten minutes more for the player of the misconduct, in his own team's slot, whatever his
// time has run to; a player in no slot serves it in none.
void modeMisconduct(Program& app, Side s) { RaiseWhereBoxed(app, s, app.state().MisconductName, 10); }

}  // namespace penalties
