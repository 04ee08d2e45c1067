#include "league/team_selection.h"

#include "game/flow/frm_game.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/roster_loader.h"
#include "league/roster_store.h"
#include "platform/files/files.h"

namespace {
constexpr const char* kErrorTitle = "Error";
}

TeamSelection::TeamSelection(Program& a, const std::string& caption, double clientHeight, Side side)
    : ui::Form(a), app(a), side_(side) {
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

    filData.Pattern = "*.mdb";
    filData.Move(960, 1455, 3135, 1455);
    filData.Click = [this] { filData_Click(); };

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
}

TeamSelection::~TeamSelection() = default;

void TeamSelection::Form_Load() { filData.Path = app.programFolder(); }

void TeamSelection::Form_Unload(int&) { closeDataFile(); }

void TeamSelection::closeDataFile() { db_.Close(); }

RosterStore& TeamSelection::store() {
    if (side_ == Side::Away) return app.frmAway();
    return app.frmHome();
}

void TeamSelection::modeZero() { store().modeZero(); }

void TeamSelection::filData_Click() {
    std::string fileName = filData.FileName();
    if (fileName.empty()) return;
    txtDataFile.Text = fileName;

    // A new file starts a new choice of team: the teams of the file listed before, and
    // the way on with a team loaded from it, go.
    closeDataFile();
    lstTeams.Clear();
    onwardButton().Visible = false;

    // The file is opened where the list found it, whatever the current folder.
    try {
        db_ = data::Database::Open(files::Join(filData.Path, fileName));
        std::string problem;
        if (!db_.TableExists("TEAM INFO")) problem = "it has no table \"TEAM INFO\".";
        else if (!db_.OpenTable("TEAM INFO").HasColumn("TEAM NAME")) problem = "its table \"TEAM INFO\" has no column \"TEAM NAME\".";
        if (!problem.empty()) {
            closeDataFile();
            MsgBox("\"" + fileName + "\" is not a league data file: " + problem, ui::vbExclamation, kErrorTitle);
            return;
        }
        List();
    } catch (const data::Error& e) {
        closeDataFile();
        lstTeams.Clear();
        MsgBox("The data file \"" + fileName + "\" could not be opened: " + e.description, ui::vbExclamation, kErrorTitle);
    }
}

void TeamSelection::List() {
    data::Recordset rs = db_.OpenTable("TEAM INFO");
    if (rs.RecordCount() == 0) {
        MsgBox("No Records Found", ui::vbOKOnly, kErrorTitle);
        return;
    }
    while (!rs.EOF_()) {
        // A Null name names no team that could be chosen.
        if (std::optional<std::string> name = rs.Value("TEAM NAME")) lstTeams.AddItem(*name);
        rs.MoveNext();
    }
}

void TeamSelection::lstTeams_Click() {
    if (lstTeams.ListIndex < 0 || !db_.IsOpen()) return;
    loadTeam(lstTeams.List(lstTeams.ListIndex));
}

void TeamSelection::loadTeam(const std::string& name) {
    RosterData roster;
    try {
        roster = ReadRoster(db_, name, side_ == Side::Home, RosterStore::columnNames());
    } catch (const RosterLoadError& e) {
        MsgBox(e.what(), ui::vbExclamation, kErrorTitle);
        return;
    }
    onwardButton().Visible = true;
    WriteRoster(roster, store());
    teamNameBox().Text = roster.teamName;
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
