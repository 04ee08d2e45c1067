// The game screen's design: every family's elements, places, captions, colours and tool
// tips, from tables. Coordinates are twips.
#include <algorithm>
#include <span>
#include <vector>

#include "game/flow/board_colors.h"
#include "game/flow/board_layout.h"
#include "game/flow/board_pick.h"
#include "game/flow/frm_game.h"

namespace {

using G = FrmGame;
using Cells = ui::Array<ui::Label>;
using boardlayout::Row;

// The window and its two halves.
constexpr double kBoardWidth = 13980, kBoardHeight = 9900;
constexpr double kCardTop[2] = {20, 5620};             // away, home: the name rows
constexpr double kCardLeft[6] = {0, 20, 2340, 4670, 6990, 9320};  // by board position
constexpr double kGoalieLeft = 11640;
constexpr double kExtraSkaterTop[2] = {0, 5580};
constexpr double kHeaderTop[2] = {3590, 5345};

// A skater card: five columns of 450 and fourteen rows 250 apart.
constexpr double kColumn = 450, kCardRow = 250;
// Inside the extra-skater frame the same card sits closer, under the frame's edge, to
// leave room for its button.
constexpr double kFrameInsetX = 40, kFrameInsetY = 120, kFrameRow = 225;
// The goalie card: seven columns of 330.
constexpr double kGoalieColumn = 330;
// The board's colour shows between neighbouring cells as a thin grid line.
constexpr double kCellGap = 15;

// A card's cell by its row and column, from 1, and how many columns it spans.
ui::Rect Cell(int row, int column, int span = 1) { return {column - 1.0, row - 1.0, static_cast<double>(span), 1}; }

// Ratings are ranges such as "58-99": a narrow face fits them into the card's columns. A
// figure is a rating or a player's particulars; a caption is bold and is clicked to resolve
// a play, or names a row.
ui::ControlDesign Figure(double size = 8) {
    return {.font = ui::Font{.Name = "Arial Narrow", .Size = size}, .align = ui::vbCenter, .fore = ui::vbBlack};
}
ui::ControlDesign Caption(double size = 8) {
    return {.font = ui::Font{.Name = "Arial Narrow", .Size = size, .Bold = true}, .align = ui::vbCenter, .fore = ui::vbBlack};
}
// Names from the league file keep to one line, shortened visibly when too long, so two
// players whose names begin alike still read apart.
ui::ControlDesign OneLine(ui::ControlDesign look) {
    look.ellipsis = true;
    return look;
}
// The player's name: in the window's face, bold, from the left.
const ui::ControlDesign kNameLook =
    OneLine({.font = ui::Font{.Bold = true}, .align = ui::vbLeftJustify, .fore = ui::vbBlack});
ui::ControlDesign Hidden(ui::ControlDesign look) {
    look.visible = false;
    return look;
}

// A family of the skater card, positions 0..5.
Row Skater(Row r) {
    r.first = 0;
    r.last = 5;
    return r;
}

// The ratings the assist and the penalty plays light one by one.
const Row kAstRates = Skater({.cells = RK_PICK(lblAstRate), .at = Cell(10, 5), .look = Figure(), .rest = GreyRestColor});
const Row kPenRates = Skater({.cells = RK_PICK(lblPenRate), .at = Cell(11, 5), .look = Figure(), .rest = RestColor});

// The skater card of positions 0..5, the families plays light: rating values rest white
// (BRK and AST grey), the shot columns' SH captions, BRK and PASS grey; "WIDE" is shown
// green by the plays that offer it.
const Row kSkaterCardLit[] = {
    Skater({.cells = RK_PICK(lblFO), .at = Cell(3, 3), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblLPRate), .at = Cell(3, 5), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblAst5), .at = Cell(4, 1), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblShot5), .at = Cell(4, 2), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblSH5), .at = Cell(4, 3), .captions = {"SH5"}, .look = Caption(), .rest = GreyRestColor}),
    Skater({.cells = RK_PICK(lblAst4), .at = Cell(5, 1), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblShot4), .at = Cell(5, 2), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblSH4), .at = Cell(5, 3), .captions = {"SH4"}, .look = Caption(), .rest = GreyRestColor}),
    Skater({.cells = RK_PICK(lblDefRate), .at = Cell(5, 5), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblAst3), .at = Cell(6, 1), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblShot3), .at = Cell(6, 2), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblSH3), .at = Cell(6, 3), .captions = {"SH3"}, .look = Caption(), .rest = GreyRestColor}),
    Skater({.cells = RK_PICK(lblTakeRate), .at = Cell(6, 5), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblAst2), .at = Cell(7, 1), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblShot2), .at = Cell(7, 2), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblSH2), .at = Cell(7, 3), .captions = {"SH2"}, .look = Caption(), .rest = GreyRestColor}),
    Skater({.cells = RK_PICK(lblHitRate), .at = Cell(7, 5), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblAst1), .at = Cell(8, 1), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblShot1), .at = Cell(8, 2), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblSH1), .at = Cell(8, 3), .captions = {"SH1"}, .look = Caption(), .rest = GreyRestColor}),
    Skater({.cells = RK_PICK(lblBlkRate), .at = Cell(8, 5), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblAst0), .at = Cell(9, 1), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblShot0), .at = Cell(9, 2), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblSH0), .at = Cell(9, 3), .captions = {"SH0"}, .look = Caption(), .rest = GreyRestColor}),
    Skater({.cells = RK_PICK(lblBrk), .at = Cell(9, 4), .captions = {"BRK"}, .look = Caption(), .rest = GreyRestColor}),
    Skater({.cells = RK_PICK(lblBrkRate), .at = Cell(9, 5), .look = Figure(), .rest = GreyRestColor}),
    Skater({.cells = RK_PICK(lblGiveRange), .at = Cell(10, 2), .look = Figure(), .rest = RestColor}),
    kAstRates,
    Skater({.cells = RK_PICK(lblPassRange), .at = Cell(11, 2), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblPass), .at = Cell(11, 3), .captions = {"PASS"}, .look = Caption(), .rest = GreyRestColor}),
    kPenRates,
    Skater({.cells = RK_PICK(lblAstRange), .at = Cell(12, 2), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblMajRate), .at = Cell(12, 5), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblIceRate), .at = Cell(13, 2), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblMinRate), .at = Cell(13, 5), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblWide), .at = Cell(14, 1), .captions = {"WIDE"}, .look = Hidden(Caption()), .rest = ClickNextColor}),
    Skater({.cells = RK_PICK(lblMis), .at = Cell(14, 4), .captions = {"MIS"}, .look = Caption(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblMisRate), .at = Cell(14, 5), .look = Figure(), .rest = RestColor}),
};

