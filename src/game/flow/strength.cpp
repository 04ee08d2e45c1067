/*
 * Reads the penalty-slot captions on the game screen and in the waiting box to count each team's
 * skaters, then evens out a one-skater gap that a misconduct alone causes. CountPowerPlay drives
 * the flow: it takes the slot count, clears the counted flags in GameState, and when the counts
 * differ adds to the box score's PP and SH cells and sets the flags again. Because those flags are
 * set, the Uncounted trigger stays quiet until something clears them.
 * UpdateSpecialTeamsPercentages later reads those same box-score cells back as numbers.
 */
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

// Example: two filled slots on the game screen and one in the waiting box give 5 - 2 - 1 = 2
// skaters.
int SlotCount(Program& app, Side s) { return 5 - Filled(BoardSlots(app, s)) - Filled(WaitingSlots(app, s)); }

// A position counts once for each box it is not named in.
int BoardCount(Program& app, Side s) {
    FrmGame::SideCells t = app.frmGame().side(s);
    int n = 0;
    // The two slot lists are walked in turn, so a player named in neither adds 2 and one named in
    // just one adds 1: five players with no penalties give 10.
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
    // Each filled away misconduct cell lifts the away count to the home count when home is exactly
    // one ahead, so away 4 and home 5 become 5 and 5; a gap of two stays as it is.
    for (const std::string* m : st.side(Side::Away).misconducts())
        if (!m->empty() && c.home - c.away == 1) c.away = c.home;
    for (const std::string* m : st.side(Side::Home).misconducts())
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
    // Pending goes on only while a penalty was just called (PenaltyPending 1), and Uncounted only
    // while no counted flag is set, so one strength is never counted twice.
    if (trigger == PowerPlayTrigger::Pending && st.PenaltyPending != 1) return;
    if (trigger == PowerPlayTrigger::Uncounted && st.anyCounted()) return;
    const SkaterCount c = StrengthCount(app, CountForm::Slots);
    // The flags are cleared before the comparison, so level strengths leave none set and the next
    // Uncounted recount can count again.
    st.clearCounted();
    if (c.home != c.away) {
        // The side with more skaters has a power play, the other is short-handed.
        const Side strong = c.home < c.away ? Side::Away : Side::Home;
        FrmStats& box = app.frmStats();
        AddOne(box.side(strong).lblPP);
        AddOne(box.side(Other(strong)).lblSH);
        st.side(strong).PPCounted = 1;
        st.side(Other(strong)).SHCounted = 1;
    }
    // PenaltyPending is reset after the count whatever the strengths were, and only for the
    // Pending trigger.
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
            // Example: 1 power-play goal in 3 chances gives 33.33, rounded to 33 and shown as
            // "33%"; the min keeps it at 100 should goals outnumber chances.
            own.lblPPPer.Caption = Percent(std::min(rt::RoundHalfEven(goals * 100 / chances), 100.0));
        }
        const double spells = rt::Val(own.lblSH.Caption);
        if (spells > 0) {
            const double against = rt::Val(other.lblPPG(0).Caption);
            // The kill rate counts spells without a goal against: 4 spells and 1 goal against give
            // 75%, and the max keeps it at 0 when goals against outnumber spells.
            own.lblSHPer.Caption = Percent(std::max(rt::RoundHalfEven((spells - against) * 100 / spells), 0.0));
        }
    }
}
