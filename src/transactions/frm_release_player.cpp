#include "transactions/frm_release_player.h"

#include "league/frm_away.h"
#include "platform/ui/design.h"

namespace {

using release::Kind;
using W = FrmReleasePlayer;

constexpr ui::Color kChosen = 0xE0E0E0;  // the name clicked last
constexpr const char* kErrorTitle = "Error";

// Three columns: the file and the team lists, the team's panel, the statistics with
// Release All.
// The list column's width breaks the instructions' blanks before each step's number.
constexpr double kListLeft = 120, kListWidth = 2310;
constexpr double kPanelLeft = 2550, kPanelWidth = 2880;
constexpr double kRightLeft = 5550, kRightWidth = 3360;
constexpr double kNameStep = 255, kNameHeight = 240;

const ui::Font kNameFont{.Name = "Arial Narrow", .Size = 9, .Bold = true};
const ui::Font kHeadingFont{.Bold = true};

constexpr const char* kInstructions =
    "Instructions:                                    1. Select Data File                            2. Select a "
    "team                              3. Select an individual player to be released or click Release All";

const ui::ControlDesign kListHeading{.font = kHeadingFont, .align = ui::vbCenter, .back = 0xC0C0C0, .fore = 0xC00000};

// The team's players, the goalies under the skaters, and the statistics of the player
// released last.
const ui::Row<W> kSkaters{.cells = &W::lblName,
                          .first = 1,
                          .last = RosterStore::kSkaterSlots,
                          .at = {kPanelLeft, 840, kPanelWidth, kNameHeight},
                          .step = {.y = kNameStep},
                          .look = {.font = kNameFont},
                          .rest = LeagueTool::kRestBack};
const ui::Row<W> kGoalies{.cells = &W::lblNameG,
                          .first = 1,
                          .last = RosterStore::kGoalieSlots,
                          .at = {kPanelLeft, 7200, kPanelWidth, kNameHeight},
                          .step = {.y = kNameStep},
                          .look = {.font = kNameFont},
                          .rest = LeagueTool::kRestBack};
const ui::Row<W> kStats{.cells = &W::lblStat,
                        .first = 1,
                        .last = 16,
                        .at = {kRightLeft + 1080, 1200, 1200, kNameHeight},
                        .step = {.y = kNameStep},
                        .look = {.font = kNameFont, .align = ui::vbCenter},
                        .rest = ui::vbWhite};

}  // namespace

FrmReleasePlayer::FrmReleasePlayer(Program& a) : ToolWindowWith(a, {.blankZeros = false}) {
    SetFrame({.caption = "Release Player", .border = ui::vbFixedSingle, .maxButton = false, .width = 9030, .height = 8520});

    Design(Image1, {.at = {kRightLeft + (kRightWidth - 960) / 2, 120, 960, 960}, .picture = app.path("pictures/team.png")});
    Design(Image2.add(1), {.at = {kRightLeft + (kRightWidth - 1695) / 2, 5400, 1695, 870},
                           .picture = app.path("pictures/skater.png")});

    Label1.addRange(0, 2);
    Design(Label1(0), {.at = {kPanelLeft, 120, kPanelWidth, 255},
                       .caption = "TEAM",
                       .font = kHeadingFont,
                       .align = ui::vbCenter,
                       .back = kRestBack,
                       .fore = kRestFore});
    Design(Label1(1), {.at = {kRightLeft, 6360, kRightWidth, 480},
                       .caption = "Click this button to release every player (skaters and goalies) on a team.",
                       .align = ui::vbCenter,
                       .wordWrap = true});
    Design(Label1(2), {.at = {kListLeft, 120, kListWidth, 1560},
                       .caption = kInstructions,
                       .font = kNameFont,
                       .back = ui::vbWhite,
                       .wordWrap = true});

    Design(Label26, kListHeading);
    Design(Label26, {.at = {kListLeft, 1800, kListWidth, 255}, .caption = "Select Data File"});
    useFileList(filData, &txtDataFile);
    Design(filData, {.at = {kListLeft, 2055, kListWidth, 2565}});
    // The chosen file's name, never shown.
    Design(txtDataFile, {.at = {kListLeft, 4620, kListWidth, 285}, .visible = false});

    Design(Label27, kListHeading);
    Design(Label27, {.at = {kListLeft, 4740, kListWidth, 255}, .caption = "Choose Team"});
    Design(lstTeams, {.at = {kListLeft, 4995, kListWidth, 3405}});

    Design(lblTeam.add(1), {.at = {kPanelLeft, 375, kPanelWidth, 315},
                            .font = ui::Font{.Size = 9.75, .Bold = true},
                            .align = ui::vbCenter,
                            .back = kRestBack,
                            .fore = kRestFore});
    kSkaters.build(*this);
    kGoalies.build(*this);
    // Names from the league file: one line each, cut with an ellipsis when too long.
    lblTeam(1).Ellipsis = true;
    for (ui::Array<ui::Label>* names : {&lblName, &lblNameG}) names->each([](int, ui::Label& l) { l.Ellipsis = true; });
    kStats.build(*this);

    Design(cmdAll, {.at = {kRightLeft + (kRightWidth - 1800) / 2, 6960, 1800, 600},
                    .caption = "Release All",
                    .font = kHeadingFont,
                    .enabled = false});

    usePanel(Side::Away, {Label1(0), lblTeam(1), lblName, lblNameG});
    useTeamList(lstTeams, Side::Away);
    lblName.Click = [this](int i) { lblName_Click(i); };
    lblNameG.Click = [this](int g) { lblNameG_Click(g); };
    cmdAll.Click = [this] { cmdAll_Click(); };
}

