#include "transactions/frm_move_player.h"

#include "league/frm_away.h"
#include "league/tool_looks.h"
#include "platform/ui/design.h"
#include "transactions/move.h"

namespace {

using rows::Kind;

using looks::kErrorMessage;

}  // namespace

FrmMovePlayer::FrmMovePlayer(Program& a)
    : AddPlayerTool(a, {.window = "Move Player",
                        .skaters = "Choose Skater to Add",
                        .goalies = "Choose Goalie to Add",
                        .step3 = "3. Select a player to be moved",
                        // Every rostered player of every team, the loaded team's own included.
                        .skaterPool = &tables::Skaters(),
                        .goaliePool = &tables::Goalies()}) {
    for (ui::TextBox* t : {&txtOldID, &txtOldTeam}) Design(*t, {.at = {2550, 840, 1200, 285}, .visible = false});
    lstSkaters.Click = [this] { movePlayer(Kind::Skater); };
    lstGoalies.Click = [this] { movePlayer(Kind::Goalie); };
}

void FrmMovePlayer::movePlayer(Kind kind) {
    const std::optional<Choice> choice = chosen(kind);
    if (!choice) return;
    const std::string& name = choice->name;
    const std::string team = lstTeams.Text();
    if (MsgBox("Are you sure you want to move " + name + " to " + team + "?", ui::vbYesNo) != ui::vbYes) return;

    // The labels in slot order: one showing him ends the move; the first empty one takes him.
    int slot = 0;
    const int last = rows::Of(kind).slotCount;
    for (int i = 1; i <= last && slot == 0; ++i) {
        const std::string& shown = names(kind)(i).Caption;
        if (shown == name) {
            MsgBox("Player is already on team!", ui::vbOKOnly | ui::vbInformation, kErrorMessage);
            return;
        }
        if (shown.empty()) slot = i;
    }
    if (slot == 0) {
        MsgBox("Move not possible, no roster space!", ui::vbOKOnly | ui::vbInformation, kErrorMessage);
        return;
    }

    RosterStore& store = app.frmAway();
    const moves::Team to{store.lblID.Caption, store.lblTeamName(1).Caption};
    moves::Former former;
    if (!carry("move", [&](data::Database& db) { former = moves::Move(db, kind, name, choice->occurrence, to, afterRow); }))
        return;
    names(kind)(slot).Caption = name;
    // One player of a kind per choice of a team: choosing it again enables the list.
    players(kind).Enabled = false;
    txtOldID.Text = former.id;
    txtOldTeam.Text = former.team;
    MsgBox("Player move complete!", ui::vbOKOnly | ui::vbInformation, kind == Kind::Skater ? "Move Player" : "Player Move");
}
