#include "transactions/add_player_tool.h"

#include "league/carry_step.h"
#include "league/tool_looks.h"
#include "platform/ui/design.h"

namespace {

using rows::Kind;

}  // namespace

AddPlayerTool::AddPlayerTool(Program& a, const AddPlayerLook& look)
    : ToolWindowWith(a, {}, {.window = look.window, .step3 = look.step3}),
      skaterPool_(*look.skaterPool),
      goaliePool_(*look.goaliePool),
      skipEmpty_(look.skipEmpty) {
    Design(Image2.add(1), {.at = {rightCentre(1695), 7080, 1695, 870}, .picture = app.path("pictures/skater.png")});

    // The one order of the roster tools' pick lists: sorted.
    const double w = rightWidth();
    Design(Label2, looks::kListHeading, {.at = {kRightLeft, 1200, w, 255}, .caption = look.skaters, .align = ui::vbCenter});
    Design(lstSkaters, {.at = {kRightLeft, 1455, w, 3705}, .sorted = true});
    Design(Label3, looks::kListHeading, {.at = {kRightLeft, 5280, w, 255}, .caption = look.goalies, .align = ui::vbCenter});
    Design(lstGoalies, {.at = {kRightLeft, 5535, w, 1410}, .sorted = true});
}

void AddPlayerTool::fileOpened() {
    LeagueTool::fileOpened();
    listPlayers();
}

// A new file: no team of it is loaded yet (the frame empties the team list and the
// panel); the lists of players are filled again once it is open.
void AddPlayerTool::fileChosen() {
    TeamRosterTool::fileChosen();
    work.loaded = false;
    for (ui::ListBox* l : {&lstSkaters, &lstGoalies}) {
        l->Enabled = false;
        l->Clear();
    }
}

// Until the new team is loaded nobody can be added: a team that fails to load leaves the
// store with the team before, which the list no longer names.
void AddPlayerTool::teamChosen(Side) {
    work.loaded = false;
    lstSkaters.Enabled = false;
    lstGoalies.Enabled = false;
}

void AddPlayerTool::teamLoaded(Side, const RosterData&) {
    work.loaded = true;
    for (Kind k : {Kind::Skater, Kind::Goalie}) {
        players(k).Enabled = true;
        disableWhenFull(k);
    }
}

void AddPlayerTool::listPlayers() {
    bool empty = false;
    for (const auto& [t, list] : {std::pair{&skaterPool_, &lstSkaters}, std::pair{&goaliePool_, &lstGoalies}}) {
        requireTable(t->name, t->playerColumn);
        list->Clear();
        data::Recordset rs = dataFile().OpenTable(t->name);
        if (rs.RecordCount() == 0) empty = true;
        for (; !rs.EOF_(); rs.MoveNext()) {
            const std::optional<std::string> name = rs.Value(t->playerColumn);
            if (!name || *name == "0" || (skipEmpty_ && name->empty())) continue;
            list->AddItem(*name);
        }
    }
    if (empty) NoRecordsFound(app);
}

int AddPlayerTool::freeSlot(Kind kind) {
    const int last = rows::Of(kind).slotCount;
    for (int i = 1; i <= last; ++i)
        if (names(kind)(i).Caption.empty()) return i;
    return 0;
}

void AddPlayerTool::disableWhenFull(Kind kind) {
    if (freeSlot(kind) == 0) players(kind).Enabled = false;
}

std::optional<AddPlayerTool::Choice> AddPlayerTool::chosen(Kind kind) {
    ui::ListBox& list = players(kind);
    if (list.ListIndex < 0 || !work.loaded || !fileOpen()) return std::nullopt;
    Choice c{list.List(list.ListIndex), 0};
    for (int i = 0; i < list.ListIndex; ++i) c.occurrence += list.List(i) == c.name ? 1 : 0;
    return c;
}
