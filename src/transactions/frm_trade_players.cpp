#include "transactions/frm_trade_players.h"

#include "league/frm_away.h"
#include "league/frm_home.h"

namespace {

using trade::Kind;

constexpr ui::Color kChosen = 0xE0E0E0;  // the chosen name of a side
constexpr const char* kErrorMessage = "Error Message";

// The columns, left to right: a team list, a side's panel, the middle, the other panel,
// the other team list.
constexpr double kListLeft[2] = {120, 10680};
constexpr double kListWidth = 2640;
constexpr double kPanelLeft[2] = {2880, 8040};
constexpr double kPanelWidth = 2520;
constexpr double kMiddleLeft = 5520;
constexpr double kMiddleWidth = 2400;
// The instructions' blanks break the caption before each step's number at this width
// (the narrow face of the screen keeps step 3 from standing on one line).
constexpr double kInstructionsWidth = 2310;
// Inside a panel: the heading, the team name, then the 24 skater and the 3 goalie names
// under the panel picture's "PLAYERS" and "GOALIES" bands.
constexpr double kCellInset = 120;
constexpr double kNameStep = 255, kNameHeight = 240;
constexpr double kSkatersTop = 1200, kGoaliesTop = 7680;

const ui::Font kNameFont{.Name = "Arial Narrow", .Size = 9, .Bold = true};

constexpr const char* kInstructions =
    "Instructions:                                    1. Select Data File                            2. Select two "
    "teams                          3. Choose one player from each team                                               "
    "4. Click the TRADE button";

}  // namespace

FrmTradePlayers::FrmTradePlayers(Program& a) : ToolWindowWith(a, {.twoSides = true}) {
    SetFrame({.caption = "Trade Players",
              .border = ui::vbFixedSingle,
              .maxButton = false,
              .width = 13440,
              .height = 8640});

    // The panels first: what is made later lies over them.
    for (int i = 0; i < 2; ++i) {
        Image1.add(i).Picture = app.path("pictures/tradeteam.png");
        Image1(i).Move(kPanelLeft[i], 120, kPanelWidth, 8400);
    }
    Image2.Picture = app.path("pictures/team.png");
    Image2.Move(kMiddleLeft + (kMiddleWidth - 960) / 2, 240, 960, 960);

    Label1.addRange(0, 4);
    Label1(2).Caption = kInstructions;
    Label1(2).Font = kNameFont;
    Label1(2).BackColor = ui::vbWhite;
    Label1(2).WordWrap = true;
    Label1(2).Move(kListLeft[0], 120, kInstructionsWidth, 1800);
    for (int i : {3, 4}) {
        Label1(i).Alignment = ui::vbCenter;
        Label1(i).Font.Bold = true;
    }
    Label1(3).Move(kMiddleLeft, 1440, kMiddleWidth, 255);
    Label1(4).Move(kMiddleLeft, 5880, kMiddleWidth, 255);

    Label26.Caption = "Select Data File";
    Label26.Move(kMiddleLeft, 2040, kMiddleWidth, 255);
    useFileList(filData, &txtDataFile);
    filData.Move(kMiddleLeft, 2295, kMiddleWidth, 3240);

    Label27.addRange(0, 1);
    Label27(0).Caption = "Choose Team--->";
    Label27(1).Caption = "<---Choose Team";
    for (ui::Label* l : {&Label26, &Label27(0), &Label27(1)}) {
        l->Font.Bold = true;
        l->Alignment = ui::vbCenter;
        l->ForeColor = 0xC00000;
        l->BackColor = 0xC0C0C0;
    }
    for (ui::FileListBox* l : {&filData}) {
        l->BackColor = ui::sys::MenuText;
        l->ForeColor = ui::vbWhite;
    }

    ui::ListBox* lists[2] = {&lstTeams, &lstTeams2};
    ui::Array<ui::Label>* teams[2] = {&lblTeam, &lblTeam2};
    ui::Array<ui::Label>* names[2] = {&lblName, &lblName2};
    ui::Array<ui::Label>* goalies[2] = {&lblNameG, &lblNameG2};
    for (int i = 0; i < 2; ++i) {
        const Side s = i == 0 ? Side::Away : Side::Home;
        Label27(i).Move(kListLeft[i], 2040, kListWidth, 255);
        lists[i]->BackColor = ui::sys::MenuText;
        lists[i]->ForeColor = ui::vbWhite;
        lists[i]->Move(kListLeft[i], 2295, kListWidth, 6225);

        const double left = kPanelLeft[i] + kCellInset, width = kPanelWidth - 2 * kCellInset;
        ui::Label& heading = Label1(i);
        heading.Caption = "TEAM";
        heading.Font.Bold = true;
        heading.Alignment = ui::vbCenter;
        heading.Move(left, 240, width, 255);
        ui::Label& team = teams[i]->add(1);
        team.Font = ui::Font{.Size = 9.75, .Bold = true};
        team.Alignment = ui::vbCenter;
        team.Move(left, 495, width, 315);
        for (ui::Label* l : {&heading, &team}) {
            l->BackColor = kRestBack;
            l->ForeColor = kRestFore;
        }
        for (int k = 1; k <= RosterStore::kSkaterSlots; ++k) {
            ui::Label& l = names[i]->add(k);
            l.Font = kNameFont;
            l.BackColor = kRestBack;
            l.Move(left, kSkatersTop + (k - 1) * kNameStep, width, kNameHeight);
        }
        for (int k = 1; k <= RosterStore::kGoalieSlots; ++k) {
            ui::Label& l = goalies[i]->add(k);
            l.Font = kNameFont;
            l.BackColor = kRestBack;
            l.Move(left, kGoaliesTop + (k - 1) * kNameStep, width, kNameHeight);
        }
        usePanel(s, {heading, team, *names[i], *goalies[i]});
        useTeamList(*lists[i], s);
    }

    // Working boxes, never shown.
    for (ui::TextBox* t : {&txtDataFile, &txtName, &txtNameG, &txtName2, &txtNameG2}) {
        t->Visible = false;
        t->Move(kMiddleLeft, 7440, kMiddleWidth, 285);
    }

    cmdTrade.Caption = "TRADE";
    cmdTrade.Font.Bold = true;
    cmdTrade.Move(kMiddleLeft + (kMiddleWidth - 1440) / 2, 6600, 1440, 600);
    cmdTrade.Click = [this] { cmdTrade_Click(); };

    lblName.Click = [this](int i) { choosePlayer(Side::Away, Kind::Skater, i); };
    lblNameG.Click = [this](int i) { choosePlayer(Side::Away, Kind::Goalie, i); };
    lblName2.Click = [this](int i) { choosePlayer(Side::Home, Kind::Skater, i); };
    lblNameG2.Click = [this](int i) { choosePlayer(Side::Home, Kind::Goalie, i); };
}

