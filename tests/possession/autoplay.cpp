#include "autoplay.h"

#include <string_view>

#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"

namespace autoplay {
namespace {

// A rating cell lit for the next click, and the label the user then clicks beside it.
struct Pair {
    ui::Array<ui::Label>& (*cell)(FrmGame::SideCells&);
    ui::Array<ui::Label>& (*label)(FrmGame::SideCells&);
};
#define RK_PAIR(cell, label)                                                    \
    Pair {                                                                      \
        [](FrmGame::SideCells& t) -> ui::Array<ui::Label>& { return t.cell; },  \
            [](FrmGame::SideCells& t) -> ui::Array<ui::Label>& { return t.label; } \
    }
const Pair kPairs[] = {
    RK_PAIR(lblPassRange, lblPass), RK_PAIR(lblGiveRange, lblGive), RK_PAIR(lblIceRate, lblIce),
    RK_PAIR(lblAstRange, lblAst),   RK_PAIR(lblShot0, lblSH0),      RK_PAIR(lblShot1, lblSH1),
    RK_PAIR(lblShot2, lblSH2),      RK_PAIR(lblShot3, lblSH3),      RK_PAIR(lblShot4, lblSH4),
    RK_PAIR(lblShot5, lblSH5),      RK_PAIR(lblTakeRate, lblTake),  RK_PAIR(lblHitRate, lblHit),
    RK_PAIR(lblDefRate, lblDef),    RK_PAIR(lblBlkRate, lblBlk),    RK_PAIR(lblPenRate, lblPen),
    RK_PAIR(lblLPRate, lblLP),      RK_PAIR(lblBrkRate, lblBrk),    RK_PAIR(lblPass, lblPass),
};
#undef RK_PAIR

// "Winner to LW (tie: Home)": the position the faceoff's winner passes from.
int WinnerPosition(std::string_view faceoff) {
    constexpr std::string_view kPositions[] = {"LW", "LD", "C", "RD", "RW"};
    for (int p = 1; p <= 5; ++p)
        if (faceoff.starts_with("Winner to " + std::string(kPositions[p - 1]) + " ")) return p;
    return 3;
}

}  // namespace

std::vector<Driver::Choice> Driver::collect() {
    std::vector<Choice> v;
    FrmGame& g = app_.frmGame();
    for (Side s : {Side::Away, Side::Home}) {
        FrmGame::SideCells t = g.side(s);
        for (const Pair& pair : kPairs) {
            ui::Array<ui::Label>& labels = pair.label(t);
            if (!labels.Click) continue;
            for (int p = 1; p <= 5; ++p) {
                if (pair.cell(t)(p).BackColor != ClickNextColor || !labels(p).Enabled) continue;
                if (t.lblName(p).Caption.empty()) continue;
                v.push_back({&labels, p, labels(p).displayName()});
            }
        }
    }
    return v;
}

std::vector<std::string> Driver::choices() {
    std::vector<std::string> names;
    for (const Choice& c : collect()) names.push_back(c.name);
    return names;
}

bool Driver::step(std::string& done) {
    FrmGame& g = app_.frmGame();
    if (!g.Visible()) return false;
    if (g.cmdNextPeriod.Enabled) {
        done = "NEXT PERIOD";
        app_.dispatch([&] { g.cmdNextPeriod.press(); });
        return true;
    }
    // After the faceoff the winner's player at the card's position passes.
    if (g.lblCom(1).Caption == "FACE OFF" && g.lblAction(1).Caption == "FACE OFF") {
        const Side winner = random_() % 2 ? Side::Home : Side::Away;
        const int p = WinnerPosition(g.lblCom(2).Caption);
        ui::Array<ui::Label>& pass = g.side(winner).lblPass;
        done = pass(p).displayName();
        app_.dispatch([&] { pass.Click(p); });
        return true;
    }
    std::vector<Choice> v = g.lblCom(1).Caption == "FACE OFF" ? std::vector<Choice>{} : collect();
    if (v.empty()) {
        // A stoppage, or a play no connected label answers yet: the user faces off.
        done = "FO";
        app_.dispatch([&] { g.cmdFO.press(); });
        return true;
    }
    const Choice& c = v[random_() % v.size()];
    done = c.name;
    app_.dispatch([&] { c.labels->Click(c.position); });
    return true;
}

}  // namespace autoplay
