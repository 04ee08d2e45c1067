/*
 * Builds the window that the away and home sheets share and runs their set-up buttons. The layout
 * comes from tables: fixed Row descriptions for the names, figures, injuries, goalies and help
 * lines, and slotColumns(), whose 14 entries decide each slot box's place, rest colour and header,
 * and which validator its Change event runs. The constructor adds each array element before the
 * rows that use design() touch it. Leaving goes through linesPass(), which reads the header
 * colours the validators left and counts the goalie marks, and then through the subclass's goOn().
 * modeStarters() copies the first line to the game screen, and modeView() brings the sheet back
 * during a game.
 */
#include "lineups/lineup_sheet.h"

#include <initializer_list>

#include "game/flow/frm_game.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/team_colour.h"
#include "league/tool_looks.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "platform/runtime/basic.h"

using namespace lineup;

namespace {

const ui::Font kBoxFont{"Arial Black", 8.25};
const ui::Font kNameFont{"Arial Narrow", 9.75};

constexpr double kSheetWidth = 11610, kSheetHeight = 9900;
constexpr double kRowTop = 280, kRowHeight = 270, kHeaderTop = 20, kHeaderHeight = 255;
constexpr double kBoxWidth = 530;
// The goalie rows are not evenly spaced, so each row has its own top. goalieCells() reads this
// table for every goalie column.
constexpr double kGoalieTop[kGoalies] = {7530, 7790, 8040};
using looks::kErrorMessage;

using Row = ui::Row<LineupSheet>;
using BoxRow = ui::Row<LineupSheet, ui::TextBox>;

// The looks of the sheet's cells: names in the narrow face, figures and boxes in the black.
const ui::ControlDesign kName{.font = kNameFont, .align = ui::vbCenter, .fore = ui::sys::WindowText};
const ui::ControlDesign kInjury{.font = kNameFont, .align = ui::vbCenter, .fore = ui::sys::WindowText, .visible = false};
const ui::ControlDesign kFigure{.font = kBoxFont, .align = ui::vbLeftJustify, .fore = ui::sys::WindowText};
const ui::ControlDesign kBox{.font = kBoxFont, .align = ui::vbCenter, .fore = ui::sys::WindowText};
const ui::ControlDesign kHelp{.font = ui::Font{}, .align = ui::vbLeftJustify, .fore = ui::sys::WindowText};
const ui::ControlDesign kListHead{.font = ui::Font{.Bold = true}, .align = ui::vbCenter, .back = PPSlotRestColor,
                                  .fore = ListLabelColor};

// A skater row's cells, 1..24, one below the other.
Row skaters(ui::Family<LineupSheet, ui::Label> cells, double left, double width, const ui::ControlDesign& look,
            ui::Color rest) {
    // With a step of one row height the cells touch one another: row 1 starts at 280 and row 24 at
    // 280 + 23 × 270 = 6490.
    return {.cells = std::move(cells), .first = 1, .last = kRows, .at = {left, kRowTop, width, kRowHeight},
            .step = {.y = kRowHeight}, .look = look, .rest = rest};
}
// A goalie row's cells, 1..3.
std::vector<ui::Rect> goalieCells(double left, double width) {
    std::vector<ui::Rect> r;
    for (double top : kGoalieTop) r.push_back({left, top, width, kHeaderHeight});
    return r;
}

// Kept as its own constant because modeClear() puts only the name cells back to their rest colour
// through it.
const Row kSkaterName = skaters(&LineupSheet::lblSkater, 20, 1920, kName, NameRestColor);
// These rows only design elements; the constructor must add rows 1..24 to each of these arrays
// first.
const Row kSkaterCells[] = {
    kSkaterName,
    skaters(&LineupSheet::lblPos, 1950, 825, kFigure, CellColor),
    skaters(&LineupSheet::lblShft, 2775, 345, kFigure, CellColor),
    skaters(&LineupSheet::lblPP, 10480, 510, kBox, PPSlotRestColor),
    skaters(&LineupSheet::lblPK, 11010, 510, kBox, PPSlotRestColor),
};
// Games each skater misses through an injury entered before the game; element 0 is the
// injury dialog's work cell.
const Row kInjuries[] = {
    {.cells = &LineupSheet::lblInjury, .first = 0, .last = 0, .at = {11010, kHeaderTop, 510, kRowHeight},
     .captions = {""}, .look = kInjury, .rest = PPSlotRestColor},
    {.cells = &LineupSheet::lblInjury, .first = 1, .last = kRows, .at = {11010, kRowTop, 510, kRowHeight},
     .step = {.y = kRowHeight}, .captions = {"0"}, .look = kInjury, .rest = PPSlotRestColor},
};
// cmdGoalie_Click() uses this row to put every goalie name back to rest before it marks the chosen
// one.
const Row kGoalieName{.cells = &LineupSheet::lblGoalie, .first = 1, .last = kGoalies, .rects = goalieCells(20, 2490),
                      .look = kName, .rest = NameRestColor};
const Row kGoalieStart{.cells = &LineupSheet::lblStart, .first = 1, .last = kGoalies, .rects = goalieCells(2530, 585),
                       .look = kBox, .rest = CellColor};
const BoxRow kGoalieMark{.cells = &LineupSheet::txtG, .first = 1, .last = kGoalies, .rects = goalieCells(3130, kBoxWidth),
                         .look = kBox, .rest = SlotFilledColor};
// The goalies' injuries; element 0 is the dialog's work cell, on the first goalie's row.
const Row kGoalieInjury{.cells = &LineupSheet::lblInjuryG,
                        .first = 0,
                        .last = kGoalies,
                        .rects = {{3700, kGoalieTop[0], 300, kHeaderHeight}, {3700, kGoalieTop[0], 300, kHeaderHeight},
                                  {3700, kGoalieTop[1], 300, kHeaderHeight}, {3700, kGoalieTop[2], 300, kHeaderHeight}},
                        .look = kInjury,
                        .rest = PPSlotRestColor};
// Element 2, the line about injured players, is turned red by the constructor to match what it
// describes.
const Row kHelpLines{.cells = &LineupSheet::Label1,
                     .first = 0,
                     .last = 2,
                     .at = {20, 9120, 4200, 240},
                     .step = {.y = 240},
                     .captions = {"Hold cursor over Player's name to display his card",
                                  "Click Player's name for injuries of 1 game or more",
                                  "Injured player's name will be highlighted Red"},
                     .look = kHelp,
                     .rest = CellColor};

}  // namespace

