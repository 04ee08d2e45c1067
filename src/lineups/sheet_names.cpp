// What the names of a lineup sheet do: the pointer over a skater's or a goalie's name shows
// his card from the sheet's own roster store; a click on a name opens the entry of an
// injury before the game. Also the team's injury report.
#include "league/roster_store.h"
#include "lineups/frm_goalie_card.h"
#include "lineups/frm_inj_player.h"
#include "lineups/frm_injury_report.h"
#include "lineups/frm_player_card.h"
#include "lineups/lineup_sheet.h"
#include "platform/runtime/basic.h"

using namespace lineup;

namespace {

// Closes a card if it is open; a card that is not open has nothing to close.
template <class Card>
void CloseCard(Program& app) {
    if (Card* card = app.peek<Card>()) card->cmdClose.press();
}

template <class Card>
void CloseShownCard(Program& app) {
    if (Card* card = app.peek<Card>(); card && card->Visible()) card->cmdClose.press();
}

}  // namespace

void LineupSheet::lblSkater_MouseMove(int r) {
    CloseShownCard<FrmGoalieCard>(app);
    const std::string name = lblSkater(r).Caption;
    if (name.empty()) {
        CloseCard<FrmGoalieCard>(app);
        CloseCard<FrmPlayerCard>(app);
        return;
    }
    RosterStore& s = store();
    // Every slot of that name writes the card: with two, the later one's values stand.
    for (int slot = 1; slot <= RosterStore::kSkaterSlots; ++slot)
        if (s.lblName(slot).Caption == name) app.frmPlayerCard().fill(s, slot);
    // Shown also when no slot matched: the card keeps what it showed.
    app.frmPlayerCard().Show();
}

void LineupSheet::lblGoalie_MouseMove(int g) {
    CloseShownCard<FrmPlayerCard>(app);
    const std::string name = lblGoalie(g).Caption;
    if (name.empty()) {
        CloseCard<FrmGoalieCard>(app);
        CloseCard<FrmPlayerCard>(app);
        return;
    }
    RosterStore& s = store();
    // By name, not by row: every goalie slot of that name writes the card.
    for (int slot = 1; slot <= RosterStore::kGoalieSlots; ++slot)
        if (s.lblNameG(slot).Caption == name) app.frmGoalieCard().fill(s, slot);
    // The store keeps the "0"s of this one save row; the card shows them empty.
    FrmGoalieCard& card = app.frmGoalieCard();
    for (int c = 0; c <= 5; ++c)
        if (card.lblDRWRate(c).Caption == "0") card.lblDRWRate(c).Caption = "";
    card.Show();
}

std::string LineupSheet::injuryTag(bool goalie) const {
    if (side_ == Side::Away) return goalie ? "AwayG" : "Away";
    return goalie ? "HomeH" : "Home";
}

// A row without a player has nobody to be injured.
void LineupSheet::lblSkater_Click(int r) {
    if (!HoldsPlayer(lblSkater(r).Caption)) return;
    lblInjury(0).Caption = std::to_string(r);
    openInjuryEntry(lblSkater(r).Caption, false);
}

void LineupSheet::lblGoalie_Click(int g) {
    if (!HoldsPlayer(lblGoalie(g).Caption)) return;
    lblInjuryG(0).Caption = std::to_string(g);
    openInjuryEntry(lblGoalie(g).Caption, true);
}

void LineupSheet::openInjuryEntry(const std::string& name, bool goalie) {
    // Its first touch creates it, and its load closes any card that is shown.
    FrmInjPlayer& entry = app.frmInjPlayer();
    entry.Label1(0).Caption = name + " is injured.";
    entry.Label1(2).Caption = injuryTag(goalie);
    Hide();
    entry.Show();
}

void LineupSheet::cmdInjury_Click() {
    FrmInjuryReport& report = app.frmInjuryReport();
    report.lstInjuries.Clear();
    // What the data file recorded when the team was loaded, not what was entered here.
    RosterStore& s = store();
    for (int slot = 1; slot <= RosterStore::kSkaterSlots; ++slot)
        if (rt::Val(s.lblInjury(slot).Caption) > 0)
            report.lstInjuries.AddItem(s.lblName(slot).Caption + " - " + s.lblInjury(slot).Caption + " Games");
    for (int slot = 1; slot <= RosterStore::kGoalieSlots; ++slot)
        if (rt::Val(s.lblInjuryG(slot).Caption) > 0)
            report.lstInjuries.AddItem(s.lblNameG(slot).Caption + " - " + s.lblInjuryG(slot).Caption + " Games");
    report.Show();
}