FrmTradePlayers::SideView FrmTradePlayers::side(Side s) {
    if (s == Side::Away) return {lblName, lblNameG, txtName, txtNameG, work.PlayerChosen, Label1(3)};
    return {lblName2, lblNameG2, txtName2, txtNameG2, work.PlayerChosen2, Label1(4)};
}

void FrmTradePlayers::clearChoice(Side s) {
    SideView v = side(s);
    v.txtName.Text = "";
    v.txtNameG.Text = "";
    v.caption.Caption.clear();
    v.chosen = 0;
}

// A new file: nothing of the file before stays chosen (the frame has emptied the lists
// and cleared both sides).
void FrmTradePlayers::fileReset() {
    clearChoice(Side::Away);
    clearChoice(Side::Home);
}

void FrmTradePlayers::teamChosen(Side s) { clearChoice(s); }

void FrmTradePlayers::choosePlayer(Side s, Kind kind, int index) {
    SideView v = side(s);
    ui::Label& clicked = kind == Kind::Skater ? v.names(index) : v.goalies(index);
    if (!clicked.Caption.empty()) {
        // One choice per side: the side's other names lose their highlight.
        v.names.each([](int, ui::Label& l) { l.BackColor = kRestBack; });
        v.goalies.each([](int, ui::Label& l) { l.BackColor = kRestBack; });
        v.chosen = 1;
        clicked.BackColor = kChosen;
        const std::string name = clicked.Caption;
        (kind == Kind::Skater ? v.txtName : v.txtNameG).Text = name;
        (kind == Kind::Skater ? v.txtNameG : v.txtName).Text = "";
        v.caption.Caption = s == Side::Away ? name + "--->" : "<---" + name;
    }
    if (work.PlayerChosen + work.PlayerChosen2 == 2) modeTradeCheck();
}

void FrmTradePlayers::namesToRest() {
    for (ui::Array<ui::Label>* a : {&lblName, &lblName2, &lblNameG, &lblNameG2})
        a->each([](int, ui::Label& l) { l.BackColor = kRestBack; });
}

