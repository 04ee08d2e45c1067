#include "game/possession/off_def_loose_puck.h"

#include "game/flow/board_colors.h"
#include "game/flow/frm_game.h"

namespace possession {
namespace {

// Whole: the text is exactly `first`. Begins: it begins with `first`. Around: it begins
// with `first` and ends with `last`, whatever stands between.
enum class Match { Whole, Begins, Around };

struct Rule {
    Match match;
    std::string_view first, last;
    int attacking, defending;  // the LP cell lit on each side, 0 none
};

// The whole vocabulary: a pairing not listed (attacking LW against defending LW, say)
// lights nothing.
constexpr Rule kRules[] = {
    {Match::Whole, "Off LW", {}, 1, 0},
    {Match::Whole, "Off LD", {}, 2, 0},
    {Match::Whole, "Off C", {}, 3, 0},
    {Match::Whole, "Off RD", {}, 4, 0},
    {Match::Whole, "Off RW", {}, 5, 0},
    {Match::Whole, "Def LW", {}, 0, 1},
    {Match::Whole, "Def LD", {}, 0, 2},
    {Match::Whole, "Def C", {}, 0, 3},
    {Match::Whole, "Def RD", {}, 0, 4},
    {Match::Whole, "Def RW", {}, 0, 5},
    {Match::Begins, "Off C vs Def C", {}, 3, 3},
    {Match::Begins, "Off C vs Def LD", {}, 3, 2},
    {Match::Begins, "Off C vs Def RD", {}, 3, 4},
    {Match::Begins, "Off LW vs Def LD", {}, 1, 2},
    {Match::Begins, "Off LW vs Def RD", {}, 1, 4},
    {Match::Begins, "Off RW vs Def LD", {}, 5, 2},
    {Match::Begins, "Off RW vs Def RD", {}, 5, 4},
    {Match::Begins, "Off LD vs Def LD", {}, 2, 2},
    {Match::Begins, "Off LD vs Def RD", {}, 2, 4},
    {Match::Begins, "Off LD vs Def RW", {}, 2, 5},
    {Match::Begins, "Off RD vs Def LD", {}, 4, 2},
    {Match::Begins, "Off RD vs Def RD", {}, 4, 4},
    {Match::Begins, "Off RD vs Def LW", {}, 4, 1},
    {Match::Around, "Off C", "Def C", 3, 3},
    {Match::Around, "Off LW", "Def RD", 1, 4},
    {Match::Around, "Off RW", "Def LD", 5, 2},
    {Match::Around, "Off LD", "Def RW", 2, 5},
    {Match::Around, "Off RD", "Def LW", 4, 1},
};

bool Holds(const Rule& r, std::string_view text) {
    switch (r.match) {
        case Match::Whole: return text == r.first;
        case Match::Begins: return text.starts_with(r.first);
        case Match::Around: return text.starts_with(r.first) && text.ends_with(r.last);
    }
    return false;
}

}  // namespace

void OffDefLoosePuck(std::string_view text, ui::Array<ui::Label>& attacking, ui::Array<ui::Label>& defending) {
    for (const Rule& r : kRules) {
        if (!Holds(r, text)) continue;
        if (r.attacking) attacking(r.attacking).BackColor = ClickNextColor;
        if (r.defending) defending(r.defending).BackColor = ClickNextColor;
    }
}

void OffDefLoosePuckRules(FrmGame& game, Side attacking) {
    const std::string line = game.lblCom(2).Caption;
    OffDefLoosePuck(line, game.side(attacking).lblLPRate, game.side(Other(attacking)).lblLPRate);
}

}  // namespace possession