// The rest of the skater card: the player's particulars, the strength, and the captions
// no rest state puts back.
const Row kSkaterCard[] = {
    Skater({.cells = RK_PICK(lblName), .at = Cell(1, 1, 3), .look = kNameLook, .rest = RestColor}),
    Skater({.cells = RK_PICK(lblInj), .at = Cell(1, 4), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblPos), .at = Cell(1, 5), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblTeam), .at = Cell(2, 1, 3), .look = OneLine(Figure()), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblShift), .at = Cell(2, 4), .captions = {"SHIFT"}, .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblShiftRate), .at = Cell(2, 5), .look = Figure(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblEven), .at = Cell(3, 2), .look = Caption(), .rest = GreyRestColor}),
    Skater({.cells = RK_PICK(lblLP), .at = Cell(3, 4), .captions = {"LP"}, .look = Caption(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblDef), .at = Cell(5, 4), .captions = {"DEF"}, .look = Caption(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblTake), .at = Cell(6, 4), .captions = {"TAKE"}, .look = Caption(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblHit), .at = Cell(7, 4), .captions = {"HIT"}, .look = Caption(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblBlk), .at = Cell(8, 4), .captions = {"BLK"}, .look = Caption(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblGive), .at = Cell(10, 3), .captions = {"GIVE"}, .look = Caption(), .rest = GreyRestColor}),
    Skater({.cells = RK_PICK(lblAstCredit), .at = Cell(10, 4), .captions = {"AST"}, .look = Caption(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblPen), .at = Cell(11, 4), .captions = {"PEN"}, .look = Caption(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblAst), .at = Cell(12, 3), .captions = {"AST"}, .look = Caption(), .rest = GreyRestColor}),
    Skater({.cells = RK_PICK(lblMaj), .at = Cell(12, 4), .captions = {"MAJ"}, .look = Caption(), .rest = RestColor}),
    Skater({.cells = RK_PICK(lblIce), .at = Cell(13, 3), .captions = {"ICE"}, .look = Caption(), .rest = GreyRestColor}),
    Skater({.cells = RK_PICK(lblMin), .at = Cell(13, 4), .captions = {"MIN"}, .look = Caption(), .rest = RestColor}),
};

