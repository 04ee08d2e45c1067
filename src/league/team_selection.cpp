#include "league/team_selection.h"

#include "game/flow/frm_game.h"
#include "league/roster_store.h"
#include "league/tool_looks.h"

TeamSelection::TeamSelection(Program& a, const std::string& caption, double clientHeight, Side side)
    : ToolWindow(a, {.folder = DataFolder::Program, .mainMenu = false}), side_(side) {
    SetFrame({.caption = caption,
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = 5130,
              .height = clientHeight,
              .back = ui::vbWhite});

    mnuMain.Caption = "Main Menu";

    Design(Image1, {.at = {2040, 120, 960, 960}, .picture = app.path("pictures/team.png")});

    Design(Label26, looks::kListHeading, {.at = {960, 1200, 3135, 255}, .caption = "Select Data File"});
    Design(Label27, looks::kListHeading, {.at = {960, 3120, 3135, 255}, .caption = "Choose Team"});

    useFileList(filData, &txtDataFile);
    Design(filData, {.at = {960, 1455, 3135, 1455}});

    Design(txtDataFile, {.at = {960, 2880, 3135, 285}, .visible = false});

    Design(lstTeams, {.at = {960, 3360, 3135, 1425}, .sorted = true});
    lstTeams.Click = [this] { lstTeams_Click(); };

    Design(txtTeam, {.at = {30, 5040, 5055, 300}, .font = ui::Font{.Size = 12, .Bold = true}, .back = ui::vbWhite});

    // "at" lies over the edges of the name boxes above and below it.
    Design(Label1, {.at = {1920, 5300, 1215, 255},
                    .caption = "at",
                    .font = ui::Font{.Size = 9.75, .Bold = true},
                    .align = ui::vbCenter,
                    .back = ui::vbWhite,
                    .overlay = true});
}

TeamSelection::~TeamSelection() = default;

void TeamSelection::modeZero() { store().modeZero(); }

// A new file starts a new choice of team: the teams of the file listed before, and the way
// on with a team loaded from it, go.
void TeamSelection::fileChosen() {
    lstTeams.Clear();
    onwardButton().Visible = false;
}

void TeamSelection::fileOpened() { listTeams(lstTeams); }

void TeamSelection::lstTeams_Click() {
    if (lstTeams.ListIndex < 0 || !fileOpen()) return;
    loadTeam(lstTeams.List(lstTeams.ListIndex));
}

void TeamSelection::loadTeam(const std::string& name) {
    // A team cannot play itself: the box score, the lookups by player name and the save
    // would mix the two sides. The same name from another data file is the same team too.
    if (side_ == Side::Home && name == rosterStore(Side::Away).lblTeamName(1).Caption) {
        MsgBox(name + " is already the away team. Please choose another home team.", ui::vbExclamation, looks::kErrorTitle);
        lstTeams.ListIndex = -1;
        return;
    }
    if (!loadRoster(name, side_)) return;
    onwardButton().Visible = true;
    teamNameBox().Text = store().lblTeamName(1).Caption;
    resetGameScreenStrength();
    modeZero();
}

void TeamSelection::resetGameScreenStrength() {
    // The first touch of the game screen in a new game: it is created here, hidden.
    FrmGame& game = app.frmGame();
    FrmGame::SideCells cells = game.side(side_);
    for (int position = 1; position <= 5; ++position) {
        cells.lblEven(position).Caption = "EVEN";
        cells.lblIce(position).Enabled = false;
    }
}
