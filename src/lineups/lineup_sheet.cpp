#include "lineups/lineup_sheet.h"

#include <initializer_list>

#include "game/flow/frm_game.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "platform/runtime/basic.h"

using namespace lineup;

namespace {

const ui::Font kBoxFont{"Arial Black", 8.25};
const ui::Font kNameFont{"Arial Narrow", 9.75};

constexpr double kWidth = 11610, kHeight = 9900;
constexpr double kRowTop = 280, kRowHeight = 270, kHeaderTop = 20, kHeaderHeight = 255;
constexpr double kBoxWidth = 530;
constexpr double kGoalieTops[kGoalies + 1] = {0, 7530, 7790, 8040};
constexpr const char* kErrorTitle = "Error Message";

double rowTop(int i) { return kRowTop + kRowHeight * (i - 1); }

}  // namespace

ui::Color lineup::TeamColour(const std::string& text, ui::Color fallback) {
    const ui::Color c = rt::ColorFromLiteral(text);
    if (c <= 0xFFFFFFu) return c;
    if (ui::IsSystemColor(c) && ui::SystemColorIndex(c) <= 0x18) return c;
    return fallback;
}

bool lineup::HoldsPlayer(const std::string& name) { return !rt::Trim(name).empty(); }

const std::vector<LineupSheet::SlotColumn>& LineupSheet::slotColumns() {
    using S = LineupSheet;
    using enum Strength;
    static const std::vector<SlotColumn> columns = {
        {"txtLWEven", "LW", &S::txtLWEven, &S::lblLW, 1, Even, 4, 3130, {LWPP, LWSH}, {LWPP, LWSH}},
        {"txtLDEven", "LD", &S::txtLDEven, &S::lblLD, 1, Even, 3, 3640, {LDPP, RDPP, LDSH, RDSH}, {LDPP, LDSH}},
        {"txtCEven", "C", &S::txtCEven, &S::lblC, 1, Even, 4, 4170, {CPP, LWSH, RWSH}, {CPP, LWSH, RWSH}},
        {"txtRDEven", "RD", &S::txtRDEven, &S::lblRD, 1, Even, 3, 4690, {RDPP, LDPP, RDSH, LDSH}, {RDPP, RDSH}},
        {"txtRWEven", "RW", &S::txtRWEven, &S::lblRW, 1, Even, 4, 5220, {RWPP, RWSH}, {RWPP, RWSH}},
        {"txtLWPP", "LW", &S::txtLWPP, &S::lblLW, 2, PowerPlay, 2, 5760, {}, {}},
        {"txtLDPP", "LD", &S::txtLDPP, &S::lblLD, 2, PowerPlay, 2, 6270, {}, {}},
        {"txtCPP", "C", &S::txtCPP, &S::lblC, 2, PowerPlay, 2, 6790, {}, {}},
        {"txtRDPP", "RD", &S::txtRDPP, &S::lblRD, 2, PowerPlay, 2, 7320, {}, {}},
        {"txtRWPP", "RW", &S::txtRWPP, &S::lblRW, 2, PowerPlay, 2, 7850, {}, {}},
        {"txtLWSH", "LW", &S::txtLWSH, &S::lblLW, 3, PenaltyKill, 2, 8390, {}, {}},
        {"txtLDSH", "LD", &S::txtLDSH, &S::lblLD, 3, PenaltyKill, 2, 8900, {}, {}},
        {"txtRDSH", "RD", &S::txtRDSH, &S::lblRD, 3, PenaltyKill, 2, 9420, {}, {}},
        {"txtRWSH", "RW", &S::txtRWSH, &S::lblRW, 3, PenaltyKill, 2, 9940, {}, {}},
    };
    return columns;
}

ui::Color LineupSheet::restColor(Strength s) {
    switch (s) {
        case Strength::Even: return EvenSlotRestColor;
        case Strength::PowerPlay: return PPSlotRestColor;
        case Strength::PenaltyKill: return PKSlotRestColor;
    }
    return EvenSlotRestColor;
}