// The goalie's cell of a family he shares with the skaters.
Row Goalie(Row r) {
    r.first = r.last = 6;
    return r;
}

// The goalie card's head: element 6 of the families it shares with the skaters, and his
// PEN (element 1), on the card's rows 1 to 3.
const Row kGoalieHead[] = {
    Goalie({.cells = RK_PICK(lblName), .at = Cell(1, 1, 5), .look = kNameLook, .rest = RestColor}),
    Goalie({.cells = RK_PICK(lblInj), .at = Cell(1, 6), .look = Figure(7.5), .rest = RestColor}),
    Goalie({.cells = RK_PICK(lblPos), .at = Cell(1, 7), .look = Figure(7.5), .rest = RestColor}),
    Goalie({.cells = RK_PICK(lblTeam), .at = Cell(2, 1, 5), .look = OneLine(Figure(7.5)), .rest = RestColor}),
    Goalie({.cells = RK_PICK(lblAstCredit), .at = Cell(2, 6), .captions = {"AST"}, .look = Figure(7.5), .rest = RestColor}),
    Goalie({.cells = RK_PICK(lblAstRate), .at = Cell(2, 7), .look = Figure(7.5), .rest = RestColor}),
    Goalie({.cells = RK_PICK(lblMin), .at = Cell(3, 6), .captions = {"MIN"}, .look = Caption(7.5), .rest = RestColor}),
    Goalie({.cells = RK_PICK(lblMaj), .at = Cell(3, 7), .captions = {"MAJ"}, .look = Caption(7.5), .rest = RestColor}),
};
const Row kGoaliePen{.cells = RK_PICK(lblGoaliePen), .first = 1, .last = 1, .at = Cell(3, 4), .look = Figure(7.5),
                     .rest = RestColor};

// The goalie's result rows, top to bottom from the card's row 5; each shows the shot
// columns 5, 4, 3, the row's caption, then 2, 1, 0.
constexpr int kGoalieFirstResultRow = 5;
std::vector<ui::Rect> ShotColumns(int row) {
    std::vector<ui::Rect> cells;
    for (int column : {7, 6, 5, 3, 2, 1}) cells.push_back(Cell(row, column));  // by shot column 0..5
    return cells;
}
Row Results(BoardPick cells, int k) {
    return {.cells = cells, .first = 0, .last = 5, .rects = ShotColumns(kGoalieFirstResultRow + k), .look = Figure(7.5),
            .rest = RestColor};
}
// The captions a size smaller than the results, so "GOAL" and "HELD" fit the narrow column.
Row RowCaption(BoardPick cells, int k, const char* text) {
    return {.cells = cells, .first = 1, .last = 1, .at = Cell(kGoalieFirstResultRow + k, 4), .captions = {text},
            .look = Caption(7), .rest = GreyRestColor};
}
const Row kGoalieResults[] = {
    Results(RK_PICK(lblGoalRate), 0), Results(RK_PICK(lblRebRate), 1), Results(RK_PICK(lblHeldRate), 2),
    Results(RK_PICK(lblDLDRate), 3),  Results(RK_PICK(lblDRDRate), 4), Results(RK_PICK(lblDLWRate), 5),
    Results(RK_PICK(lblDRWRate), 6),  Results(RK_PICK(lblDCRate), 7),  Results(RK_PICK(lblOOPRate), 8),
};
const Row kGoalieRowCaptions[] = {
    RowCaption(RK_PICK(lblGoal), 0, "GOAL"), RowCaption(RK_PICK(lblReb), 1, "REB"), RowCaption(RK_PICK(lblHeld), 2, "HELD"),
    RowCaption(RK_PICK(lblDLD), 3, "DLD"),   RowCaption(RK_PICK(lblDRD), 4, "DRD"), RowCaption(RK_PICK(lblDLW), 5, "DLW"),
    RowCaption(RK_PICK(lblDRW), 6, "DRW"),   RowCaption(RK_PICK(lblDC), 7, "DC"),   RowCaption(RK_PICK(lblOOP), 8, "OOP"),
};