// A new file: no team of it is loaded yet (the frame has emptied the list and the panel).
void FrmReleasePlayer::fileReset() {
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

void FrmReleasePlayer::namesToRest() {
    kSkaters.toRest(*this);
    kGoalies.toRest(*this);
}

void FrmReleasePlayer::lblName_Click(int i) {
    namesToRest();
    ui::Label& name = lblName(i);
    if (name.Caption.empty()) return;
    name.BackColor = kChosen;
    release(Kind::Skater, i);
}

// Unlike a skater's empty label, a goalie's leaves the other highlights as they are.
void FrmReleasePlayer::lblNameG_Click(int g) {
    ui::Label& name = lblNameG(g);
    if (name.Caption.empty()) {
        kGoalies.toRest(*this, g, g);
        return;
    }
    namesToRest();
    name.BackColor = kChosen;
    release(Kind::Goalie, g);
}

void FrmReleasePlayer::release(Kind kind, int slot) {
    const bool skater = kind == Kind::Skater;
    ui::Label& label = skater ? lblName(slot) : lblNameG(slot);
    const std::string name = label.Caption;
    // Only a player of the last load, who is still on the team, is shown.
    if (!work.loaded || slot > (skater ? work.skaters : work.goalies)) return;
    if (MsgBox("Are you sure you want to release " + name + "?", ui::vbYesNo) != ui::vbYes) return;
    std::vector<std::optional<release::Line>> lines;
    if (!carry({{kind, slot}}, false, lines)) return;
    stage(lines.front().value_or(release::Line{}));
    MsgBox(name + " has been released!", ui::vbOKOnly | ui::vbInformation, "Release Player");
    label.Caption.clear();
    (skater ? kSkaters : kGoalies).toRest(*this, slot, slot);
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
    if (!carry(players, true, lines)) return;
    for (const release::Player& p : players) {
        const bool skater = p.kind == Kind::Skater;
        (skater ? lblName(p.slot) : lblNameG(p.slot)).Caption.clear();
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

bool FrmReleasePlayer::carry(const std::vector<release::Player>& players, bool wholeTeam,
                             std::vector<std::optional<release::Line>>& lines) {
    const std::string failed = "The release could not be made in \"" + txtDataFile.Text.get() + "\": ";
    const std::string unchanged = "\r\nNothing was changed in that file.";
    try {
        lines = release::Release(dataFile(), rosterStore(Side::Away), players, wholeTeam, afterRow);
        return true;
    } catch (const release::NoRecords&) {
        MsgBox("No Records Found", ui::vbOKOnly, kErrorTitle);
    } catch (const release::Refused& e) {
        MsgBox(failed + e.what() + unchanged, ui::vbExclamation, kErrorTitle);
    } catch (const data::Error& e) {
        MsgBox(failed + e.description + unchanged, ui::vbExclamation, kErrorTitle);
    }
    return false;
}