// Trimming means "   " holds no player and " Smith " holds one.
bool lineup::HoldsPlayer(const std::string& name) { return !rt::Trim(name).empty(); }

// The entries must stay in the order of lineup::Col, because slotColumns()[column], slotRows()[c]
// and box(c, r) all index by Col. lines is 4 for the even forward columns, 3 for the even defence
// pairs and 2 for every unit. headerIndex picks element 1, 2 or 3 of the shared position header.
// No centre penalty-kill column exists, so the even C column lights LWSH and RWSH instead. An even
// LD entry lights both sides' pair boxes, LDPP, RDPP, LDSH and RDSH, but a duplicate puts back
// only its own side's, LDPP and LDSH.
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

// Every enumerator returns inside the switch; the final return covers a value outside them, so the
// function never ends without a value.
ui::Color LineupSheet::restColor(Strength s) {
    switch (s) {
        case Strength::Even: return EvenSlotRestColor;
        case Strength::PowerPlay: return PPSlotRestColor;
        case Strength::PenaltyKill: return PKSlotRestColor;
    }
    return EvenSlotRestColor;
}

const std::vector<ui::Row<LineupSheet, ui::TextBox>>& LineupSheet::slotRows() {
    // Built once, on the first call, by a lambda that runs at once; element k describes the boxes
    // of slotColumns()[k].
    static const std::vector<BoxRow> rows = [] {
        std::vector<BoxRow> v;
        for (const SlotColumn& c : slotColumns()) {
            BoxRow r = {.cells = c.boxes, .first = 1, .last = kRows, .at = {c.left, kRowTop, kBoxWidth, kRowHeight},
                        .step = {.y = kRowHeight}, .look = kBox, .rest = restColor(c.strength)};
            // Only the even-strength boxes take typing until a row's player is placed.
            r.look.locked = c.strength != Strength::Even;
            v.push_back(std::move(r));
        }
        return v;
    }();
    return rows;
}