// The selectors of the middle band, each row placed at its side's top. The forwards' row
// lies next to the team's cards: on top for the away team, at the bottom for the home team.
constexpr double kForwardRowTop[2] = {3840, 5080}, kDefenceRowTop[2] = {4110, 4810};
const ui::ControlDesign kSelector{.font = ui::Font{.Bold = true}, .align = ui::vbCenter, .border = 1};
const Row kForwardSelectors[] = {
    {.cells = RK_PICK(lblFor), .first = 1, .last = 4, .at = {1260, 0, 250, 250}, .step = {.x = 270},
     .captions = {"1", "2", "3", "4"}, .look = kSelector, .rest = SelectorRestColor},
    {.cells = RK_PICK(lblPPFor), .first = 1, .last = 2, .at = {2390, 0, 320, 250}, .step = {.x = 340},
     .captions = {"PP1", "PP2"}, .look = kSelector, .rest = SelectorRestColor},
    {.cells = RK_PICK(lblPKFor), .first = 1, .last = 2, .at = {3110, 0, 320, 250}, .step = {.x = 340},
     .captions = {"PK1", "PK2"}, .look = kSelector, .rest = SelectorRestColor},
};
const Row kDefenceSelectors[] = {
    {.cells = RK_PICK(lblDefPair), .first = 1, .last = 3, .at = {1260, 0, 250, 250}, .step = {.x = 270},
     .captions = {"1", "2", "3"}, .look = kSelector, .rest = SelectorRestColor},
    {.cells = RK_PICK(lblPPDef), .first = 1, .last = 2, .at = {2390, 0, 320, 250}, .step = {.x = 340},
     .captions = {"PP1", "PP2"}, .look = kSelector, .rest = SelectorRestColor},
    {.cells = RK_PICK(lblPKDef), .first = 1, .last = 2, .at = {3110, 0, 320, 250}, .step = {.x = 340},
     .captions = {"PK1", "PK2"}, .look = kSelector, .rest = SelectorRestColor},
};

// The penalty-box slots: the same three rows for both teams (their pickers move to them),
// each row at its side's left.
constexpr double kBoxNameLeft[2] = {4690, 6060}, kBoxTimeLeft[2] = {5600, 6970};
constexpr double kBoxTop = 3840, kBoxPitch = 210, kBoxNameWidth = 900, kBoxTimeWidth = 400, kBoxCellHeight = 200;
const ui::Font kBoxFont{.Name = "Arial Narrow", .Size = 7.5};
const Row kBoxNames{.cells = RK_PICK(lblPenBox), .first = 1, .last = 3, .at = {0, kBoxTop, kBoxNameWidth, kBoxCellHeight},
                    .step = {.y = kBoxPitch}, .look = OneLine({.font = kBoxFont, .border = 1}),
                    .rest = BoxSlotRestColor};
const Row kBoxTimes{.cells = RK_PICK(lblPenTime), .first = 1, .last = 3, .at = {0, kBoxTop, kBoxTimeWidth, kBoxCellHeight},
                    .step = {.y = kBoxPitch}, .look = {.font = kBoxFont, .align = ui::vbCenter, .border = 1},
                    .rest = BoxSlotRestColor};