LineupSheet::LineupSheet(Program& a, Side side, const std::string& caption, const std::string& leaveCaption,
                         double leaveLeft, double leaveWidth)
    : ui::Form(a), app(a), side_(side) {
    SetFrame({.caption = caption,
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .width = kWidth,
              .height = kHeight,
              .back = ui::vbWhite});

    Image1.Picture = app.path("pictures/lineup.png");
    Image1.Move(0, 0, kWidth, kHeight);

    auto cell = [](ui::Label& l, const ui::Font& font, ui::Color back, int align, double left, double top, double width,
                   double height) {
        l.Font = font;
        l.BackColor = back;
        l.ForeColor = ui::sys::WindowText;
        l.Alignment = align;
        l.Move(left, top, width, height);
    };

    // The skater rows.
    for (int i = 1; i <= kRows; ++i) {
        const double top = rowTop(i);
        cell(lblSkater.add(i), kNameFont, NameRestColor, ui::vbCenter, 20, top, 1920, kRowHeight);
        cell(lblPos.add(i), kBoxFont, CellColor, ui::vbLeftJustify, 1950, top, 825, kRowHeight);
        cell(lblShft.add(i), kBoxFont, CellColor, ui::vbLeftJustify, 2775, top, 345, kRowHeight);
        for (const SlotColumn& c : slotColumns()) {
            ui::TextBox& b = (this->*c.boxes).add(i);
            b.Font = kBoxFont;
            b.Alignment = ui::vbCenter;
            b.BackColor = restColor(c.strength);
            b.ForeColor = ui::sys::WindowText;
            b.Locked = c.strength != Strength::Even;
            b.Move(c.left, top, kBoxWidth, kRowHeight);
        }
        cell(lblPP.add(i), kBoxFont, PPSlotRestColor, ui::vbCenter, 10480, top, 510, kRowHeight);
        cell(lblPK.add(i), kBoxFont, PPSlotRestColor, ui::vbCenter, 11010, top, 510, kRowHeight);
    }
    // Games each skater misses through an injury entered before the game; element 0 is the
    // injury dialog's work cell.
    for (int i = 0; i <= kRows; ++i) {
        ui::Label& l = lblInjury.add(i);
        cell(l, kNameFont, PPSlotRestColor, ui::vbCenter, 11010, i == 0 ? kHeaderTop : rowTop(i), 510, kRowHeight);
        l.Caption = i == 0 ? "" : "0";
        l.Visible = false;
    }

    // The position headers, each over its column; red until the column holds valid lines.
    for (const SlotColumn& c : slotColumns()) {
        ui::Label& h = (this->*c.header).add(c.headerIndex);
        cell(h, kBoxFont, AlertColor, ui::vbCenter, c.left, kHeaderTop, kBoxWidth, kHeaderHeight);
        h.ForeColor = ui::vbWhite;
        h.Caption = c.position;
    }
    cell(lblTeam.add(0), kBoxFont, ColumnCompleteColor, ui::vbCenter, 20, kHeaderTop, 1920, kHeaderHeight);
    cell(lblPosShft, kBoxFont, ColumnCompleteColor, ui::vbLeftJustify, 1950, kHeaderTop, 1170, kHeaderHeight);
    lblPosShft.Caption = " POS    SHFT";

    // The goalie rows.
    for (int g = 1; g <= kGoalies; ++g) {
        const double top = kGoalieTops[g];
        cell(lblGoalie.add(g), kNameFont, NameRestColor, ui::vbCenter, 20, top, 2490, kHeaderHeight);
        cell(lblStart.add(g), kBoxFont, CellColor, ui::vbCenter, 2530, top, 585, kHeaderHeight);
        ui::TextBox& mark = txtG.add(g);
        mark.Font = kBoxFont;
        mark.Alignment = ui::vbCenter;
        mark.BackColor = SlotFilledColor;
        mark.ForeColor = ui::sys::WindowText;
        mark.Move(3130, top, kBoxWidth, kHeaderHeight);
    }
    for (int g = 0; g <= kGoalies; ++g) {
        ui::Label& l = lblInjuryG.add(g);
        cell(l, kNameFont, PPSlotRestColor, ui::vbCenter, 3700, kGoalieTops[g == 0 ? 1 : g], 300, kHeaderHeight);
        l.Visible = false;
    }
    Label2.Caption = "Select Goalie or click for random starter";
    cell(Label2, ui::Font{}, CellColor, ui::vbLeftJustify, 20, 8340, 3640, 240);
    cmdGoalie.Caption = "Random Starting Goalie";
    cmdGoalie.Move(20, 8640, 2175, 375);

    // Saved lines.
    lbl26.Caption = "Select Data File";
    lbl27.Caption = "Load Lines";
    for (ui::Label* l : {&lbl26, &lbl27}) {
        l->Font.Bold = true;
        l->BackColor = PPSlotRestColor;
        l->ForeColor = ListLabelColor;
        l->Alignment = ui::vbCenter;
    }
    lbl26.Move(4080, 7350, 1935, 255);
    lbl27.Move(6120, 7350, 1935, 255);
    filData.Pattern = "*.mdb";
    filData.Move(4080, 7605, 1935, 1380);
    lstTeams.Move(6120, 7605, 1935, 1380);
    txtDataFile.Move(4080, 9000, 1935, 285);
    txtDataFile.Visible = false;

    cmdClear.Caption = "Clear Lines";
    cmdEdit.Caption = "Edit Lines";
    cmdSave.Caption = "Save Lines";
    double top = 7680;
    for (ui::CommandButton* b : {&cmdClear, &cmdEdit, &cmdSave}) {
        b->Enabled = false;
        b->Move(8520, top, 1335, 435);
        top += 480;
    }

    cmdInjury.Caption = "View Injury Report";
    cmdInjury.Move(9960, 7350, 1455, 435);
    cmdClose2.Caption = "Close";
    cmdClose2.Visible = false;
    cmdClose2.Move(10200, 7920, 1095, 435);
    cmdClose.Caption = leaveCaption;
    cmdClose.Move(leaveLeft, 8520, leaveWidth, 495);
    cmdUnload.Caption = "Unload";
    cmdUnload.Visible = false;
    cmdUnload.Move(10200, 9120, 1095, 435);

    const char* help[] = {"Hold cursor over Player's name to display his card",
                          "Click Player's name for injuries of 1 game or more",
                          "Injured player's name will be highlighted Red"};
    for (int k = 0; k < 3; ++k) {
        ui::Label& l = Label1.add(k);
        cell(l, ui::Font{}, CellColor, ui::vbLeftJustify, 20, 9120 + 240 * k, 4000, 240);
        l.Caption = help[k];
    }
    Label1(2).ForeColor = ui::vbRed;

    // Every change of a box's text runs its column's validator, whoever makes it.
    for (size_t k = 0; k < slotColumns().size(); ++k) {
        const Col c = static_cast<Col>(k);
        if (slotColumns()[k].strength == Strength::Even)
            (this->*slotColumns()[k].boxes).Change = [this, c](int r) { EvenSlotValidator(c, r); };
        else
            (this->*slotColumns()[k].boxes).Change = [this, c](int r) { SpecialTeamSlotValidator(c, r); };
    }

    cmdClear.Click = [this] { cmdClear_Click(); };
    cmdEdit.Click = [this] { cmdEdit_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    cmdClose2.Click = [this] { Hide(); };
    cmdUnload.Click = [this] { Unload(); };
    cmdGoalie.Click = [this] { cmdGoalie_Click(); };
    cmdInjury.Click = [this] { cmdInjury_Click(); };
    filData.Click = [this] { filData_Click(); };
    lstTeams.Click = [this] { lstTeams_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    lblSkater.MouseMove = [this](int r, int, int, double, double) { lblSkater_MouseMove(r); };
    lblGoalie.MouseMove = [this](int g, int, int, double, double) { lblGoalie_MouseMove(g); };
    lblSkater.Click = [this](int r) { lblSkater_Click(r); };
    lblGoalie.Click = [this](int g) { lblGoalie_Click(g); };
}

RosterStore& LineupSheet::store() { return app.roster(side_); }

void LineupSheet::Form_Load() {
    filData.Path = app.programFolder();
    RosterStore& s = store();
    lblTeam(0).BackColor = TeamColour(s.lblCol1(1).Caption, ColumnCompleteColor);
    lblTeam(0).ForeColor = TeamColour(s.lblCol2(1).Caption, ui::sys::WindowText);
    lblPosShft.BackColor = TeamColour(s.lblCol3(1).Caption, ColumnCompleteColor);
    lblPosShft.ForeColor = TeamColour(s.lblCol4(1).Caption, ui::sys::WindowText);
    EditMode = false;
}

// The sheet's data file goes with it; the next life of the sheet starts with none.
void LineupSheet::Form_Unload(int&) { closeLinesFile(); }

void LineupSheet::cmdClear_Click() {
    if (MsgBox("Are you sure you want to clear the lines?", ui::vbYesNo) != ui::vbYes) return;
    modeClear();
}

void LineupSheet::modeClear() {
    // Position by position, as the boxes stand in each group; each emptied box runs its
    // validator at once, and the rest colours set afterwards are the ones that stay.
    static const std::vector<std::vector<Col>> groups = {
        {LWEven, LWPP, LWSH}, {LDEven, LDPP, LDSH}, {CEven, CPP}, {RDEven, RDPP, RDSH}, {RWEven, RWPP, RWSH}};
    for (int i = 1; i <= kRows; ++i) {
        lblSkater(i).BackColor = NameRestColor;
        for (const std::vector<Col>& group : groups) {
            for (Col c : group) box(c, i).Text = "";
            for (Col c : group) box(c, i).BackColor = restColor(slotColumns()[c].strength);
        }
    }
}

void LineupSheet::cmdEdit_Click() {
    cmdClear.Enabled = false;
    cmdEdit.Enabled = false;
    cmdSave.Enabled = true;
    EditMode = true;
}

std::vector<ui::Label*> LineupSheet::headers() const {
    std::vector<ui::Label*> all;
    for (const SlotColumn& c : slotColumns()) all.push_back(&header(c));
    return all;
}

int LineupSheet::invalidColumns() const {
    int n = 0;
    for (ui::Label* h : headers())
        if (h->BackColor == AlertColor) ++n;
    return n;
}

bool LineupSheet::linesPass() {
    bool pass = true;
    if (invalidColumns() > 0) {
        MsgBox("Lines are inputted incorrectly, please fix!", ui::vbInformation, kErrorTitle);
        pass = false;
    }
    // Only a mark of exactly "1" puts a goalie in net, so that is what the check asks for,
    // and once: any other mark would leave the net to whoever stood there before.
    int starters = 0;
    for (int g = 1; g <= kGoalies; ++g)
        if (txtG(g).Text == "1") ++starters;
    if (starters == 0) {
        MsgBox("Please select a goalie!", ui::vbInformation, kErrorTitle);
        pass = false;
    } else if (starters > 1) {
        MsgBox("Please select only one starting goalie!", ui::vbInformation, kErrorTitle);
        pass = false;
    }
    return pass;
}

void LineupSheet::cmdClose_Click() {
    if (!linesPass()) return;
    goOn();
}

void LineupSheet::modeStarters() {
    FrmGame::SideCells board = app.frmGame().side(side_);
    // Board positions 1 LW, 2 LD, 3 C, 4 RD, 5 RW; the last row reading exactly "1" wins.
    const Col firstLine[] = {LWEven, LDEven, CEven, RDEven, RWEven};
    for (int position = 1; position <= 5; ++position)
        for (int i = 1; i <= kRows; ++i)
            if (box(firstLine[position - 1], i).Text == "1") board.lblName(position).Caption = lblSkater(i).Caption;
    for (int g = 1; g <= kGoalies; ++g)
        if (txtG(g).Text == "1") board.lblName(6).Caption = lblGoalie(g).Caption;
}

void LineupSheet::cmdGoalie_Click() {
    for (int g = 1; g <= kGoalies; ++g) txtG(g).Text = "";
    rt::Random& random = app.random();
    random.Randomize();
    const int r = random.draw(100);
    // START values are cumulative thresholds of a draw from 1 to 100, taken as stored:
    // neither sorted nor checked to rise. A row without a goalie starts nobody, whatever
    // threshold it carries; a missing threshold before a goalie reads 0.
    auto present = [this](int g) { return !lblStart(g).Caption.empty() && HoldsPlayer(lblGoalie(g).Caption); };
    auto start = [this](int g) { return rt::Val(lblStart(g).Caption); };
    int chosen = 0;
    if (present(1) && r <= start(1)) chosen = 1;
    if (present(2) && r > start(1) && r <= start(2)) chosen = 2;
    if (present(3) && r > start(2)) chosen = 3;
    if (chosen == 0) return;
    txtG(chosen).Text = "1";
    for (int g = 1; g <= kGoalies; ++g) lblGoalie(g).BackColor = g == chosen ? NamePlacedColor : NameRestColor;
}

void LineupSheet::modeView(const std::string& teamName) {
    Caption = teamName + " Lineups";
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lbl26, &lbl27, &filData, &lstTeams, &cmdEdit, &cmdSave, &cmdClose})
        c->Visible = false;
    cmdClose2.Visible = true;
    Show();
}