// A skater traded for a goalie gives each team one more of a kind: refused when the side
// that receives him shows no free label of that kind.
void FrmTradePlayers::modeTradeCheck() {
    auto shown = [](const ui::Array<ui::Label>& a) {
        int n = 0;
        a.each([&](int, ui::Label& l) { n += l.Caption.empty() ? 0 : 1; });
        return n;
    };
    const bool goalieForSkater = txtName.Text.empty() && !txtName2.Text.empty();   // side 1 receives a skater
    const bool skaterForGoalie = txtName2.Text.empty() && !txtName.Text.empty();   // side 2 receives a skater
    const bool refused = (goalieForSkater && shown(lblName) == RosterStore::kSkaterSlots) ||
                         (skaterForGoalie && shown(lblName2) == RosterStore::kSkaterSlots) ||
                         (txtNameG.Text.empty() && !txtNameG2.Text.empty() && shown(lblNameG) == RosterStore::kGoalieSlots) ||
                         (txtNameG2.Text.empty() && !txtNameG.Text.empty() && shown(lblNameG2) == RosterStore::kGoalieSlots);
    if (!refused) return;
    MsgBox("Trade not possible, no roster space!", ui::vbOKOnly | ui::vbInformation, kErrorMessage);
    clearChoice(Side::Away);
    clearChoice(Side::Home);
    namesToRest();
}

trade::Give FrmTradePlayers::given(Side s) {
    SideView v = side(s);
    RosterStore& store = app.roster(s);
    const bool skater = !v.txtName.Text.empty();
    return {.team = {store.lblID.Caption, store.lblTeamName(1).Caption},
            .player = skater ? v.txtName.Text.get() : v.txtNameG.Text.get(),
            .kind = skater ? Kind::Skater : Kind::Goalie};
}

void FrmTradePlayers::cmdTrade_Click() {
    const int chosen = work.PlayerChosen + work.PlayerChosen2;
    if (chosen == 0) {
        MsgBox("Select two players for trade!", ui::vbOKOnly | ui::vbInformation, kErrorMessage);
        return;
    }
    if (chosen == 1) {
        MsgBox("Select another player for trade!", ui::vbOKOnly | ui::vbInformation, kErrorMessage);
        return;
    }
    if (MsgBox("Are you sure you want to make the trade?", ui::vbYesNo) != ui::vbYes) return;

    const trade::Give left = given(Side::Away), right = given(Side::Home);
    const std::string failed = "The trade could not be made in \"" + txtDataFile.Text.get() + "\": ";
    const std::string unchanged = "\r\nNothing was changed in that file.";
    try {
        trade::Carry(dataFile(), left, right, afterRow);
    } catch (const trade::NoRecords&) {
        MsgBox("No Records Found", ui::vbOKOnly, "Error");
        return;
    } catch (const trade::Refused& e) {
        MsgBox(failed + e.what() + unchanged, ui::vbExclamation, "Error");
        return;
    } catch (const data::Error& e) {
        MsgBox(failed + e.description + unchanged, ui::vbExclamation, "Error");
        return;
    }
    showTrade(left, right);
    MsgBox("Player trade complete!", ui::vbOKOnly | ui::vbInformation, "Trade Players");
    clearChoice(Side::Away);
    clearChoice(Side::Home);
}

void FrmTradePlayers::showTrade(const trade::Give& left, const trade::Give& right) {
    auto list = [this](Side s, Kind k) -> ui::Array<ui::Label>& {
        SideView v = side(s);
        return k == Kind::Skater ? v.names : v.goalies;
    };
    // Lowest index first, as the slots are filled.
    auto first = [](ui::Array<ui::Label>& a, const std::string& caption) -> ui::Label* {
        ui::Label* found = nullptr;
        a.each([&](int, ui::Label& l) {
            if (!found && l.Caption == caption) found = &l;
        });
        return found;
    };
    if (ui::Label* out = first(list(Side::Away, left.kind), left.player)) out->Caption.clear();
    if (ui::Label* out = first(list(Side::Home, right.kind), right.player)) out->Caption.clear();
    // A label that takes a name rests white; one that was emptied and takes none keeps
    // its highlight. With no free label the name is not shown.
    if (ui::Label* in = first(list(Side::Away, right.kind), "")) {
        in->Caption = right.player;
        in->BackColor = kRestBack;
    }
    if (ui::Label* in = first(list(Side::Home, left.kind), "")) {
        in->Caption = left.player;
        in->BackColor = kRestBack;
    }
}