// The scoreboard, right of the instruction lines, each row at its side's top: names, shots
// and penalty minutes on yellow, goals white on dark. The heads over the columns.
constexpr double kScoreTop[2] = {4030, 4350};
constexpr ui::Rect kScoreName{11640, 0, 1140, 300}, kScoreG{12800, 0, 380, 300}, kScoreSOG{13200, 0, 370, 300},
    kScorePIM{13590, 0, 360, 300};
ui::ControlDesign Score(int align, const char* tip) {
    return {.font = ui::Font{.Bold = true}, .align = align, .fore = ui::vbBlack, .border = 1, .tip = tip};
}
const Row kScoreboard[] = {
    {.cells = RK_PICK(lblTeamName), .first = 1, .last = 1, .at = kScoreName,
     .look = OneLine(Score(ui::vbLeftJustify, "Click to View Lineup")), .rest = HeaderTextColor},
    {.cells = RK_PICK(lblG), .first = 1, .last = 1, .at = kScoreG,
     .look = {.font = ui::Font{.Size = 10, .Bold = true}, .align = ui::vbCenter, .fore = ui::vbWhite, .border = 1,
              .tip = "Click to View Scoring Summary"},
     .rest = ButtonTextColor},
    {.cells = RK_PICK(lblSOG), .first = 1, .last = 1, .at = kScoreSOG, .look = Score(ui::vbCenter, "Click to View Game Stats"),
     .rest = HeaderTextColor},
    {.cells = RK_PICK(lblPIM), .first = 1, .last = 1, .at = kScorePIM,
     .look = Score(ui::vbCenter, "Click to View Penalty Summary"), .rest = HeaderTextColor},
};
ui::Rect ScoreHead(const ui::Rect& column) { return {column.left, 3850, column.width, 180}; }
const ui::Row<FrmGame> kScoreHeads{.cells = &G::lblScoreHead,
                                   .first = 1,
                                   .last = 3,
                                   .rects = {ScoreHead(kScoreG), ScoreHead(kScoreSOG), ScoreHead(kScorePIM)},
                                   .captions = {"G", "SOG", "PIM"},
                                   .look = {.font = ui::Font{.Size = 7, .Bold = true}, .align = ui::vbCenter, .backStyle = 0}};

// Position headers over the cards of each team: element 1 the away row, 2 the home row.
ui::Row<FrmGame> Header(ui::Array<ui::Label> FrmGame::*cells, int position, const char* caption) {
    const double left = kCardLeft[position];
    return {.cells = cells,
            .first = 1,
            .last = 2,
            .rects = {{left, kHeaderTop[0], 5 * kColumn, 240}, {left, kHeaderTop[1], 5 * kColumn, 240}},
            .captions = {caption},
            .look = {.font = ui::Font{.Bold = true}, .align = ui::vbCenter, .fore = HeaderTextColor,
                     .tip = "Click for Delayed Penalty"},
            .rest = ButtonTextColor};
}
const ui::Row<FrmGame> kHeaders[] = {
    Header(&G::lblLW, 1, "LW"), Header(&G::lblLD, 2, "LD"), Header(&G::lblC, 3, "C"),
    Header(&G::lblRD, 4, "RD"), Header(&G::lblRW, 5, "RW"),
};

// The instruction lines.
const ui::Row<FrmGame> kInstructions{.cells = &G::lblCom, .first = 1, .last = 3, .at = {8390, 3840, 3220, 480},
                                     .step = {.y = 500}, .look = {.font = ui::Font{.Size = 9, .Bold = true}, .border = 1},
                                     .rest = RestColor};

// Period and clock: white digits on the dark colour.
const ui::ControlDesign kClockLook{.font = ui::Font{.Name = "Arial", .Size = 20, .Bold = true}, .align = ui::vbCenter,
                                  .back = ButtonTextColor, .fore = ui::vbWhite, .border = 1};
const ui::ControlDesign kButtonLook{.font = ui::Font{.Bold = true}};
// The strategy options; the defaults carry their captions in red bold type.
const ui::ControlDesign kOption{.back = BoardBackColor};
const ui::ControlDesign kDefaultOption{.font = ui::Font{.Bold = true}, .back = BoardBackColor, .fore = ui::vbRed};

}  // namespace

