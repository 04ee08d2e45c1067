#include "transactions/frm_release_player.h"

#include "league/frm_away.h"
#include "league/tool_looks.h"
#include "platform/ui/design.h"

namespace {

using release::Kind;

// The statistics of the player released last, right of the panel, with Release All.
const ui::Row<FrmReleasePlayer> kStats{.cells = &FrmReleasePlayer::lblStat,
                                       .first = 1,
                                       .last = 16,
                                       .at = {TeamRosterTool::kRightLeft + 1080, 1200, 1200, 240},
                                       .step = {.y = 255},
                                       .look = {.font = looks::kNameFont, .align = ui::vbCenter},
                                       .rest = ui::vbWhite};

}  // namespace

FrmReleasePlayer::FrmReleasePlayer(Program& a)
    : ToolWindowWith(a, {.blankZeros = false},
                     {.window = "Release Player",
                      .step3 = "3. Select an individual player to be released or click Release All",
                      .rightWidth = 3360}) {
    Design(Image2.add(1), {.at = {rightCentre(1695), 5400, 1695, 870}, .picture = app.path("pictures/skater.png")});
    Design(Label1.add(1), {.at = {kRightLeft, 6360, rightWidth(), 480},
                           .caption = "Click this button to release every player (skaters and goalies) on a team.",
                           .align = ui::vbCenter,
                           .wordWrap = true});
    kStats.build(*this);
    Design(cmdAll, {.at = {rightCentre(1800), 6960, 1800, 600},
                    .caption = "Release All",
                    .font = looks::kBold,
                    .enabled = false});

    lblName.Click = [this](int i) { lblName_Click(i); };
    lblNameG.Click = [this](int g) { lblNameG_Click(g); };
    cmdAll.Click = [this] { cmdAll_Click(); };
}

// A new file: no team of it is loaded yet (the frame empties the list and the panel).
void FrmReleasePlayer::fileChosen() {
    TeamRosterTool::fileChosen();
    cmdAll.Enabled = false;
    work = ReleaseWork{};
}

// Until the new team is loaded nothing can be released: a team that fails to load leaves
// the store with the team before, which the list no longer names.
void FrmReleasePlayer::teamChosen(Side) {
    cmdAll.Enabled = false;
    work = ReleaseWork{};
}

void FrmReleasePlayer::teamLoaded(Side, const RosterData& roster) {
    work.loaded = true;
    work.skaters = static_cast<int>(roster.skaters.size());
    work.goalies = static_cast<int>(roster.goalies.size());
    cmdAll.Enabled = work.skaters + work.goalies > 0;
}

void FrmReleasePlayer::lblName_Click(int i) {
    namesToRest(Side::Away);
    ui::Label& name = lblName(i);
    if (name.Caption.empty()) return;
    name.BackColor = looks::kChosen;
    release(Kind::Skater, i);
}

// Unlike a skater's empty label, a goalie's leaves the other highlights as they are.
void FrmReleasePlayer::lblNameG_Click(int g) {
    ui::Label& name = lblNameG(g);
    if (name.Caption.empty()) {
        name.BackColor = kRestBack;
        return;
    }
    namesToRest(Side::Away);
    name.BackColor = looks::kChosen;
    release(Kind::Goalie, g);
}

void FrmReleasePlayer::release(Kind kind, int slot) {
    const bool skater = kind == Kind::Skater;
    ui::Label& label = names(kind)(slot);
    const std::string name = label.Caption;
    // Only a player of the last load, who is still on the team, is shown.
    if (!work.loaded || slot > (skater ? work.skaters : work.goalies)) return;
    if (MsgBox("Are you sure you want to release " + name + "?", ui::vbYesNo) != ui::vbYes) return;
    std::vector<std::optional<release::Line>> lines;
    if (!releaseRows({{kind, slot}}, false, lines)) return;
    stage(lines.front().value_or(release::Line{}));
    MsgBox(name + " has been released!", ui::vbOKOnly | ui::vbInformation, "Release Player");
    label.Caption.clear();
    label.BackColor = kRestBack;
    (skater ? work.skaterOut[slot] : work.goalieOut[slot]) = true;
}

void FrmReleasePlayer::cmdAll_Click() {
    const std::string team = lstTeams.Text();
    if (MsgBox("Are you sure you want to release every player on " + team + "?", ui::vbYesNo) != ui::vbYes) return;
    if (MsgBox("Are you ABSOLUTELY sure you want to release every player on " + team + "?", ui::vbYesNo) != ui::vbYes)
        return;
    if (!work.loaded) return;

    // The slots of the last load, less those released since; a slot without a name holds
    // nobody to take to the pool.
    const RosterStore& store = rosterStore(Side::Away);
    std::vector<release::Player> players;
    for (int i = 1; i <= work.skaters; ++i)
        if (!work.skaterOut[i] && !store.lblName(i).Caption.empty()) players.push_back({Kind::Skater, i});
    for (int g = 1; g <= work.goalies; ++g)
        if (!work.goalieOut[g] && !store.lblNameG(g).Caption.empty()) players.push_back({Kind::Goalie, g});

    std::vector<std::optional<release::Line>> lines;
    if (!releaseRows(players, true, lines)) return;
    for (const release::Player& p : players) {
        const bool skater = p.kind == Kind::Skater;
        names(p.kind)(p.slot).Caption.clear();
        (skater ? work.skaterOut[p.slot] : work.goalieOut[p.slot]) = true;
    }
    // The labels keep the last season line found.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (*line) {
            stage(**line);
            break;
        }
    MsgBox("All players from " + team + " have been released!", ui::vbOKOnly | ui::vbInformation, "Release Players");
    cmdAll.Enabled = false;
}

void FrmReleasePlayer::stage(const release::Line& line) {
    for (int n = kStats.first; n <= kStats.last; ++n) {
        const size_t k = static_cast<size_t>(n - kStats.first);
        lblStat(n).Caption = k < line.size() ? line[k] : "";
    }
}

bool FrmReleasePlayer::releaseRows(const std::vector<release::Player>& players, bool wholeTeam,
                                   std::vector<std::optional<release::Line>>& lines) {
    return carry("release", [&](data::Database& db) {
        lines = release::Release(db, rosterStore(Side::Away), players, wholeTeam, afterRow);
    });
}
