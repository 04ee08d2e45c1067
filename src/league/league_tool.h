#pragma once
// The frame of the league tools that show one team of a data file at a time on a side of
// their window: the release, signing, move, trade and ratings windows. On the tool-window
// base (main menu, file list, open data file, stores dropped at the close) it adds:
// - team lists, one per side, always sorted ignoring case: every roster tool lists the
//   teams of a file in that one order. A click loads the chosen team on the list's side.
// - a team panel per side, designed here at the place each window gives: the "TEAM"
//   heading, the team-name label under it and the name labels of the skater and goalie
//   slots, one under the other.
// - the load: the team read through the roster loader into the side's store (frmAway for
//   the first side, frmHome for the second), the heading and the team name in the team's
//   colours, each loaded player's name in the label of his slot, and, when the tool asks
//   for it, the store's "0" cells blanked (modeZero). A team that cannot be loaded is
//   reported and the side stays clear.
// - clearTeam (a tool's modeClear): a side's panel back at rest.
// - a file choice empties every team list and clears every panel, so nothing of one file
//   can be chosen while another is open.
// See "League tools" in src/platform/ui/README.md.
#include <optional>
#include <string>

#include "league/roster_loader.h"
#include "league/team_colour.h"
#include "league/tool_window.h"

// One side's team on the window: the labels the window has made, and the arrays whose
// slots 1..24 and 1..3 the panel makes.
struct TeamPanel {
    ui::Label& heading;             // "TEAM": the team's COL1 behind, COL2 for its text
    ui::Label& team;                // the team's name: COL3 behind, COL4 for the text
    ui::Array<ui::Label>& skaters;  // one per skater slot
    ui::Array<ui::Label>& goalies;  // one per goalie slot
};

// Where a side's panel stands, in twips: the heading's left edge and top, the width of
// every label of the panel, and the tops of the first skater's and the first goalie's
// name. The team label lies under the heading, each name under the one before.
struct PanelPlace {
    double left = 0, top = 0, width = 0;
    double skatersTop = 0, goaliesTop = 0;
    bool overlay = false;  // laid over the panel's picture on purpose
};

struct LeagueSetup {
    // A second side, loaded into frmHome; both stores go at the close (otherwise frmAway).
    bool twoSides = false;
    // The store's "0" cells blanked as the last step of every load.
    bool blankZeros = true;
};

class LeagueTool : public ToolWindow {
public:
    // The rest colours of a panel: names and team label white; heading and team label
    // in the button-text colour.
    static constexpr ui::Color kRestBack = ui::vbWhite;
    static constexpr ui::Color kRestFore = ui::sys::ButtonText;

    // The picture of a team panel ("pictures/tradeteam.png") with its left edge at `left`,
    // and the place of the panel on it: inside its frame, the names under its "PLAYERS"
    // and "GOALIES" bands.
    static ui::Rect panelPicture(double left);
    static PanelPlace onPanelPicture(double left, bool overlay);

protected:
    LeagueTool(Program& app, LeagueSetup setup);

    // In the constructor: a side's panel, designed at its place (the names' elements made
    // here), and the list whose click loads a team on it.
    void usePanel(Side side, TeamPanel panel, const PanelPlace& place);
    void useTeamList(ui::ListBox& list, Side side);

    // Name labels back to white: every one of a side, or of one of its panel's arrays.
    void namesToRest(Side side);
    void namesToRest(ui::Array<ui::Label>& names);

    // A side's panel at rest: every name and the team name "", all of them white, the
    // heading's and the team label's text in the button-text colour. The heading keeps
    // its caption; the store keeps its team.
    void clearTeam(Side side);
    // Loads the team `name` of the open file on a side (the panel is not cleared first:
    // chooseTeam does that). True when it was loaded.
    bool loadTeam(Side side, const std::string& name);

    // The list's click: the team chosen in the side's list is loaded on that side.
    // teamChosen runs first, then the side is cleared, then the load. The team the other
    // side shows is refused: the side keeps what it showed, and its list goes back to it.
    void chooseTeam(Side side);

    // Hooks. teamChosen: a team was picked on the side, before its panel is cleared (drop
    // what was chosen on that side). teamLoaded: the team is in the store and on the
    // panel (after the blanking).
    virtual void teamChosen(Side side) {}
    virtual void teamLoaded(Side side, const RosterData& roster) {}

    // The file hooks of the tool-window base, with the frame's part. fileChosen empties
    // every team list and clears every panel; fileOpened lists the teams of the open file
    // in every team list. A tool with a choice or lists of its own overrides them and
    // calls the frame's first.
    void fileChosen() override;
    void fileOpened() override;

private:
    struct Panel {
        ui::Label* heading;
        ui::Label* team;
        ui::Array<ui::Label>* skaters;
        ui::Array<ui::Label>* goalies;
    };
    static int index(Side side) { return side == Side::Away ? 0 : 1; }

    LeagueSetup setup_;
    std::optional<Panel> panels_[2];
    ui::ListBox* lists_[2] = {nullptr, nullptr};
    bool restoring_ = false;  // a refused choice puts its list back: that click loads nothing
};