std::span<const Row> boardlayout::SkaterCardLit() { return kSkaterCardLit; }
const Row& boardlayout::AstRates() { return kAstRates; }
const Row& boardlayout::PenRates() { return kPenRates; }
std::span<const Row> boardlayout::GoalieResults() { return kGoalieResults; }
const Row& boardlayout::GoaliePen() { return kGoaliePen; }
std::span<const Row> boardlayout::ForwardSelectors() { return kForwardSelectors; }
std::span<const Row> boardlayout::DefenceSelectors() { return kDefenceSelectors; }
const ui::Row<FrmGame>& boardlayout::Instructions() { return kInstructions; }

void boardlayout::PutOnIce(FrmGame::SideCells& t, std::span<const Row> group, ui::Label& onIce) {
    for (const Row& r : group) r.toRest(t);
    onIce.BackColor = CurrentLineColor;
}

void boardlayout::RestBoxSlot(FrmGame::SideCells& t, int k) {
    kBoxNames.toRest(t, k, k);
    kBoxTimes.toRest(t, k, k);
}

// Every header row rests alike; the first one speaks for them.
void boardlayout::RestHeader(ui::Label& header) {
    header.BackColor = *kHeaders[0].rest;
    header.ForeColor = *kHeaders[0].look.fore;
}

void boardlayout::AlertHeader(ui::Label& header) {
    // Qualified: a batch of the unity build may bring lineup's colour of the same name in.
    header.BackColor = ::AlertColor;
    header.ForeColor = *kHeaders[0].look.fore;
}

void FrmGame::buildBoard() {
    SetFrame({.caption = "Rinkora",
              .border = ui::vbFixedSingle,
              .maxButton = false,
              .width = kBoardWidth,
              .height = kBoardHeight,
              .back = BoardBackColor});

    // Every family's elements, in the table's order: the later ones lie over the earlier.
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
#define RK_BOARD_CELLS(K, view, away, home, first, last) t.view.addRange(first, last);
#define RK_BOARD_CELL(K, view, away, home)
#include "game/flow/board_cells.inc"
#undef RK_BOARD_CELL
#undef RK_BOARD_CELLS
    }
    for (Cells* h : {&lblLW, &lblLD, &lblC, &lblRD, &lblRW}) h->addRange(1, 2);
    lblCom.addRange(1, 3);
    lblAction.addRange(1, 2);
    lblPeriod.add(0);
    lblTime.add(0);
    lblScoreHead.addRange(1, 3);

    for (Side s : {Side::Away, Side::Home}) {
        buildCards(s);
        buildStrategy(s);
    }
    buildMiddle();
    buildMenus();

    // The change-lines picture is drawn over the instruction lines: last in drawing order.
    removeControl(&imgLines);
    addControl(&imgLines);
}

