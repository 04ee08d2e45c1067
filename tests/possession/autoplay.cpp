#include "autoplay.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "game/flow/board_colors.h"
#include "game/flow/board_pick.h"
#include "game/flow/deck.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/penalties/frm_injury.h"
#include "game/shootout/frm_shootout.h"
#include "league/selection_driver.h"
#include "postgame/frm_game_over.h"
#include "postgame/frm_save_stats.h"
#include "postgame/frm_stars.h"
#include "platform/runtime/basic.h"

namespace autoplay {
namespace {

// What a lit cell asks the user to click:
//   Beside  the label at the cell's own position (first..last);
//   Card    a row of the goalie's card, lit in the shot's column: the row's one label;
//   Call    a penalty call beside its lit rating, only while a penalty check stands;
//   Goalie  a call on the goalie (position 6) when his PEN cell is lit by the check.
enum class Kind { Beside, Card, Call, Goalie };

struct Pair {
    BoardPick cell;
    BoardPick label;
    int first, last;
    Kind kind;
};

const Pair kPairs[] = {
    // Possession and defence: the skaters' ratings and the labels beside them.
    {RK_PICK(lblPassRange), RK_PICK(lblPass), 1, 5, Kind::Beside},
    {RK_PICK(lblPass), RK_PICK(lblPass), 1, 5, Kind::Beside},
    {RK_PICK(lblGiveRange), RK_PICK(lblGive), 1, 5, Kind::Beside},
    {RK_PICK(lblIceRate), RK_PICK(lblIce), 1, 5, Kind::Beside},
    {RK_PICK(lblAstRange), RK_PICK(lblAst), 1, 5, Kind::Beside},
    {RK_PICK(lblTakeRate), RK_PICK(lblTake), 1, 5, Kind::Beside},
    {RK_PICK(lblHitRate), RK_PICK(lblHit), 1, 5, Kind::Beside},
    {RK_PICK(lblDefRate), RK_PICK(lblDef), 1, 5, Kind::Beside},
    {RK_PICK(lblBlkRate), RK_PICK(lblBlk), 1, 5, Kind::Beside},
    {RK_PICK(lblLPRate), RK_PICK(lblLP), 1, 5, Kind::Beside},
    {RK_PICK(lblBrkRate), RK_PICK(lblBrk), 1, 5, Kind::Beside},
    {RK_PICK(lblPenRate), RK_PICK(lblPen), 1, 5, Kind::Beside},
    {RK_PICK(lblGoaliePen), RK_PICK(lblGoaliePen), 1, 1, Kind::Beside},
    // Shots: the shot columns, the wide shot after a rebound or an assist pass.
    {RK_PICK(lblShot0), RK_PICK(lblSH0), 1, 5, Kind::Beside},
    {RK_PICK(lblShot1), RK_PICK(lblSH1), 1, 5, Kind::Beside},
    {RK_PICK(lblShot2), RK_PICK(lblSH2), 1, 5, Kind::Beside},
    {RK_PICK(lblShot3), RK_PICK(lblSH3), 1, 5, Kind::Beside},
    {RK_PICK(lblShot4), RK_PICK(lblSH4), 1, 5, Kind::Beside},
    {RK_PICK(lblShot5), RK_PICK(lblSH5), 1, 5, Kind::Beside},
    {RK_PICK(lblWide), RK_PICK(lblWide), 1, 5, Kind::Beside},
    // The goalie's card: his result for the shot.
    {RK_PICK(lblGoalRate), RK_PICK(lblGoal), 1, 1, Kind::Card},
    {RK_PICK(lblRebRate), RK_PICK(lblReb), 1, 1, Kind::Card},
    {RK_PICK(lblHeldRate), RK_PICK(lblHeld), 1, 1, Kind::Card},
    {RK_PICK(lblOOPRate), RK_PICK(lblOOP), 1, 1, Kind::Card},
    {RK_PICK(lblDCRate), RK_PICK(lblDC), 1, 1, Kind::Card},
    {RK_PICK(lblDLDRate), RK_PICK(lblDLD), 1, 1, Kind::Card},
    {RK_PICK(lblDLWRate), RK_PICK(lblDLW), 1, 1, Kind::Card},
    {RK_PICK(lblDRDRate), RK_PICK(lblDRD), 1, 1, Kind::Card},
    {RK_PICK(lblDRWRate), RK_PICK(lblDRW), 1, 1, Kind::Card},
    // After a goal: the assists, the goalie's (6) included.
    {RK_PICK(lblAstRate), RK_PICK(lblAstCredit), 1, 6, Kind::Beside},
    // After a penalty check: the calls.
    {RK_PICK(lblMinRate), RK_PICK(lblMin), 1, 5, Kind::Call},
    {RK_PICK(lblMajRate), RK_PICK(lblMaj), 1, 5, Kind::Call},
    {RK_PICK(lblMisRate), RK_PICK(lblMis), 1, 5, Kind::Call},
    {RK_PICK(lblGoaliePen), RK_PICK(lblMin), 1, 1, Kind::Goalie},
    {RK_PICK(lblGoaliePen), RK_PICK(lblMaj), 1, 1, Kind::Goalie},
};

constexpr int kGoalie = 6;

// "Winner to LW (tie: Home)": the position the faceoff's winner passes from.
int WinnerPosition(std::string_view faceoff) {
    constexpr std::string_view kPositions[] = {"LW", "LD", "C", "RD", "RW"};
    for (int p = 1; p <= 5; ++p)
        if (faceoff.starts_with("Winner to " + std::string(kPositions[p - 1]) + " ")) return p;
    return 3;
}

bool Lit(const ui::Label& cell) { return cell.BackColor == ClickNextColor; }
bool Clickable(const ui::Control& c) { return c.Enabled && c.Visible; }

// The number a loose puck's lit LP ratings compare; none when no cell of the side is lit.
std::vector<double> LitLoosePuck(FrmGame::SideCells t) {
    std::vector<double> v;
    for (int p = 1; p <= 5; ++p)
        if (Lit(t.lblLPRate(p)) && !t.lblName(p).Caption.empty()) v.push_back(rt::Val(t.lblLPRate(p).Caption));
    return v;
}

// "#37" read against the shooter's goal range "1-49".
bool ShootoutGoal(const std::string& readOut, const std::string& range) {
    const size_t dash = range.rfind('-');
    const double top = rt::Val(dash == std::string::npos ? range : range.substr(dash + 1));
    return rt::Val(readOut.substr(1)) <= top;
}

// "SHOT         37": the number the goalie's card is read against.
std::optional<double> ShotNumber(const std::string& line1) {
    if (!line1.starts_with("SHOT ")) return std::nullopt;
    const std::string number = line1.substr(5);
    if (number.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    return rt::Val(number);
}

// "10-24", or a single number.
bool InRange(double n, const std::string& range) {
    if (range.find_first_of("0123456789") == std::string::npos) return false;
    const size_t dash = range.find('-');
    if (dash == std::string::npos) return rt::Val(range) == n;
    return rt::Val(range.substr(0, dash)) <= n && n <= rt::Val(range.substr(dash + 1));
}

}  // namespace

std::vector<Driver::Choice> Driver::collect() {
    std::vector<Choice> v;
    FrmGame& g = app_.frmGame();
    // A penalty check stands until the faceoff: only its calls, each once, or FO.
    const bool checking = !called_.empty();
    // The shot's read-out: the goalie's result is the row whose range holds its number.
    const std::string line1 = g.lblCom(1).Caption, line2 = g.lblCom(2).Caption;
    const std::optional<double> readOut = ShotNumber(line1);
    std::vector<Choice> results, held;
    for (Side s : {Side::Away, Side::Home}) {
        FrmGame::SideCells t = g.side(s);
        for (const Pair& pair : kPairs) {
            if ((pair.kind == Kind::Call || pair.kind == Kind::Goalie) != checking) continue;
            ui::Array<ui::Label>& cells = pair.cell(t);
            ui::Array<ui::Label>& labels = pair.label(t);
            if (!labels.Click) continue;
            auto add = [&](ui::Label& label, int position) {
                if (!Clickable(label) || t.lblName(position).Caption.empty()) return;
                if (called_.count(label.displayName())) return;
                v.push_back({&label, label.displayName()});
            };
            switch (pair.kind) {
                case Kind::Beside:
                case Kind::Call:
                    for (int p = pair.first; p <= pair.last; ++p)
                        if (Lit(cells(p))) add(labels(p), p);
                    break;
                case Kind::Card:
                    for (int c = 0; c <= 5; ++c)
                        if (Lit(cells(c))) {
                            const size_t before = v.size();
                            add(labels(1), kGoalie);
                            if (v.size() == before) break;
                            (readOut && !InRange(*readOut, cells(c).Caption) ? held : results).push_back(v.back());
                            v.pop_back();
                            break;
                        }
                    break;
                case Kind::Goalie:
                    // The goalie's own card: its number in front of "Goalie Penalty?".
                    if (Lit(cells(1)) && std::isdigit(static_cast<unsigned char>(g.lblCom(2).Caption[0])))
                        add(labels(kGoalie), kGoalie);
                    break;
            }
        }
    }
    // The read-out's number names the goalie's result: a lit row must hold it. When none
    // does, the board lit the wrong rows (or none of the right one), and no result is
    // clicked in its place.
    // A shot on the card of a team whose net is empty, neither blocked nor wide, goes in:
    // the user scores it through that team's "Empty Net Goal".
    for (Side s : {Side::Away, Side::Home}) {
        FrmGame::SideCells t = g.side(s);
        if (!t.fraExtraSkater.Visible || !Clickable(t.cmdEmptyNetGoal)) continue;
        auto onCard = [&](const Choice& c) {
            for (const Pair& pair : kPairs)
                if (pair.kind == Kind::Card && c.control == &pair.label(t)(1)) return true;
            return false;
        };
        if (std::any_of(results.begin(), results.end(), onCard) || std::any_of(held.begin(), held.end(), onCard)) {
            results = {{&t.cmdEmptyNetGoal, t.cmdEmptyNetGoal.displayName()}};
            held.clear();
        }
    }
    v.insert(v.end(), results.begin(), results.end());
    if (readOut && results.empty() && !held.empty()) {
        fault_ = "the read-out " + line1 + " falls in no lit row of the goalie's card (lit:";
        for (const Choice& c : held) fault_ += " " + c.name;
        fault_ += ")";
        return {};
    }
    v.insert(v.end(), held.begin(), held.end());
    if (checking) {
        v.push_back({&g.cmdFO, "FO"});
        return v;
    }
    // A penalty shot's read-out keeps the card's blocked and wide-shot marks, but nobody
    // blocks a penalty shot: the goalie's card alone answers it.
    if (g.lblCom(3).Caption == "90-99 = Goal")
        std::erase_if(v, [](const Choice& c) { return c.name.starts_with("lblDef") || c.name.starts_with("lblBlk"); });
    if (line2 == "Press AST/MAJ") return {{&g.cmdAstMaj, "AST / MAJ"}};
    if (line2 == "If PS then SH5 otherwise FO") {
        // The penalty shot goes to the player the giveaway lit; or the faceoff.
        std::vector<Choice> shot{{&g.cmdFO, "FO"}};
        for (Side s : {Side::Away, Side::Home}) {
            FrmGame::SideCells t = g.side(s);
            for (int p = 1; p <= 5; ++p)
                if (Lit(t.lblPass(p)) && !t.lblName(p).Caption.empty() && Clickable(t.lblSH5(p)))
                    shot.push_back({&t.lblSH5(p), t.lblSH5(p).displayName()});
        }
        return shot;
    }
    // Two players tied for the loose puck: the tie is played off by the next card.
    if (line1 == "LOOSE PUCK" && g.cmdLPTie.Enabled) {
        const std::vector<double> away = LitLoosePuck(g.side(Side::Away)), home = LitLoosePuck(g.side(Side::Home));
        for (double a : away)
            for (double h : home)
                if (a == h && (v.empty() || v.back().control != &g.cmdLPTie)) v.push_back({&g.cmdLPTie, "LP TIE"});
    }
    // After a goal the assists are the user's to credit, or none: the faceoff.
    if (!v.empty() && g.lblAction(1).Caption == "GOAL") v.push_back({&g.cmdFO, "FO"});
    return v;
}

std::vector<Driver::Choice> Driver::collectShootout(FrmShootout& so) {
    std::vector<Choice> setUp, play;
    auto add = [](std::vector<Choice>& v, ui::Control& c) {
        if (c.Enabled) v.push_back({&c, c.displayName()});
    };
    for (Side s : {Side::Away, Side::Home}) {
        FrmShootout::SideCells t = so.side(s), other = so.side(Other(s));
        // First the goalie in net, then a shooter for each free slot.
        if (t.lblGoalie(0).Caption.empty()) {
            for (int r = 1; r <= 3; ++r)
                if (!t.lblGoalie(r).Caption.empty() && !t.lblGoalieSO(r).Caption.empty()) add(setUp, t.lblGoalie(r));
        }
        bool freeSlot = false;
        for (int k = 1; k <= 3; ++k) freeSlot = freeSlot || t.lblShooter(k).Caption.empty();
        if (freeSlot)
            for (int r = 1; r <= 24; ++r)
                if (!t.lblPlayer(r).Caption.empty()) add(setUp, t.lblPlayer(r));
        for (int k = 1; k <= 3; ++k) {
            if (!other.lblGoalie(0).Caption.empty() && !t.lblShooter(k).Caption.empty()) add(play, t.cmdShot(k));
            add(play, t.cmdMiss(k));
            // The read-out against the goal range says which of the two it is.
            if (t.cmdGoal(k).Enabled)
                add(play, ShootoutGoal(t.lblShot(k).Caption, t.lblGoal(k).Caption) ? t.cmdGoal(k) : t.cmdSave(k));
        }
    }
    if (so.cmdNewShooters.Visible) add(play, so.cmdNewShooters);
    return setUp.empty() ? play : setUp;
}

std::vector<std::string> Driver::choices() {
    std::vector<std::string> names;
    if (FrmShootout* so = app_.peek<FrmShootout>(); so && so->Visible())
        for (const Choice& c : collectShootout(*so)) names.push_back(c.name);
    else
        for (const Choice& c : collect()) names.push_back(c.name);
    return names;
}

// The kind of a choice, the same for both teams: "lblPassAway(3)" is "lblPass", "lblGoalH(1)"
// is "lblGoal".
std::string Driver::Kind(const std::string& name) {
    std::string k = name.substr(0, name.find('('));
    for (const char* team : {"Away", "Home"})
        if (const size_t at = k.find(team); at != std::string::npos) return k.erase(at, 4);
    if (k.starts_with("lbl") && (k.back() == 'A' || k.back() == 'H')) k.pop_back();
    return k;
}

void Driver::click(const Choice& c, std::string& done) {
    done = c.name;
    ++kinds_[Kind(c.name)];
    FrmGame& g = app_.frmGame();
    if (c.control == &g.cmdFO) called_.clear();
    const bool check = c.name.starts_with("lblPen") || c.name.starts_with("lblGoaliePen");
    if (check) called_ = {"check"};
    else if (!called_.empty()) called_.insert(c.name);
    c.control->userClick();
}

bool Driver::shootoutStep(FrmShootout& so, std::string& done) {
    if (so.decided()) {
        done = "Finished";
        ++kinds_[done];
        so.mnuFinished.userClick();
        return true;
    }
    const std::vector<Choice> v = collectShootout(so);
    if (v.empty()) return false;
    click(v[random_() % v.size()], done);
    return true;
}

// "PULL THE GOALIE" from the goalie's drop-down, then the first skater the extra skater's
// drop-down offers.
bool Driver::pullGoalie(Side s, std::string& done) {
    FrmGame::SideCells t = app_.frmGame().side(s);
    t.lblName(6).userClick();
    const int pull = league_test::IndexOf(t.cboName(6).items(), "PULL THE GOALIE");
    if (pull < 0) {
        fault_ = "the goalie's drop-down offers no \"PULL THE GOALIE\" late in the third";
        return false;
    }
    t.cboName(6).userSelect(pull);
    t.lblName(0).userClick();
    const std::vector<std::string> extra = t.cboName(0).items();
    int skater = -1;
    for (int i = 0; i < static_cast<int>(extra.size()) && skater < 0; ++i)
        if (!extra[i].empty() && extra[i] != "Remove Extra Skater") skater = i;
    if (skater < 0) {
        fault_ = "no skater is offered as the extra skater";
        return false;
    }
    t.cboName(0).userSelect(skater);
    pulled_[static_cast<int>(s)] = true;
    done = "pull the goalie";
    ++kinds_[done];
    return true;
}

// One of the user's habits, when one is due: true when it took the step.
bool Driver::habitStep(std::string& done) {
    FrmGame& g = app_.frmGame();
    if (!called_.empty()) return false;
    if (habits_.changeGoalie && g.lblPeriod(0).Caption == "3" && g.lblTime(0).Caption == "20:00")
        for (Side s : {Side::Away, Side::Home}) {
            if (relieved_[static_cast<int>(s)]) continue;
            relieved_[static_cast<int>(s)] = true;
            if (habitRandom_() % 2) continue;
            FrmGame::SideCells t = g.side(s);
            const std::string inNet = t.lblName(6).Caption;
            t.lblName(6).userClick();
            const std::vector<std::string> goalies = t.cboName(6).items();
            for (int i = 0; i < static_cast<int>(goalies.size()); ++i)
                if (!goalies[i].empty() && goalies[i] != inNet && goalies[i] != "PULL THE GOALIE") {
                    t.cboName(6).userSelect(i);
                    done = "change goalie";
                    ++kinds_[done];
                    return true;
                }
            t.cboName(6).Visible = false;  // no other goalie: the drop-down closed again
        }
    if (g.lblCom(1).Caption == "FACE OFF") return false;
    // The injury chart is read and closed; it records nothing.
    if (FrmInjury* chart = app_.peek<FrmInjury>(); habits_.closeInjuryChart && chart && chart->Visible()) {
        done = "injury chart";
        ++kinds_[done];
        chart->Unload(ui::vbFormControlMenu);
        return true;
    }
    if (habits_.pullGoalie && g.lblPeriod(0).Caption == "3" && app_.state().LateClock == 1) {
        const FrmFAC* deck = app_.peek<FrmFAC>();
        const bool late = deck && rt::Val(deck->txtTimer.Text) <= LateClockSeconds;
        const double away = rt::Val(g.lblGAway(1).Caption), home = rt::Val(g.lblGHome(1).Caption);
        for (Side s : {Side::Away, Side::Home}) {
            const bool behind = s == Side::Away ? away < home : home < away;
            if (late && behind && !pulled_[static_cast<int>(s)] && !g.side(s).fraExtraSkater.Visible)
                return pullGoalie(s, done) || !fault_.empty();
        }
    }
    if (!habits_.changeLines) return false;
    const std::string clock = g.lblTime(0).Caption;
    if (clock == linesChangedAt_) return false;
    if (g.imgLines.Visible && habitRandom_() % 4 != 0) {
        linesChangedAt_ = clock;
        done = "change lines";
        ++kinds_[done];
        g.imgLines.userClick();
        return true;
    }
    for (Side s : {Side::Away, Side::Home}) {
        ui::CommandButton& autoLine = g.side(s).cmdAL;
        if (autoLine.Enabled && autoLine.Visible && habitRandom_() % 12 == 0) {
            linesChangedAt_ = clock;
            done = "Auto Line";
            ++kinds_[done];
            autoLine.userClick();
            return true;
        }
    }
    return false;
}

bool Driver::step(std::string& done) {
    if (FrmShootout* so = app_.peek<FrmShootout>(); so && so->Visible()) return shootoutStep(*so, done);
    FrmGame& g = app_.frmGame();
    if (!g.Visible()) return false;
    // Overtime offers the end of the game: after an overtime goal, or a level overtime
    // that may go on (at most twice more).
    const bool decided = g.lblPeriod(0).Caption == "OT" && !g.scoresLevel();
    if (g.mnuEndGame.Visible && (decided || (g.cmdNextPeriod.Enabled && (overtimes_ >= 2 || random_() % 2)))) {
        done = "End Game";
        ++kinds_[done];
        g.mnuEndGame.userClick();
        return true;
    }
    if (g.cmdNextPeriod.Enabled) {
        if (g.lblPeriod(0).Caption == "OT") ++overtimes_;
        done = "NEXT PERIOD";
        ++kinds_[done];
        called_.clear();
        g.cmdNextPeriod.userClick();
        return true;
    }
    if (habitStep(done)) return fault_.empty();
    // After the faceoff the winner's player at the card's position passes.
    if (g.lblCom(1).Caption == "FACE OFF" && g.lblAction(1).Caption == "FACE OFF") {
        const Side winner = random_() % 2 ? Side::Home : Side::Away;
        const int p = WinnerPosition(g.lblCom(2).Caption);
        ui::Label& pass = g.side(winner).lblPass(p);
        done = pass.displayName();
        ++kinds_["faceoff pass"];
        app_.dispatch([&] { g.side(winner).lblPass.Click(p); });
        return true;
    }
    std::vector<Choice> v = g.lblCom(1).Caption == "FACE OFF" ? std::vector<Choice>{} : collect();
    if (!fault_.empty()) return false;
    if (v.empty()) {
        // A stoppage: the user faces off.
        done = "FO";
        ++kinds_["FO at a stoppage"];
        called_.clear();
        g.cmdFO.userClick();
        return true;
    }
    click(v[random_() % v.size()], done);
    return true;
}

std::string StartSave(Program& app) {
    if (!app.isLoaded<FrmGameOver>()) return "no game-over window";
    app.frmStars().cmdClose.userClick();
    app.frmGameOver().mnuSaveStats.userClick();
    return app.frmSaveStatsV().Visible() ? "" : "no save window for the away team";
}

std::string SaveTeam(Program& app, Side side, const std::string& file) {
    SaveStatsWindow& w = side == Side::Away ? static_cast<SaveStatsWindow&>(app.frmSaveStatsV())
                                            : static_cast<SaveStatsWindow&>(app.frmSaveStatsH());
    if (!w.Visible()) return "the save window " + w.Caption + " is not open";
    const int file_ = league_test::IndexOf(w.filData.items(), file);
    if (file_ < 0) return "no " + file + " in the save window's file list";
    w.filData.userSelect(file_);
    if (w.lstTeams.ListCount() != 1) return file + " lists " + std::to_string(w.lstTeams.ListCount()) + " teams";
    w.lstTeams.userSelect(0);
    w.cmdSave.userClick();
    if (side == Side::Away ? !app.frmSaveStatsH().Visible() : !app.frmGameOver().Visible())
        return "the save of " + w.lblTeam.Caption + " did not hand over";
    return "";
}

}  // namespace autoplay
