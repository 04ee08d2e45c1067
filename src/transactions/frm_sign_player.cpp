/*
 * Builds the Sign Free Agent window on the add-player frame and signs a chosen pool player into
 * the loaded team. A click on either pool list asks for confirmation, looks for a free slot of
 * that kind, runs sign::Sign through carry, and only when it succeeds writes the name into that
 * slot's label, spreads the returned season line over the hidden statistics labels and refills the
 * lists.
 */
#include "transactions/frm_sign_player.h"

#include "league/frm_away.h"
#include "league/tool_looks.h"
#include "platform/ui/design.h"
#include "transactions/sign.h"

namespace {

using rows::Kind;

// Sixteen labels, indices 1 to 16, each 255 below the one before: label 16 stands at y 840 + 15 ×
// 255 = 4665.
const ui::Row<FrmSignPlayer> kSignStats{.cells = &FrmSignPlayer::lblStat,
                                        .first = 1,
                                        .last = 16,
                                        .at = {2550, 840, 600, 240},
                                        .step = {.y = 255},
                                        .look = {.visible = false},
                                        .rest = ui::vbWhite};

}  // namespace

FrmSignPlayer::FrmSignPlayer(Program& a)
    : AddPlayerTool(a, {.window = "Sign Free Agent",
                        .skaters = "Choose Skater to Sign",
                        .goalies = "Choose Goalie to Sign",
                        .step3 = "3. Select a player to be signed",
                        .skaterPool = &tables::FreeSkaters(),
                        .goaliePool = &tables::FreeGoalies(),
                        .skipEmpty = true}) {
    kSignStats.build(*this);
    lstSkaters.Click = [this] { signPlayer(Kind::Skater); };
    lstGoalies.Click = [this] { signPlayer(Kind::Goalie); };
}

void FrmSignPlayer::signPlayer(Kind kind) {
    const std::optional<Choice> choice = chosen(kind);
    if (!choice) return;
    const std::string& name = choice->name;
    RosterStore& store = app.frmAway();
    if (MsgBox("Are you sure you want " + store.lblTeam(0).Caption + " to sign " + name + "?", ui::vbYesNo) != ui::vbYes)
        return;
    // A slot of 0 means the team has no free slot of this kind; the check follows the
    // confirmation, so the user is asked before being told.
    const int slot = freeSlot(kind);
    if (slot == 0) {
        MsgBox("Signing not possible, no roster space!", ui::vbOKOnly | ui::vbInformation, looks::kErrorMessage);
        return;
    }
    std::vector<std::string> line;
    const sign::Team team{store.lblID.Caption, lblTeam(1).Caption};
    // On false the window is left as it was: no name, no statistics and no list refresh.
    if (!carry("signing", [&](data::Database& db) { line = sign::Sign(db, kind, name, team, store, slot, afterRow); }))
        return;

    names(kind)(slot).Caption = name;
    // A goalie's line has 15 figures: the last label is emptied.
    for (int n = kSignStats.first; n <= kSignStats.last; ++n) {
        // Label n takes figure n - 1; with 15 figures, label 16 gives f = 15, past the end, and
        // gets "".
        const size_t f = static_cast<size_t>(n - kSignStats.first);
        lblStat(n).Caption = f < line.size() ? line[f] : "";
    }
    MsgBox("Player has been signed!", ui::vbOKOnly | ui::vbInformation, "Sign Player");
    listPlayers();
    disableWhenFull(kind);
}
