#include "league/league_tool.h"

#include <stdexcept>

#include "league/roster_store.h"
#include "league/tool_looks.h"
#include "platform/ui/design.h"

namespace {

// Runs f on the labels of slots 1..last that the array has: a window may keep other
// cells in the same array (the ratings viewer's cards), which are not slots.
template <class F>
void Slots(ui::Array<ui::Label>& cells, int last, F&& f) {
    for (int k = 1; k <= last; ++k)
        if (cells.exists(k)) f(k, cells(k));
}

// The heading, the team label and the names: their heights, and the step from one name to
// the next.
constexpr double kHeadingHeight = 255, kTeamHeight = 315;
constexpr double kNameHeight = 240, kNameStep = 255;
const ui::Font kTeamFont{.Size = 9.75, .Bold = true};

// The panel picture: its frame, and the bands the names stand under.
constexpr double kPictureTop = 120, kPictureWidth = 2520, kPictureHeight = 8400;
constexpr double kPictureInset = 120;
constexpr double kPictureSkatersTop = 1200, kPictureGoaliesTop = 7680;

}  // namespace

ui::Rect LeagueTool::panelPicture(double left) { return {left, kPictureTop, kPictureWidth, kPictureHeight}; }

PanelPlace LeagueTool::onPanelPicture(double left, bool overlay) {
    return {.left = left + kPictureInset,
            .top = kPictureTop + kPictureInset,
            .width = kPictureWidth - 2 * kPictureInset,
            .skatersTop = kPictureSkatersTop,
            .goaliesTop = kPictureGoaliesTop,
            .overlay = overlay};
}

LeagueTool::LeagueTool(Program& a, LeagueSetup setup)
    : ToolWindow(a, {.folder = DataFolder::Current,
                     .mainMenu = true,
                     .drops = setup.twoSides ? DroppedStores::AwayAndHome : DroppedStores::Away}),
      setup_(setup) {}

void LeagueTool::usePanel(Side side, TeamPanel panel, const PanelPlace& place) {
    Design(panel.heading, {.at = {place.left, place.top, place.width, kHeadingHeight},
                           .caption = "TEAM",
                           .font = looks::kBold,
                           .align = ui::vbCenter,
                           .back = kRestBack,
                           .fore = kRestFore,
                           .overlay = place.overlay});
    // Names from the league file keep to one line, cut with an ellipsis when too long.
    Design(panel.team, {.at = {place.left, place.top + kHeadingHeight, place.width, kTeamHeight},
                        .font = kTeamFont,
                        .align = ui::vbCenter,
                        .back = kRestBack,
                        .fore = kRestFore,
                        .ellipsis = true,
                        .overlay = place.overlay});
    auto names = [&](ui::Array<ui::Label>& cells, int slots, double top) {
        for (int k = 1; k <= slots; ++k)
            Design(cells.add(k), {.at = {place.left, top + (k - 1) * kNameStep, place.width, kNameHeight},
                                  .font = looks::kNameFont,
                                  .back = kRestBack,
                                  .ellipsis = true,
                                  .overlay = place.overlay});
    };
    names(panel.skaters, RosterStore::kSkaterSlots, place.skatersTop);
    names(panel.goalies, RosterStore::kGoalieSlots, place.goaliesTop);
    panels_[index(side)] = Panel{&panel.heading, &panel.team, &panel.skaters, &panel.goalies};
}

void LeagueTool::namesToRest(Side side) {
    const std::optional<Panel>& p = panels_[index(side)];
    if (!p) return;
    namesToRest(*p->skaters);
    namesToRest(*p->goalies);
}

void LeagueTool::namesToRest(ui::Array<ui::Label>& names) {
    for (const std::optional<Panel>& p : panels_) {
        if (!p || (&names != p->skaters && &names != p->goalies)) continue;
        const int slots = &names == p->skaters ? RosterStore::kSkaterSlots : RosterStore::kGoalieSlots;
        Slots(names, slots, [](int, ui::Label& l) { l.BackColor = kRestBack; });
        return;
    }
    throw std::logic_error(names.name() + " holds no names of a team panel");
}