void FrmGame::buildCards(Side s) {
    SideCells t = side(s);
    const int h = static_cast<int>(s);

    // Positions 1..5 on the board; position 0 inside the extra-skater frame.
    Design(t.fraExtraSkater, {.at = {11630, kExtraSkaterTop[h], 2330, 3580}, .back = BoardBackColor, .visible = false});
    for (int p = 0; p <= 5; ++p) {
        const ui::Grid card = p == 0 ? ui::Grid{.left = kFrameInsetX, .top = kFrameInsetY, .column = kColumn,
                                                .row = kFrameRow, .gap = kCellGap, .in = &t.fraExtraSkater}
                                     : ui::Grid{.left = kCardLeft[p], .top = kCardTop[h], .column = kColumn, .row = kCardRow,
                                                .gap = kCellGap};
        for (const Row& r : kSkaterCardLit) r.design(t, p, card);
        for (const Row& r : kSkaterCard) r.design(t, p, card);
        Design(t.cboName(p), {.at = card.place(Cell(1, 1, 3)), .style = 2, .visible = false, .in = card.in});
    }
    Design(t.cmdEmptyNetGoal, {.at = {kFrameInsetX, kFrameInsetY + 14 * kFrameRow + 20, 5 * kColumn, 240},
                               .caption = "Empty Net Goal", .in = &t.fraExtraSkater});

    // The goalie card.
    const ui::Grid goalie{.left = kGoalieLeft, .top = kCardTop[h], .column = kGoalieColumn, .row = kCardRow, .gap = kCellGap};
    for (const Row& r : kGoalieHead) r.design(t, goalie);
    kGoaliePen.design(t, goalie);
    Design(t.cboName(6), {.at = goalie.place(Cell(1, 1, 5)), .style = 2, .visible = false});
    for (const Row& r : kGoalieResults) r.design(t, goalie);
    for (const Row& r : kGoalieRowCaptions) r.design(t, goalie);

    // The panels over a position left vacant while short-handed.
    for (int k = 1; k <= 5; ++k)
        Design(t.ImgSH(k), {.at = {kPanelLeft[k], kCardTop[h] - 10, 2330, 3520}, .visible = false,
                            .picture = app.path("pictures/vacant.png"), .stretch = true});
}

void FrmGame::buildStrategy(Side s) {
    SideCells t = side(s);
    const double h = static_cast<int>(s);
    const std::string team = s == Side::Away ? "Away" : "Home";
    constexpr double kFrameWidth = 3440, kTop = 9170, kFrameHeight = 690;

    // The captions are appended to a copy: GCC 12 at -O2 takes the move of a concatenated
    // string into the design's caption for a copy past the string's end, a false alarm of
    // its -Warray-bounds.
    Design(t.fraFC, {.at = {20 + 2 * h * 3500, kTop, kFrameWidth, kFrameHeight},
                     .caption = std::string(team).append(" Forecheckers"), .back = BoardBackColor});
    Design(t.fraPhy, {.at = {20 + (2 * h + 1) * 3500, kTop, kFrameWidth, kFrameHeight},
                      .caption = std::string(team).append(" Physical Play"), .back = BoardBackColor});
    Design(t.optFC0, kOption, {.at = {240, 300, 700, 270}, .caption = "0", .tip = "", .in = &t.fraFC});
    Design(t.optFC1, kOption, {.at = {1040, 300, 700, 270}, .caption = "1", .tip = "1 Forechecker", .in = &t.fraFC});
    Design(t.optFC2, kDefaultOption, {.at = {1840, 300, 700, 270}, .caption = "2", .tip = "2 Forecheckers", .in = &t.fraFC});
    Design(t.optFC3, kOption, {.at = {2640, 300, 700, 270}, .caption = "3", .tip = "3 Forecheckers", .in = &t.fraFC});
    Design(t.optLow, kOption, {.at = {240, 300, 950, 270}, .caption = "Low", .in = &t.fraPhy});
    Design(t.optMed, kDefaultOption, {.at = {1290, 300, 950, 270}, .caption = "Med", .in = &t.fraPhy});
    Design(t.optHigh, kOption, {.at = {2340, 300, 950, 270}, .caption = "High", .in = &t.fraPhy});
}

