#include "lineups/seeding.h"

#include "game/flow/frm_stats.h"
#include "league/roster_store.h"
#include "lineups/lineup_sheet.h"
#include "platform/runtime/basic.h"

using namespace lineup;

namespace {

double ShiftKey(const std::string& item) {
    const size_t at = item.find(" -");
    if (at == std::string::npos || at + 3 > item.size()) return 0;
    return rt::RoundHalfEven(rt::Val(std::string_view(item).substr(at + 3)));
}

// A slot holds a skater when its name is more than blanks: the store creates one slot's
// name as a single blank, which is no player.
bool HoldsSkater(const std::string& name) { return !rt::Trim(name).empty(); }

bool IsDefence(const std::string& pos) { return pos.starts_with("D") || pos.starts_with("LD") || pos.starts_with("RD"); }

// A fresh sheet for the team about to be seeded: one left loaded by an abandoned new game
// would otherwise keep the earlier team's lines, red names and injuries.
LineupSheet& FreshSheet(Program& app, Side side) {
    if (LineupSheet* old = app.peek<LineupSheet>(side)) old->Unload();
    return app.lineup(side);
}

}  // namespace

void SortByShift(std::vector<std::string>& items) {
    // Each pair is compared by the texts standing at i and j at that moment; the order of
    // equal keys is whatever this leaves, and the sheets' row order depends on it.
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (j != i && ShiftKey(items[j]) < ShiftKey(items[i])) std::swap(items[i], items[j]);
}

void SeedLineupSheet(Program& app, Side side) {
    RosterStore& store = app.roster(side);
    // The sheet loads (its load takes the team colours from the store) before anything else.
    LineupSheet& sheet = FreshSheet(app, side);
    const std::string team = store.lblTeamName(1).Caption;
    sheet.lblTeam(0).Caption = team;
    FrmStats::SideCells box = app.frmStats().side(side);
    for (int k : {1, 0, 2}) box.lblTeam(k).Caption = team;

    auto item = [&store](int s) { return store.lblName(s).Caption + " - " + store.lblShft(s).Caption; };
    std::vector<std::string> items;
    for (int s = 1; s <= RosterStore::kSkaterSlots; ++s)
        if (HoldsSkater(store.lblName(s).Caption)) items.push_back(item(s));
    SortByShift(items);
    // The store's scratch list holds the order; it starts empty so that a second seeding
    // of the same store cannot push rows past the sheet's last.
    store.lstSkaters.Clear();
    for (const std::string& it : items) store.lstSkaters.AddItem(it);

    // Rows the team does not fill keep no name of an earlier team in the box score.
    for (int r = 1; r <= kRows; ++r) box.lblName(r).Caption = "";
    for (int s = 1; s <= RosterStore::kSkaterSlots; ++s) {
        if (!HoldsSkater(store.lblName(s).Caption)) continue;
        const std::string mine = item(s);
        // Every row whose item matches: two slots with the same name and rating both
        // write both rows, the later slot last.
        for (int p = 0; p < store.lstSkaters.ListCount(); ++p) {
            if (store.lstSkaters.List(p) != mine) continue;
            const int r = p + 1;
            sheet.lblSkater(r).Caption = store.lblName(s).Caption;
            sheet.lblPos(r).Caption = store.lblPos(s).Caption;
            sheet.lblShft(r).Caption = store.lblShft(s).Caption;
            sheet.lblPP(r).Caption = store.lblPPRank(s).Caption;
            sheet.lblPK(r).Caption = store.lblSHRank(s).Caption;
            if (rt::Val(store.lblInjury(s).Caption) > 0) sheet.lblSkater(r).ForeColor = InjuredColor;
            box.lblName(r).Caption = store.lblName(s).Caption;
        }
    }

    // Goalies stay in their slot order; an injured one is marked on either sheet.
    for (int g = 1; g <= kGoalies; ++g) {
        sheet.lblGoalie(g).Caption = store.lblNameG(g).Caption;
        box.lblNameG(g).Caption = store.lblNameG(g).Caption;
        sheet.lblStart(g).Caption = store.lblStart(g).Caption;
        if (rt::Val(store.lblInjuryG(g).Caption) > 0) sheet.lblGoalie(g).ForeColor = InjuredColor;
    }

    // Rank cells in the colours of the player's position.
    for (int r = 1; r <= kRows; ++r) {
        const bool defence = IsDefence(sheet.lblPos(r).Caption);
        for (ui::Label* rank : {&sheet.lblPP(r), &sheet.lblPK(r)}) {
            if (rank->Caption.empty()) continue;
            rank->BackColor = defence ? DefenceRankColor : ForwardRankColor;
            rank->ForeColor = defence ? ui::vbWhite : ui::sys::WindowText;
        }
    }
}
