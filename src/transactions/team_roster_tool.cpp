#include "transactions/team_roster_tool.h"

#include "platform/ui/design.h"
#include "league/carry_step.h"
#include "league/roster_store.h"

namespace {

using rows::Kind;
using W = TeamRosterTool;

// The file and the team lists, then the team's panel; the list column's width breaks the
// instructions' blanks before each step's number.
constexpr double kListLeft = 120, kListWidth = 2310;
constexpr double kPanelLeft = 2550, kPanelWidth = 2880;
constexpr double kNameStep = 255, kNameHeight = 240;

const ui::Row<W> kSkaters{.cells = &W::lblName,
                          .first = 1,
                          .last = RosterStore::kSkaterSlots,
                          .at = {kPanelLeft, 840, kPanelWidth, kNameHeight},
                          .step = {.y = kNameStep},
                          .look = {.font = W::kNameFont},
                          .rest = LeagueTool::kRestBack};
const ui::Row<W> kGoalies{.cells = &W::lblNameG,
                          .first = 1,
                          .last = RosterStore::kGoalieSlots,
                          .at = {kPanelLeft, 7200, kPanelWidth, kNameHeight},
                          .step = {.y = kNameStep},
                          .look = {.font = W::kNameFont},
                          .rest = LeagueTool::kRestBack};

}  // namespace

const ui::ControlDesign TeamRosterTool::kListHeading{.font = kHeadingFont, .align = ui::vbCenter, .back = 0xC0C0C0,
                                                     .fore = 0xC00000};

TeamRosterTool::TeamRosterTool(Program& a, LeagueSetup setup, const TeamRosterLook& look)
    : LeagueTool(a, setup), rightWidth_(look.rightWidth) {
    SetFrame({.caption = look.window,
              .border = ui::vbFixedSingle,
              .maxButton = false,
              .width = kRightLeft + rightWidth_ + 120,
              .height = 8520});

    Design(Image1, {.at = {rightCentre(960), 120, 960, 960}, .picture = app.path("pictures/team.png")});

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
                                  std::string(28, ' ') + "2. Select a team" + std::string(30, ' ') + look.step3,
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
    for (ui::Array<ui::Label>* n : {&lblName, &lblNameG}) n->each([](int, ui::Label& l) { l.Ellipsis = true; });

    usePanel(Side::Away, {Label1(0), lblTeam(1), lblName, lblNameG});
    useTeamList(lstTeams, Side::Away);
}

void TeamRosterTool::namesToRest() {
    kSkaters.toRest(*this);
    kGoalies.toRest(*this);
}

void TeamRosterTool::nameToRest(Kind kind, int slot) { (kind == Kind::Skater ? kSkaters : kGoalies).toRest(*this, slot, slot); }

bool TeamRosterTool::carry(const std::string& what, const std::function<void(data::Database&)>& step) {
    return CarryStep(*this, what, txtDataFile.Text, [&] { step(dataFile()); });
}
