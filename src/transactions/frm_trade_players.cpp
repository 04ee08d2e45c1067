#include "transactions/frm_trade_players.h"

#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/carry_step.h"
#include "league/tool_looks.h"

namespace {

using trade::Kind;

using looks::kErrorMessage;

// The columns, left to right: a team list, a side's panel on its picture, the middle, the
// other panel, the other team list.
constexpr double kPanelLeft[2] = {2880, 8040};
constexpr double kMiddleLeft = 5520;
constexpr double kMiddleWidth = 2400;
// The instructions' blanks break the caption before each step's number at this width
// (the narrow face of the screen keeps step 3 from standing on one line).
constexpr double kInstructionsWidth = 2310;

using looks::kBold;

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

    // The panels' pictures first: what is made later lies over them.
    for (int i = 0; i < 2; ++i)
        Design(Image1.add(i), {.at = panelPicture(kPanelLeft[i]), .picture = app.path("pictures/tradeteam.png")});
    Design(Image2, {.at = {kMiddleLeft + (kMiddleWidth - 960) / 2, 240, 960, 960}, .picture = app.path("pictures/team.png")});

    Label1.addRange(0, 4);
    lblTeam.add(1);
    lblTeam2.add(1);
    Design(Label1(2), {.at = {kListLeft[0], 120, kInstructionsWidth, 1800}, .caption = kInstructions, .font = looks::kNameFont,
                       .back = ui::vbWhite, .wordWrap = true});
    // The chosen players: names from the league file, on one line.
    Design(Label1(3), {.at = {kMiddleLeft, 1440, kMiddleWidth, 255}, .font = kBold, .align = ui::vbCenter, .ellipsis = true});
    Design(Label1(4), {.at = {kMiddleLeft, 5880, kMiddleWidth, 255}, .font = kBold, .align = ui::vbCenter, .ellipsis = true});

    // The headings over the lists, and the lists: white on the menu-text colour.
    auto heading = [](ui::Label& l, ui::Rect at, const char* caption) {
        Design(l, looks::kListHeading, {.at = at, .caption = caption, .align = ui::vbCenter});
    };
    auto list = [](ui::Control& l, ui::Rect at) { Design(l, {.at = at, .back = ui::sys::MenuText, .fore = ui::vbWhite}); };
    heading(Label26, {kMiddleLeft, 2040, kMiddleWidth, 255}, "Select Data File");
    useFileList(filData, &txtDataFile);
    list(filData, {kMiddleLeft, 2295, kMiddleWidth, 3240});
    Label27.addRange(0, 1);
    heading(Label27(0), {kListLeft[0], 2040, kListWidth, 255}, "Choose Team--->");
    heading(Label27(1), {kListLeft[1], 2040, kListWidth, 255}, "<---Choose Team");
    list(lstTeams, {kListLeft[0], 2295, kListWidth, 6225});
    list(lstTeams2, {kListLeft[1], 2295, kListWidth, 6225});

    // Laid over their pictures.
    usePanel(Side::Away, {Label1(0), lblTeam(1), lblName, lblNameG}, onPanelPicture(kPanelLeft[0], true));
    usePanel(Side::Home, {Label1(1), lblTeam2(1), lblName2, lblNameG2}, onPanelPicture(kPanelLeft[1], true));
    useTeamList(lstTeams, Side::Away);
    useTeamList(lstTeams2, Side::Home);

    // Working boxes, never shown.
    for (ui::TextBox* t : {&txtDataFile, &txtName, &txtNameG, &txtName2, &txtNameG2})
        Design(*t, {.at = {kMiddleLeft, 7440, kMiddleWidth, 285}, .visible = false});

    Design(cmdTrade, {.at = {kMiddleLeft + (kMiddleWidth - 1440) / 2, 6600, 1440, 600}, .caption = "TRADE", .font = kBold});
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

// A new file: nothing of the file before stays chosen (the frame empties the lists and
// clears both sides).
void FrmTradePlayers::fileChosen() {
    LeagueTool::fileChosen();
    clearChoice(Side::Away);
    clearChoice(Side::Home);
}

void FrmTradePlayers::teamChosen(Side s) { clearChoice(s); }

void FrmTradePlayers::choosePlayer(Side s, Kind kind, int index) {
    SideView v = side(s);
    ui::Label& clicked = kind == Kind::Skater ? v.names(index) : v.goalies(index);
    if (!clicked.Caption.empty()) {
        // One choice per side: the side's other names lose their highlight.
        namesToRest(s);
        v.chosen = 1;
        clicked.BackColor = looks::kChosen;
        const std::string name = clicked.Caption;
        (kind == Kind::Skater ? v.txtName : v.txtNameG).Text = name;
        (kind == Kind::Skater ? v.txtNameG : v.txtName).Text = "";
        v.caption.Caption = s == Side::Away ? name + "--->" : "<---" + name;
    }
    if (work.PlayerChosen + work.PlayerChosen2 == 2) modeTradeCheck();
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
    namesToRest(Side::Away);
    namesToRest(Side::Home);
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
    if (!CarryStep(*this, "trade", txtDataFile.Text, [&] { trade::Carry(dataFile(), left, right, afterRow); })) return;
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