void FrmGame::buildMiddle() {
    for (const ui::Row<FrmGame>& r : kHeaders) r.design(*this);

    // The last play and its player, left of the middle band. The play's name takes one
    // line as wide as the gap between the two teams' defence selectors allows ("MISCONDUCT
    // PENALTY"); the player's name, below the selectors' column, wraps onto a second line.
    const ui::ControlDesign action{.align = ui::vbCenter, .back = RestColor, .border = 1};
    Design(lblAction(1), action, {.at = {20, 4375, 2300, 240}, .font = ui::Font{.Bold = true}});
    Design(lblAction(2), action, {.at = {20, 4630, 1220, 420}, .font = ui::Font{}});

    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        const int h = static_cast<int>(s);
        for (const Row& r : kForwardSelectors) r.design(t, {.top = kForwardRowTop[h]});
        for (const Row& r : kDefenceSelectors) r.design(t, {.top = kDefenceRowTop[h]});
        // Line 4 is shown by the load step.
        Design(t.lblFor(4), {.visible = false});

        const bool away = s == Side::Away;
        Design(t.lblAL(1), {.at = {3830, away ? 3840.0 : 5080.0, 830, 250}, .caption = "Auto Line", .align = ui::vbCenter,
                            .back = AutoLineCaptionColor, .border = 1});
        Design(t.cmdAL, {.at = {3830, away ? 4110.0 : 4780.0, 830, 300}, .caption = "Auto Line", .enabled = false});

        kBoxNames.design(t, {.left = kBoxNameLeft[h]});
        kBoxTimes.design(t, {.left = kBoxTimeLeft[h]});
        Design(t.cboPen(0), {.at = {kBoxNameLeft[h], kBoxTop, kBoxNameWidth, kBoxCellHeight + 60}, .style = 2, .visible = false});
        Design(t.cboPenTimer(0),
               {.at = {kBoxTimeLeft[h], kBoxTop, kBoxTimeWidth + 200, kBoxCellHeight + 60}, .style = 2, .visible = false});

        for (const Row& r : kScoreboard) r.design(t, {.top = kScoreTop[h]});
    }
    kScoreHeads.design(*this);

    Design(cmdFO, kButtonLook, {.at = {7430, 3840, 900, 480}, .caption = "FO"});
    Design(cmdLPTie, kButtonLook, {.at = {7430, 4350, 900, 480}, .caption = "LP TIE"});
    Design(cmdAstMaj, kButtonLook, {.at = {7430, 4860, 900, 480}, .caption = "AST / MAJ"});

    kInstructions.design(*this);
    Design(imgLines, {.at = {8370, 3840, 3255, 1500}, .visible = false, .picture = app.path("pictures/lines.png")});

    Design(cmdNextPeriod, {.at = {kGoalieLeft, 3590, 7 * kGoalieColumn, 240}, .caption = "NEXT PERIOD", .enabled = false});
    Design(cmdEndGame, {.caption = "End Game", .visible = false});
    Design(cmdClose, {.caption = "Close", .visible = false});

    // The period and the clock under the team rows.
    Design(lblPeriod(0), kClockLook, {.at = {kGoalieLeft, 4720, 600, 560}});
    Design(lblTime(0), kClockLook, {.at = {kGoalieLeft + 640, 4720, 7 * kGoalieColumn - 640, 560},
                                    .tip = "Click to View Game Log"});
}

void FrmGame::buildMenus() {
    mnuGame.Caption = "Game";
    mnuReset.Caption = "Reset Game";
    mnuEndGame.Caption = "End Game";
    mnuEndGame.Visible = false;  // offered once a game can end
    mnuEnd.Caption = "Exit";

    mnuOptions.Caption = "Options";
    mnuLines.Caption = "Lines";
    mnu43.Caption = "4 Forwards, 3 Defense";
    mnu33.Caption = "3 Forwards, 3 Defense";
    mnuOvertime.Caption = "Overtime";
    mnuOT.Caption = "OT Period (Full)";
    mnuOT5.Caption = "OT Period (5 mins)";
    mnuSO.Caption = "Shootout";
    mnuNoOT.Caption = "No OT";
    mnuOptInj.Caption = "Injuries";
    mnuSound.Caption = "Sound";
    // Every line and overtime item starts checked; a game that skips the game options
    // plays with this state (No OT decides among the overtime items).
    for (ui::MenuItem* m : {&mnu43, &mnu33, &mnuOT, &mnuOT5, &mnuSO, &mnuNoOT}) m->Checked = true;

    mnuView.Caption = "View";
    mnuAwayLineups.Caption = "Away Lineups";
    mnuHomeLineups.Caption = "Home Lineups";
    mnuInj.Caption = "Injury Chart";
    mnuGameStats.Caption = "Game Statistics";
    mnuSummaries.Caption = "Summaries";
    mnuEvents.Caption = "Game Log";
    mnuScoring.Caption = "Scoring Summary";
    mnuPen.Caption = "Penalty Summary";
}
