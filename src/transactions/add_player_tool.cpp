#include "transactions/add_player_tool.h"

#include "platform/ui/design.h"

namespace {

using rows::Kind;
using W = AddPlayerTool;

constexpr const char* kErrorTitle = "Error";

// Three columns: the file and the team lists, the team's panel, the lists of players.
// The list column's width breaks the instructions' blanks before each step's number.
constexpr double kListLeft = 120, kListWidth = 2310;
constexpr double kPanelLeft = 2550, kPanelWidth = 2880;
constexpr double kRightLeft = 5550, kRightWidth = 2880;
constexpr double kNameStep = 255, kNameHeight = 240;

const ui::Font kNameFont{.Name = "Arial Narrow", .Size = 9, .Bold = true};
const ui::Font kHeadingFont{.Bold = true};

const ui::ControlDesign kListHeading{.font = kHeadingFont, .align = ui::vbCenter, .back = 0xC0C0C0, .fore = 0xC00000};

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

}  // namespace

AddPlayerTool::AddPlayerTool(Program& a, const AddCaptions& captions) : ToolWindowWith(a, {}) {
    SetFrame({.caption = captions.window, .border = ui::vbFixedSingle, .maxButton = false, .width = 8550, .height = 8520});

    Design(Image1, {.at = {kRightLeft + (kRightWidth - 960) / 2, 120, 960, 960}, .picture = app.path("pictures/team.png")});
    Design(Image2.add(1), {.at = {kRightLeft + (kRightWidth - 1695) / 2, 7080, 1695, 870},
                           .picture = app.path("pictures/skater.png")});

    Label1.add(0);
    Label1.add(2);
    Design(Label1(0), {.at = {kPanelLeft, 120, kPanelWidth, 255},
                       .caption = "TEAM",
                       .font = kHeadingFont,
                       .align = ui::vbCenter,
                       .back = kRestBack,
                       .fore = kRestFore});
    Design(Label1(2), {.at = {kListLeft, 120, kListWidth, 1560},
                       .caption = std::string("Instructions:") + std::string(36, ' ') + "1. Select Data File" +
                                  std::string(28, ' ') + "2. Select a team" + std::string(30, ' ') + captions.step3,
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
    for (ui::Array<ui::Label>* a : {&lblName, &lblNameG}) a->each([](int, ui::Label& l) { l.Ellipsis = true; });

    Design(Label2, kListHeading);
    Design(Label2, {.at = {kRightLeft, 1200, kRightWidth, 255}, .caption = captions.skaters});
    Design(lstSkaters, {.at = {kRightLeft, 1455, kRightWidth, 3705}});
    Design(Label3, kListHeading);
    Design(Label3, {.at = {kRightLeft, 5280, kRightWidth, 255}, .caption = captions.goalies});
    Design(lstGoalies, {.at = {kRightLeft, 5535, kRightWidth, 1410}});
    // The one order of the roster tools' pick lists.
    lstSkaters.Sorted = true;
    lstGoalies.Sorted = true;

    usePanel(Side::Away, {Label1(0), lblTeam(1), lblName, lblNameG});
    useTeamList(lstTeams, Side::Away);
}

void AddPlayerTool::fileOpened() {
    LeagueTool::fileOpened();
    listPlayers();
}

// A new file: no team of it is loaded yet (the frame has emptied the team list and the
// panel); the lists of players are filled again once it is open.
void AddPlayerTool::fileReset() {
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

void AddPlayerTool::fillPlayers(const tables::Table& skaters, const tables::Table& goalies, bool skipEmpty) {
    bool empty = false;
    for (const auto& [t, list] : {std::pair{&skaters, &lstSkaters}, std::pair{&goalies, &lstGoalies}}) {
        requireTable(t->name, t->playerColumn);
        list->Clear();
        data::Recordset rs = dataFile().OpenTable(t->name);
        if (rs.RecordCount() == 0) empty = true;
        for (; !rs.EOF_(); rs.MoveNext()) {
            const std::optional<std::string> name = rs.Value(t->playerColumn);
            if (!name || *name == "0" || (skipEmpty && name->empty())) continue;
            list->AddItem(*name);
        }
    }
    if (empty) MsgBox("No Records Found", ui::vbOKOnly, kErrorTitle);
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

bool AddPlayerTool::carry(const std::string& what, const std::function<void(data::Database&)>& step) {
    const std::string failed = "The " + what + " could not be made in \"" + txtDataFile.Text.get() + "\": ";
    const std::string unchanged = "\r\nNothing was changed in that file.";
    try {
        step(dataFile());
        return true;
    } catch (const rows::NoRecords&) {
        MsgBox("No Records Found", ui::vbOKOnly, kErrorTitle);
    } catch (const rows::Refused& e) {
        MsgBox(failed + e.what() + unchanged, ui::vbExclamation, kErrorTitle);
    } catch (const data::Error& e) {
        MsgBox(failed + e.description + unchanged, ui::vbExclamation, kErrorTitle);
    }
    return false;
}