// leaveLeft and leaveWidth only place cmdClose, whose caption differs between the two sheets.
LineupSheet::LineupSheet(Program& a, Side side, const std::string& caption, const std::string& leaveCaption,
                         double leaveLeft, double leaveWidth)
    : ui::Form(a), app(a), side_(side) {
    SetFrame({.caption = caption,
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .width = kSheetWidth,
              .height = kSheetHeight,
              .back = ui::vbWhite});
    // The sheet's printed form, under every cell.
    Design(Image1, {.at = {0, 0, kSheetWidth, kSheetHeight}, .picture = app.path("pictures/lineup.png"), .overlay = true});

    // The skater rows: each row's cells come into being left to right, row after row.
    for (int i = 1; i <= kRows; ++i) {
        // Arrays laid out with design() get their elements here. kInjuries uses build() instead,
        // and nothing in this constructor adds to lblInjury.
        for (Cells* c : {&lblSkater, &lblPos, &lblShft}) c->add(i);
        for (const SlotColumn& c : slotColumns()) (this->*c.boxes).add(i);
        lblPP.add(i);
        lblPK.add(i);
    }
    for (const Row& r : kSkaterCells) r.design(*this);
    for (const BoxRow& r : slotRows()) r.design(*this);
    for (const Row& r : kInjuries) r.build(*this);

    // The position headers, each over its column; red until the column holds valid lines.
    for (const SlotColumn& c : slotColumns())
        Design((this->*c.header).add(c.headerIndex), kBox,
               {.at = {c.left, kHeaderTop, kBoxWidth, kHeaderHeight}, .caption = c.position, .back = AlertColor,
                .fore = ui::vbWhite});
    // Form_Load() later repaints this cell, and lblPosShft, in the team's colours.
    Design(lblTeam.add(0), kBox, {.at = {20, kHeaderTop, 1920, kHeaderHeight}, .back = ColumnCompleteColor});
    Design(lblPosShft, kFigure, {.at = {1950, kHeaderTop, 1170, kHeaderHeight}, .caption = " POS    SHFT",
                                 .back = ColumnCompleteColor});

    // The goalie rows.
    for (int g = 1; g <= kGoalies; ++g) {
        // The goalie arrays get elements 1..3 here for design(); lblInjuryG is laid out with
        // build() and is not added here.
        lblGoalie.add(g);
        lblStart.add(g);
        txtG.add(g);
    }
    kGoalieName.design(*this);
    kGoalieStart.design(*this);
    kGoalieMark.design(*this);
    kGoalieInjury.build(*this);
    Design(Label2, kHelp, {.at = {20, 8340, 3640, 240}, .caption = "Select Goalie or click for random starter",
                           .back = CellColor});
    Design(cmdGoalie, {.at = {20, 8640, 2175, 375}, .caption = "Random Starting Goalie"});

    // Saved lines.
    Design(lbl26, kListHead, {.at = {4080, 7350, 1935, 255}, .caption = "Select Data File"});
    Design(lbl27, kListHead, {.at = {6120, 7350, 1935, 255}, .caption = "Load Lines"});
    // The file list shows only .mdb files; the one chosen becomes the sheet's data file.
    filData.Pattern = "*.mdb";
    Design(filData, {.at = {4080, 7605, 1935, 1380}});
    Design(lstTeams, {.at = {6120, 7605, 1935, 1380}});
    Design(txtDataFile, {.at = {4080, 9000, 1935, 285}, .visible = false});
    // Clear, Edit and Save start disabled. cmdEdit_Click() later disables Clear and Edit and
    // enables Save.
    Design(cmdClear, {.at = {8520, 7680, 1335, 435}, .caption = "Clear Lines", .enabled = false});
    Design(cmdEdit, {.at = {8520, 8160, 1335, 435}, .caption = "Edit Lines", .enabled = false});
    Design(cmdSave, {.at = {8520, 8640, 1335, 435}, .caption = "Save Lines", .enabled = false});

    Design(cmdInjury, {.at = {9900, 7350, 1575, 435}, .caption = "View Injury Report"});
    // cmdClose2 and cmdUnload start hidden. modeView() shows cmdClose2, which only hides the
    // sheet, so its lines stay loaded.
    Design(cmdClose2, {.at = {10200, 7920, 1095, 435}, .caption = "Close", .visible = false});
    Design(cmdClose, {.at = {leaveLeft, 8520, leaveWidth, 495}, .caption = leaveCaption});
    Design(cmdUnload, {.at = {10200, 9120, 1095, 435}, .caption = "Unload", .visible = false});

    kHelpLines.build(*this);
    Label1(2).ForeColor = ui::vbRed;

    // Every change of a box's text runs its column's validator, whoever makes it.
    for (size_t k = 0; k < slotColumns().size(); ++k) {
        // Each lambda captures its column, so a change to row r of column k runs the validator
        // with (k, r).
        const Col c = static_cast<Col>(k);
        // Even columns get the full validator, with colours, unit locks and the duplicate check.
        // The unit columns only check the entry and judge their header.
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
    // Only the row index is used; the button, shift and pointer position are dropped.
    lblSkater.MouseMove = [this](int r, int, int, double, double) { lblSkater_MouseMove(r); };
    lblGoalie.MouseMove = [this](int g, int, int, double, double) { lblGoalie_MouseMove(g); };
    lblSkater.Click = [this](int r) { lblSkater_Click(r); };
    lblGoalie.Click = [this](int g) { lblGoalie_Click(g); };
}

// side_ alone picks the roster store, so the same code serves the away and home sheets.
RosterStore& LineupSheet::store() { return app.roster(side_); }

// The file list starts in the program folder. Each header cell gets a colour from element 1 of the
// store's colour captions, passed to TeamColourOr() together with the colour the cell was designed
// with. EditMode is reset so that each load starts outside editing.
void LineupSheet::Form_Load() {
    filData.Path = app.programFolder();
    RosterStore& s = store();
    lblTeam(0).BackColor = TeamColourOr(s.lblCol1(1).Caption, ColumnCompleteColor);
    lblTeam(0).ForeColor = TeamColourOr(s.lblCol2(1).Caption, ui::sys::WindowText);
    lblPosShft.BackColor = TeamColourOr(s.lblCol3(1).Caption, ColumnCompleteColor);
    lblPosShft.ForeColor = TeamColourOr(s.lblCol4(1).Caption, ui::sys::WindowText);
    EditMode = false;
}

// The sheet's data file goes with it; the next life of the sheet starts with none.
void LineupSheet::Form_Unload(int&) { closeLinesFile(); }

void LineupSheet::cmdClear_Click() {
    // Anything but Yes leaves every box as it is.
    if (MsgBox("Are you sure you want to clear the lines?", ui::vbYesNo) != ui::vbYes) return;
    modeClear();
}

// The validators run while the boxes are emptied and colour them as they go. The toRest() calls
// after each group come last, so the rest colours are what stays. The C group has two columns
// because there is no centre penalty-kill column.
void LineupSheet::modeClear() {
    // Position by position, as the boxes stand in each group; each emptied box runs its
    // validator at once, and the rest colours set afterwards are the ones that stay.
    static const std::vector<std::vector<Col>> groups = {
        {LWEven, LWPP, LWSH}, {LDEven, LDPP, LDSH}, {CEven, CPP}, {RDEven, RDPP, RDSH}, {RWEven, RWPP, RWSH}};
    for (int i = 1; i <= kRows; ++i) {
        kSkaterName.toRest(*this, i, i);
        for (const std::vector<Col>& group : groups) {
            for (Col c : group) box(c, i).Text = "";
            for (Col c : group) slotRows()[c].toRest(*this, i, i);
        }
    }
}

// After this, the next Save rewrites the saved lines rather than anything else (see EditMode).
void LineupSheet::cmdEdit_Click() {
    cmdClear.Enabled = false;
    cmdEdit.Enabled = false;
    cmdSave.Enabled = true;
    EditMode = true;
}

// The pointers point into this form's own arrays, in the order of slotColumns().
std::vector<ui::Label*> LineupSheet::headers() const {
    std::vector<ui::Label*> all;
    for (const SlotColumn& c : slotColumns()) all.push_back(&header(c));
    return all;
}

// The count is read from colour alone. The headers start AlertColor in the constructor, so a sheet
// no validator has touched yet gives 14.
int LineupSheet::invalidColumns() const {
    int n = 0;
    for (ui::Label* h : headers())
        if (h->BackColor == AlertColor) ++n;
    return n;
}

// Both checks always run, and each one that fails shows its own message, so the user may see two
// before the sheet refuses. For example, marks "1", "", "1" give starters = 2 and the "only one"
// message. Marks such as " 1" or "01" do not count, so all three boxes filled that way give
// "Please select a goalie!".
bool LineupSheet::linesPass() {
    bool pass = true;
    if (invalidColumns() > 0) {
        MsgBox("Lines are inputted incorrectly, please fix!", ui::vbInformation, kErrorMessage);
        pass = false;
    }
    // Only a mark of exactly "1" puts a goalie in net, so that is what the check asks for,
    // and once: any other mark would leave the net to whoever stood there before.
    int starters = 0;
    for (int g = 1; g <= kGoalies; ++g)
        if (txtG(g).Text == "1") ++starters;
    if (starters == 0) {
        MsgBox("Please select a goalie!", ui::vbInformation, kErrorMessage);
        pass = false;
    } else if (starters > 1) {
        MsgBox("Please select only one starting goalie!", ui::vbInformation, kErrorMessage);
        pass = false;
    }
    return pass;
}

// goOn() is reached only when linesPass() returned true, that is with no red header and exactly
// one goalie marked "1".
void LineupSheet::cmdClose_Click() {
    if (!linesPass()) return;
    goOn();
}

// A position whose column holds no "1" leaves that board cell as it was. Cell 6 of the board is
// the goalie.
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

// Every mark is cleared first, so a draw that picks nobody leaves no starter at all. For example,
// with START 60, 90 and 100 and all three goalies present, a draw of 45 picks goalie 1, 75 picks
// goalie 2 and 95 picks goalie 3. If goalie 3's row is empty, a draw of 95 returns with no mark
// set and the name colours unchanged.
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
    // The names are put back to rest only once someone is chosen, so that only the starter shows
    // as placed.
    kGoalieName.toRest(*this);
    lblGoalie(chosen).BackColor = NamePlacedColor;
}

// Only "Close" is left to leave by, and it hides the sheet rather than unloading it, so the lines
// stay on the sheet for the game.
void LineupSheet::modeView(const std::string& teamName) {
    Caption = teamName + " Lineups";
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lbl26, &lbl27, &filData, &lstTeams, &cmdEdit, &cmdSave, &cmdClose})
        c->Visible = false;
    cmdClose2.Visible = true;
    Show();
}
