#include "league/team_selection.h"

#include "game/flow/frm_game.h"
#include "league/roster_store.h"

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

    Image1.Picture = app.path("pictures/team.png");
    Image1.Move(2040, 120, 960, 960);

    Label26.Caption = "Select Data File";
    Label26.Move(960, 1200, 3135, 255);
    Label27.Caption = "Choose Team";
    Label27.Move(960, 3120, 3135, 255);
    for (ui::Label* l : {&Label26, &Label27}) {
        l->Font.Bold = true;
        l->ForeColor = 0xC00000;
        l->BackColor = 0xC0C0C0;
    }

    useFileList(filData, &txtDataFile);
    filData.Move(960, 1455, 3135, 1455);

    txtDataFile.Move(960, 2880, 3135, 285);
    txtDataFile.Visible = false;

    lstTeams.Sorted = true;
    lstTeams.Move(960, 3360, 3135, 1425);
    lstTeams.Click = [this] { lstTeams_Click(); };

    txtTeam.Font.Size = 12;
    txtTeam.Font.Bold = true;
    txtTeam.BackColor = ui::vbWhite;
    txtTeam.Move(30, 5040, 5055, 300);

    Label1.Caption = "at";
    Label1.Font.Size = 9.75;
    Label1.Font.Bold = true;
    Label1.Alignment = ui::vbCenter;
    Label1.BackColor = ui::vbWhite;
    Label1.Move(1920, 5300, 1215, 255);
    Label1.Overlay = true;  // "at" lies over the edges of the name boxes above and below it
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
        MsgBox(name + " is already the away team. Please choose another home team.", ui::vbExclamation, "Error");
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
