/*
 * Builds the common frame of the team-roster windows and runs their steps on the chosen file. The
 * constructor sizes the window from the look's own-column width and places the picture, the
 * instructions, the file list with its hidden text box, the team list and the away panel. carry
 * hands a step to CarryStep with the file named in that text box.
 */
#include "transactions/team_roster_tool.h"

#include "league/carry_step.h"
#include "league/roster_store.h"
#include "league/tool_looks.h"
#include "platform/ui/design.h"

namespace {

// The team's panel, right of the lists.
constexpr PanelPlace kPanel{.left = 2550, .top = 120, .width = 2880, .skatersTop = 840, .goaliesTop = 7200};

}  // namespace

TeamRosterTool::TeamRosterTool(Program& a, LeagueSetup setup, const TeamRosterLook& look)
    : LeagueTool(a, setup), rightWidth_(look.rightWidth) {
    // With the default rightWidth of 2880, the width is 5550 + 2880 + 120 = 8550.
    SetFrame({.caption = look.window,
              .border = ui::vbFixedSingle,
              .maxButton = false,
              .width = kRightLeft + rightWidth_ + 120,
              .height = 8520});

    // rightCentre(960) centres the picture in the own column: 5550 + (2880 - 960) / 2 = 6510 with
    // the default width.
    Design(Image1, {.at = {rightCentre(960), 120, 960, 960}, .picture = app.path("pictures/team.png")});

    // Only indexes 0 and 2 are made here, and each window adds index 1 itself.
    Label1.add(0);
    Label1.add(2);
    Design(Label1(2), {.at = {kListLeft, 120, kListWidth, 1560},
                       .caption = std::string("Instructions:") + std::string(36, ' ') + "1. Select Data File" +
                                  std::string(28, ' ') + "2. Select a team" + std::string(30, ' ') + look.step3,
                       .font = looks::kNameFont,
                       .back = ui::vbWhite,
                       .wordWrap = true});

    Design(Label26, looks::kListHeading, {.at = {kListLeft, 1800, kListWidth, 255}, .caption = "Select Data File", .align = ui::vbCenter});
    useFileList(filData, &txtDataFile);
    Design(filData, {.at = {kListLeft, 2055, kListWidth, 2565}});
    // The chosen file's name, never shown.
    Design(txtDataFile, {.at = {kListLeft, 4620, kListWidth, 285}, .visible = false});

    Design(Label27, looks::kListHeading, {.at = {kListLeft, 4740, kListWidth, 255}, .caption = "Choose Team", .align = ui::vbCenter});
    Design(lstTeams, {.at = {kListLeft, 4995, kListWidth, 3405}});

    // The panel and the team list both use Side::Away, so the team chosen in the list is the team
    // the panel shows.
    usePanel(Side::Away, {Label1(0), lblTeam.add(1), lblName, lblNameG}, kPanel);
    useTeamList(lstTeams, Side::Away);
}

bool TeamRosterTool::carry(const std::string& what, const std::function<void(data::Database&)>& step) {
    // The step is wrapped so that CarryStep decides whether it runs on dataFile(), given the file
    // name in txtDataFile.Text.
    return CarryStep(*this, what, txtDataFile.Text, [&] { step(dataFile()); });
}
