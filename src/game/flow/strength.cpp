#include "game/flow/strength.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/program.h"
#include "game/flow/cell_count.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "game/penalties/frm_pen_box.h"
#include "platform/runtime/basic.h"

namespace {

constexpr int kSlots = 3;

std::array<std::string, kSlots> BoardSlots(Program& app, Side s) {
    FrmGame::SideCells t = app.frmGame().side(s);
    return {t.lblPenBox(1).Caption, t.lblPenBox(2).Caption, t.lblPenBox(3).Caption};
}

std::array<std::string, kSlots> WaitingSlots(Program& app, Side s) {
    FrmPenBox::SideCells w = app.frmPenBox().side(s);
    return {w.lblPenBox(1).Caption, w.lblPenBox(2).Caption, w.lblPenBox(3).Caption};
}

int Filled(const std::array<std::string, kSlots>& slots) {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const std::string& n) { return !n.empty(); }));
}

bool Holds(const std::array<std::string, kSlots>& slots, const std::string& name) {
    return std::find(slots.begin(), slots.end(), name) != slots.end();
}

int SlotCount(Program& app, Side s) { return 5 - Filled(BoardSlots(app, s)) - Filled(WaitingSlots(app, s)); }

// A position counts once for each box it is not named in.
int BoardCount(Program& app, Side s) {
    FrmGame::SideCells t = app.frmGame().side(s);
    int n = 0;
    for (const auto& slots : {BoardSlots(app, s), WaitingSlots(app, s)})
        for (int p = 1; p <= 5; ++p) {
            const std::string& name = t.lblName(p).Caption;
            if (!name.empty() && !Holds(slots, name)) ++n;
        }
    return n;
}

// A percentage as the box score shows it: the whole number, a half to the even one.
std::string Percent(double value) { return rt::CStr(rt::RoundHalfEven(value)) + "%"; }

}  // namespace

void MisconductAdjustment(const GameState& st, SkaterCount& c) {
    for (const std::string* m : {&st.AwayMisconduct1, &st.AwayMisconduct2, &st.AwayMisconduct3})
        if (!m->empty() && c.home - c.away == 1) c.away = c.home;
    for (const std::string* m : {&st.HomeMisconduct1, &st.HomeMisconduct2, &st.HomeMisconduct3})
        if (!m->empty() && c.away - c.home == 1) c.home = c.away;
}

SkaterCount StrengthCount(Program& app, CountForm form) {
    SkaterCount c;
    if (form == CountForm::Slots) c = {SlotCount(app, Side::Away), SlotCount(app, Side::Home)};
    else c = {BoardCount(app, Side::Away), BoardCount(app, Side::Home)};
    MisconductAdjustment(app.state(), c);
    return c;
}

void CountPowerPlay(Program& app, PowerPlayTrigger trigger) {
    GameState& st = app.state();
    if (trigger == PowerPlayTrigger::Pending && st.PenaltyPending != 1) return;
    if (trigger == PowerPlayTrigger::Uncounted &&
        (st.AwayPPCounted != 0 || st.HomePPCounted != 0 || st.AwaySHCounted != 0 || st.HomeSHCounted != 0))
        return;
    const SkaterCount c = StrengthCount(app, CountForm::Slots);
    FrmStats& box = app.frmStats();
    if (c.home < c.away) {
        AddOne(box.lblPPA);
        AddOne(box.lblSHH);
        st.AwayPPCounted = 1, st.HomePPCounted = 0, st.AwaySHCounted = 0, st.HomeSHCounted = 1;
    } else if (c.away < c.home) {
        AddOne(box.lblPPH);
        AddOne(box.lblSHA);
        st.AwayPPCounted = 0, st.HomePPCounted = 1, st.AwaySHCounted = 1, st.HomeSHCounted = 0;
    } else {
        st.AwayPPCounted = st.HomePPCounted = st.AwaySHCounted = st.HomeSHCounted = 0;
    }
    if (trigger == PowerPlayTrigger::Pending) st.PenaltyPending = 0;
}

void UpdateSpecialTeamsPercentages(Program& app) {
    FrmStats& box = app.frmStats();
    for (Side s : {Side::Away, Side::Home}) {
        FrmStats::SideCells own = box.side(s);
        FrmStats::SideCells other = box.side(Other(s));
        const double chances = rt::Val(own.lblPP.Caption);
        if (chances > 0) {
            const double goals = rt::Val(own.lblPPG(0).Caption);
            own.lblPPPer.Caption = Percent(std::min(rt::RoundHalfEven(goals * 100 / chances), 100.0));
        }
        const double spells = rt::Val(own.lblSH.Caption);
        if (spells > 0) {
            const double against = rt::Val(other.lblPPG(0).Caption);
            own.lblSHPer.Caption = Percent(std::max(rt::RoundHalfEven((spells - against) * 100 / spells), 0.0));
        }
    }
}