void LeagueTool::useTeamList(ui::ListBox& list, Side side) {
    // The one order of every roster tool's team list.
    list.Sorted = true;
    list.Click = [this, side] { chooseTeam(side); };
    lists_[index(side)] = &list;
}

void LeagueTool::clearTeam(Side side) {
    const std::optional<Panel>& p = panels_[index(side)];
    if (!p) return;
    namesToRest(side);
    p->heading->BackColor = kRestBack;
    p->heading->ForeColor = kRestFore;
    p->team->BackColor = kRestBack;
    p->team->ForeColor = kRestFore;
    p->team->Caption.clear();
    Slots(*p->skaters, RosterStore::kSkaterSlots, [](int, ui::Label& l) { l.Caption.clear(); });
    Slots(*p->goalies, RosterStore::kGoalieSlots, [](int, ui::Label& l) { l.Caption.clear(); });
}

bool LeagueTool::loadTeam(Side side, const std::string& name) {
    RosterData roster;
    if (!loadRoster(name, side, &roster)) return false;
    RosterStore& store = rosterStore(side);
    if (const std::optional<Panel>& p = panels_[index(side)]) {
        p->team->Caption = store.lblTeamName(1).Caption;
        p->heading->BackColor = TeamColourOr(store.lblCol1(1).Caption, kRestBack);
        p->heading->ForeColor = TeamColourOr(store.lblCol2(1).Caption, kRestFore);
        p->team->BackColor = TeamColourOr(store.lblCol3(1).Caption, kRestBack);
        p->team->ForeColor = TeamColourOr(store.lblCol4(1).Caption, kRestFore);
        // Only the slots this load filled: the labels after them stay as clearTeam left them.
        Slots(*p->skaters, static_cast<int>(roster.skaters.size()),
              [&](int k, ui::Label& l) { l.Caption = store.lblName(k).Caption; });
        Slots(*p->goalies, static_cast<int>(roster.goalies.size()),
              [&](int k, ui::Label& l) { l.Caption = store.lblNameG(k).Caption; });
    }
    if (setup_.blankZeros) store.modeZero();
    teamLoaded(side, roster);
    return true;
}

void LeagueTool::chooseTeam(Side side) {
    ui::ListBox* list = lists_[index(side)];
    if (restoring_ || !list || list->ListIndex < 0 || !fileOpen()) return;
    const std::string name = list->List(list->ListIndex);
    // A team on both sides would trade with itself: its rows would go to the team they
    // are already with. The side keeps what it showed, and its list goes back to that
    // team (to none when the panel shows none) without loading it again, so what was
    // chosen on the panel stands.
    const std::optional<Panel>& other = panels_[1 - index(side)];
    if (other && !name.empty() && other->team->Caption == name) {
        MsgBox(name + " is already the other team. Please choose another team.", ui::vbExclamation, looks::kErrorTitle);
        const std::optional<Panel>& own = panels_[index(side)];
        int shown = -1;
        for (int i = 0; own && !own->team->Caption.empty() && i < list->ListCount(); ++i)
            if (list->List(i) == own->team->Caption) shown = i;
        restoring_ = true;
        list->ListIndex = shown;
        restoring_ = false;
        return;
    }
    teamChosen(side);
    clearTeam(side);
    loadTeam(side, name);
}

void LeagueTool::fileChosen() {
    // The teams of the file before are no choice in this one.
    for (ui::ListBox* list : lists_)
        if (list) list->Clear();
    clearTeam(Side::Away);
    clearTeam(Side::Home);
}

void LeagueTool::fileOpened() {
    if (lists_[0] && lists_[1]) listTeams(*lists_[0], lists_[1]);
    else if (ui::ListBox* only = lists_[0] ? lists_[0] : lists_[1]) listTeams(*only);
}
