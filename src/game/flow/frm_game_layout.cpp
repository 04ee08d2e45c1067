// The game screen's design: every family's elements, places, captions, colours and tool
// tips, from tables. Coordinates are twips.
#include <algorithm>

#include "game/flow/board_colors.h"
#include "game/flow/board_pick.h"
#include "game/flow/frm_game.h"

namespace {

using G = FrmGame;
using Cells = ui::Array<ui::Label>;
using Pick = BoardPick;

// The window and its two halves.
constexpr double kWidth = 13980, kHeight = 9900;
constexpr double kCardTop[2] = {20, 5620};             // away, home: the name rows
constexpr double kCardLeft[6] = {0, 20, 2340, 4670, 6990, 9320};  // by board position
constexpr double kGoalieLeft = 11640;
constexpr double kExtraSkaterTop[2] = {0, 5580};
constexpr double kHeaderTop[2] = {3590, 5345};

// A skater card: five columns of 450 and fourteen rows 250 apart.
constexpr double kColumn = 450, kRow = 250;
// Inside the extra-skater frame the same card sits closer, under the frame's edge, to
// leave room for its button.
constexpr double kFrameInsetX = 40, kFrameInsetY = 120, kFrameRow = 225;
// The goalie card: seven columns of 330.
constexpr double kGoalieColumn = 330;
// The board's colour shows between neighbouring cells as a thin grid line.
constexpr double kGap = 15;

enum class Look {
    Rating,      // a rating value: white, framed
    GreyRating,  // a rating value that rests grey (BRK, AST)
    Action,      // a clickable caption that rests white
    GreyAction,  // a clickable caption that rests grey
    Identity,    // name, INJ, POS, TEAM, SHIFT: coloured by the team's card later
    Strength,    // "EVEN", "PP", "SH"
};

struct CardCell {
    Pick cells;
    int row, column, span;
    const char* caption;
    Look look;
};

// The skater card of positions 0..5 (row, column 1-based; span in columns).
const CardCell kSkaterCard[] = {
    {RK_PICK(lblName), 1, 1, 3, "", Look::Identity},
    {RK_PICK(lblInj), 1, 4, 1, "", Look::Identity},
    {RK_PICK(lblPos), 1, 5, 1, "", Look::Identity},
    {RK_PICK(lblTeam), 2, 1, 3, "", Look::Identity},
    {RK_PICK(lblShift), 2, 4, 1, "SHIFT", Look::Identity},
    {RK_PICK(lblShiftRate), 2, 5, 1, "", Look::Identity},
    {RK_PICK(lblEven), 3, 2, 1, "", Look::Strength},
    {RK_PICK(lblFO), 3, 3, 1, "", Look::Rating},
    {RK_PICK(lblLP), 3, 4, 1, "LP", Look::Action},
    {RK_PICK(lblLPRate), 3, 5, 1, "", Look::Rating},
    {RK_PICK(lblAst5), 4, 1, 1, "", Look::Rating},
    {RK_PICK(lblShot5), 4, 2, 1, "", Look::Rating},
    {RK_PICK(lblSH5), 4, 3, 1, "SH5", Look::GreyAction},
    {RK_PICK(lblAst4), 5, 1, 1, "", Look::Rating},
    {RK_PICK(lblShot4), 5, 2, 1, "", Look::Rating},
    {RK_PICK(lblSH4), 5, 3, 1, "SH4", Look::GreyAction},
    {RK_PICK(lblDef), 5, 4, 1, "DEF", Look::Action},
    {RK_PICK(lblDefRate), 5, 5, 1, "", Look::Rating},
    {RK_PICK(lblAst3), 6, 1, 1, "", Look::Rating},
    {RK_PICK(lblShot3), 6, 2, 1, "", Look::Rating},
    {RK_PICK(lblSH3), 6, 3, 1, "SH3", Look::GreyAction},
    {RK_PICK(lblTake), 6, 4, 1, "TAKE", Look::Action},
    {RK_PICK(lblTakeRate), 6, 5, 1, "", Look::Rating},
    {RK_PICK(lblAst2), 7, 1, 1, "", Look::Rating},
    {RK_PICK(lblShot2), 7, 2, 1, "", Look::Rating},
    {RK_PICK(lblSH2), 7, 3, 1, "SH2", Look::GreyAction},
    {RK_PICK(lblHit), 7, 4, 1, "HIT", Look::Action},
    {RK_PICK(lblHitRate), 7, 5, 1, "", Look::Rating},
    {RK_PICK(lblAst1), 8, 1, 1, "", Look::Rating},
    {RK_PICK(lblShot1), 8, 2, 1, "", Look::Rating},
    {RK_PICK(lblSH1), 8, 3, 1, "SH1", Look::GreyAction},
    {RK_PICK(lblBlk), 8, 4, 1, "BLK", Look::Action},
    {RK_PICK(lblBlkRate), 8, 5, 1, "", Look::Rating},
    {RK_PICK(lblAst0), 9, 1, 1, "", Look::Rating},
    {RK_PICK(lblShot0), 9, 2, 1, "", Look::Rating},
    {RK_PICK(lblSH0), 9, 3, 1, "SH0", Look::GreyAction},
    {RK_PICK(lblBrk), 9, 4, 1, "BRK", Look::GreyAction},
    {RK_PICK(lblBrkRate), 9, 5, 1, "", Look::GreyRating},
    {RK_PICK(lblGiveRange), 10, 2, 1, "", Look::Rating},
    {RK_PICK(lblGive), 10, 3, 1, "GIVE", Look::GreyAction},
    {RK_PICK(lblAstCredit), 10, 4, 1, "AST", Look::Action},
    {RK_PICK(lblAstRate), 10, 5, 1, "", Look::GreyRating},
    {RK_PICK(lblPassRange), 11, 2, 1, "", Look::Rating},
    {RK_PICK(lblPass), 11, 3, 1, "PASS", Look::GreyAction},
    {RK_PICK(lblPen), 11, 4, 1, "PEN", Look::Action},
    {RK_PICK(lblPenRate), 11, 5, 1, "", Look::Rating},
    {RK_PICK(lblAstRange), 12, 2, 1, "", Look::Rating},
    {RK_PICK(lblAst), 12, 3, 1, "AST", Look::GreyAction},
    {RK_PICK(lblMaj), 12, 4, 1, "MAJ", Look::Action},
    {RK_PICK(lblMajRate), 12, 5, 1, "", Look::Rating},
    {RK_PICK(lblIceRate), 13, 2, 1, "", Look::Rating},
    {RK_PICK(lblIce), 13, 3, 1, "ICE", Look::GreyAction},
    {RK_PICK(lblMin), 13, 4, 1, "MIN", Look::Action},
    {RK_PICK(lblMinRate), 13, 5, 1, "", Look::Rating},
    {RK_PICK(lblWide), 14, 1, 1, "WIDE", Look::Action},
    {RK_PICK(lblMis), 14, 4, 1, "MIS", Look::Action},
    {RK_PICK(lblMisRate), 14, 5, 1, "", Look::Rating},
};

// The goalie card's head: element 6 of the families it shares with the skaters, and his
// PEN (element 1), on the card's rows 1 to 3.
struct GoalieHeadCell {
    Pick cells;
    int element, row, column, span;
    const char* caption;
    Look look;
};
const GoalieHeadCell kGoalieHead[] = {
    {RK_PICK(lblName), 6, 1, 1, 5, "", Look::Identity},
    {RK_PICK(lblInj), 6, 1, 6, 1, "", Look::Identity},
    {RK_PICK(lblPos), 6, 1, 7, 1, "", Look::Identity},
    {RK_PICK(lblTeam), 6, 2, 1, 5, "", Look::Identity},
    {RK_PICK(lblAstCredit), 6, 2, 6, 1, "AST", Look::Identity},
    {RK_PICK(lblAstRate), 6, 2, 7, 1, "", Look::Identity},
    {RK_PICK(lblGoaliePen), 1, 3, 4, 1, "", Look::Rating},
    {RK_PICK(lblMin), 6, 3, 6, 1, "MIN", Look::Action},
    {RK_PICK(lblMaj), 6, 3, 7, 1, "MAJ", Look::Action},
};

// The goalie's result rows, top to bottom, from the card's row 5; each shows the shot
// columns 5, 4, 3, the row's caption, then 2, 1, 0.
struct GoalieRow {
    Pick results;
    Pick caption;
    const char* text;
};
const GoalieRow kGoalieRows[] = {
    {RK_PICK(lblGoalRate), RK_PICK(lblGoal), "GOAL"}, {RK_PICK(lblRebRate), RK_PICK(lblReb), "REB"},
    {RK_PICK(lblHeldRate), RK_PICK(lblHeld), "HELD"}, {RK_PICK(lblDLDRate), RK_PICK(lblDLD), "DLD"},
    {RK_PICK(lblDRDRate), RK_PICK(lblDRD), "DRD"},    {RK_PICK(lblDLWRate), RK_PICK(lblDLW), "DLW"},
    {RK_PICK(lblDRWRate), RK_PICK(lblDRW), "DRW"},    {RK_PICK(lblDCRate), RK_PICK(lblDC), "DC"},
    {RK_PICK(lblOOPRate), RK_PICK(lblOOP), "OOP"},
};
constexpr int kGoalieFirstResultRow = 5;
constexpr int kGoalieColumnOf[6] = {7, 6, 5, 3, 2, 1};  // by shot column 0..5

// Ratings are ranges such as "58-99": a narrow face fits them into the card's columns.
void Style(ui::Label& l, Look look, double size = 8) {
    l.Alignment = ui::vbCenter;
    l.ForeColor = ui::vbBlack;
    l.Font.Name = "Arial Narrow";
    l.Font.Size = size;
    switch (look) {
        case Look::Rating: l.BackColor = RestColor; break;
        case Look::GreyRating: l.BackColor = GreyRestColor; break;
        case Look::Action:
            l.BackColor = RestColor;
            l.Font.Bold = true;
            break;
        case Look::GreyAction:
            l.BackColor = GreyRestColor;
            l.Font.Bold = true;
            break;
        case Look::Identity: l.BackColor = RestColor; break;
        case Look::Strength:
            l.BackColor = GreyRestColor;
            l.Font.Bold = true;
            break;
    }
}

// The selectors of the middle band: captions and columns.
struct Selector {
    Pick cells;
    bool forwards;  // the forwards' row; otherwise the defence row
    double left, width;
    const char* captions[4];
};
const Selector kSelectors[] = {
    {RK_PICK(lblFor), true, 1260, 270, {"1", "2", "3", "4"}},
    {RK_PICK(lblDefPair), false, 1260, 270, {"1", "2", "3"}},
    {RK_PICK(lblPPFor), true, 2390, 340, {"PP1", "PP2"}},
    {RK_PICK(lblPPDef), false, 2390, 340, {"PP1", "PP2"}},
    {RK_PICK(lblPKFor), true, 3110, 340, {"PK1", "PK2"}},
    {RK_PICK(lblPKDef), false, 3110, 340, {"PK1", "PK2"}},
};
// The forwards' row lies next to the team's cards: on top for the away team, at the
// bottom for the home team.
constexpr double kForwardRowTop[2] = {3840, 5080}, kDefenceRowTop[2] = {4110, 4810};

// The penalty-box slots: the same three rows for both teams (their pickers move to them).
constexpr double kBoxRowTop[3] = {3840, 4050, 4260};
constexpr double kBoxNameLeft[2] = {4690, 6060}, kBoxTimeLeft[2] = {5600, 6970};
constexpr double kBoxNameWidth = 900, kBoxTimeWidth = 400, kBoxHeight = 200;

// The scoreboard, right of the instruction lines.
constexpr double kScoreTop[2] = {4030, 4350};
struct ScoreColumn {
    Pick cells;
    double left, width;
    const char* head;
    const char* tip;
};
const ScoreColumn kScoreColumns[] = {
    {RK_PICK(lblTeamName), 11640, 1140, "", "Click to View Lineup"},
    {RK_PICK(lblG), 12800, 380, "G", "Click to View Scoring Summary"},
    {RK_PICK(lblSOG), 13200, 370, "SOG", "Click to View Game Stats"},
    {RK_PICK(lblPIM), 13590, 360, "PIM", "Click to View Penalty Summary"},
};

}  // namespace

void FrmGame::buildBoard() {
    SetFrame({.caption = "Rinkora",
              .border = ui::vbFixedSingle,
              .maxButton = false,
              .width = kWidth,
              .height = kHeight,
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
    t.fraExtraSkater.Move(11630, kExtraSkaterTop[h], 2330, 3580);
    t.fraExtraSkater.BackColor = BoardBackColor;
    t.fraExtraSkater.Visible = false;
    for (int p = 0; p <= 5; ++p) {
        const bool extra = p == 0;
        const double left = extra ? kFrameInsetX : kCardLeft[p];
        const double top = extra ? kFrameInsetY : kCardTop[h];
        const double row = extra ? kFrameRow : kRow;
        for (const CardCell& c : kSkaterCard) {
            ui::Label& l = c.cells(t)(p);
            l.Move(left + (c.column - 1) * kColumn, top + (c.row - 1) * row, c.span * kColumn - kGap, row - kGap);
            l.Caption = c.caption;
            Style(l, c.look);
            if (extra) l.Container = &t.fraExtraSkater;
        }
        ui::ComboBox& pick = t.cboName(p);
        pick.Move(left, top, 3 * kColumn - kGap, row - kGap);
        pick.Style = 2;
        pick.Visible = false;
        if (extra) pick.Container = &t.fraExtraSkater;
        t.lblName(p).Font = ui::Font{.Bold = true};
        t.lblName(p).Alignment = ui::vbLeftJustify;
        // "WIDE" is shown green by the plays that offer it.
        t.lblWide(p).BackColor = ClickNextColor;
        t.lblWide(p).Visible = false;
    }
    t.cmdEmptyNetGoal.Container = &t.fraExtraSkater;
    t.cmdEmptyNetGoal.Move(kFrameInsetX, kFrameInsetY + 14 * kFrameRow + 20, 5 * kColumn, 240);
    t.cmdEmptyNetGoal.Caption = "Empty Net Goal";

    // The goalie card.
    for (const GoalieHeadCell& c : kGoalieHead) {
        ui::Label& l = c.cells(t)(c.element);
        l.Move(kGoalieLeft + (c.column - 1) * kGoalieColumn, kCardTop[h] + (c.row - 1) * kRow, c.span * kGoalieColumn - kGap,
               kRow - kGap);
        l.Caption = c.caption;
        Style(l, c.look, 7.5);
    }
    t.lblName(6).Font = ui::Font{.Bold = true};
    t.lblName(6).Alignment = ui::vbLeftJustify;
    t.cboName(6).Move(kGoalieLeft, kCardTop[h], 5 * kGoalieColumn - kGap, kRow - kGap);
    t.cboName(6).Style = 2;
    t.cboName(6).Visible = false;
    for (size_t r = 0; r < std::size(kGoalieRows); ++r) {
        const double top = kCardTop[h] + (kGoalieFirstResultRow - 1 + static_cast<double>(r)) * kRow;
        for (int k = 0; k <= 5; ++k) {
            ui::Label& l = kGoalieRows[r].results(t)(k);
            l.Move(kGoalieLeft + (kGoalieColumnOf[k] - 1) * kGoalieColumn, top, kGoalieColumn - kGap, kRow - kGap);
            Style(l, Look::Rating, 7.5);
        }
        ui::Label& caption = kGoalieRows[r].caption(t)(1);
        caption.Move(kGoalieLeft + 3 * kGoalieColumn, top, kGoalieColumn - kGap, kRow - kGap);
        caption.Caption = kGoalieRows[r].text;
        Style(caption, Look::GreyAction, 7.5);
    }

    // The panels over a position left vacant while short-handed.
    for (int k = 1; k <= 5; ++k) {
        ui::Image& panel = t.ImgSH(k);
        panel.Move(kPanelLeft[k], kCardTop[h] - 10, 2330, 3520);
        panel.Picture = app.path("pictures/vacant.png");
        panel.Stretch = true;
        panel.Visible = false;
    }
}

void FrmGame::buildStrategy(Side s) {
    SideCells t = side(s);
    const int h = static_cast<int>(s);
    const std::string team = s == Side::Away ? "Away" : "Home";
    constexpr double kFrameWidth = 3440, kTop = 9170, kFrameHeight = 690;

    t.fraFC.Move(20 + 2 * h * 3500, kTop, kFrameWidth, kFrameHeight);
    t.fraFC.Caption = team + " Forecheckers";
    t.fraPhy.Move(20 + (2 * h + 1) * 3500, kTop, kFrameWidth, kFrameHeight);
    t.fraPhy.Caption = team + " Physical Play";
    for (ui::Frame* f : {&t.fraFC, &t.fraPhy}) f->BackColor = BoardBackColor;

    ui::OptionButton* fc[] = {&t.optFC0, &t.optFC1, &t.optFC2, &t.optFC3};
    const char* tips[] = {"", "1 Forechecker", "2 Forecheckers", "3 Forecheckers"};
    for (int i = 0; i < 4; ++i) {
        fc[i]->Container = &t.fraFC;
        fc[i]->Move(240 + i * 800, 300, 700, 270);
        fc[i]->Caption = std::to_string(i);
        fc[i]->ToolTipText = tips[i];
    }
    ui::OptionButton* phy[] = {&t.optLow, &t.optMed, &t.optHigh};
    const char* levels[] = {"Low", "Med", "High"};
    for (int i = 0; i < 3; ++i) {
        phy[i]->Container = &t.fraPhy;
        phy[i]->Move(240 + i * 1050, 300, 950, 270);
        phy[i]->Caption = levels[i];
    }
    for (ui::OptionButton* o : {&t.optLow, &t.optMed, &t.optHigh, &t.optFC0, &t.optFC1, &t.optFC2, &t.optFC3}) o->BackColor = BoardBackColor;
    // The defaults carry their captions in red bold type.
    for (ui::OptionButton* o : {&t.optFC2, &t.optMed}) {
        o->ForeColor = ui::vbRed;
        o->Font.Bold = true;
    }
}

void FrmGame::buildMiddle() {
    // Position headers over the cards of each team.
    Cells* headers[] = {&lblLW, &lblLD, &lblC, &lblRD, &lblRW};
    const char* names[] = {"LW", "LD", "C", "RD", "RW"};
    for (int k = 1; k <= 5; ++k)
        for (int row = 1; row <= 2; ++row) {
            ui::Label& l = (*headers[k - 1])(row);
            l.Move(kCardLeft[k], kHeaderTop[row - 1], 5 * kColumn, 240);
            l.Caption = names[k - 1];
            l.Alignment = ui::vbCenter;
            l.Font.Bold = true;
            l.BackColor = ButtonTextColor;
            l.ForeColor = HeaderTextColor;
            l.ToolTipText = "Click for Delayed Penalty";
        }

    // The last play and its player, left of the middle band. The play's name takes one
    // line as wide as the gap between the two teams' defence selectors allows ("MISCONDUCT
    // PENALTY"); the player's name, below the selectors' column, wraps onto a second line.
    lblAction(1).Move(20, 4375, 2300, 240);
    lblAction(2).Move(20, 4630, 1220, 420);
    for (int i = 1; i <= 2; ++i) {
        ui::Label& l = lblAction(i);
        l.BackColor = RestColor;
        l.BorderStyle = 1;
        l.Alignment = ui::vbCenter;
        l.Font.Bold = i == 1;
    }

    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        const int h = static_cast<int>(s);
        for (const Selector& sel : kSelectors) {
            Cells& cells = sel.cells(t);
            for (int i = cells.LBound(); i <= cells.UBound(); ++i) {
                ui::Label& l = cells(i);
                l.Move(sel.left + (i - 1) * sel.width, sel.forwards ? kForwardRowTop[h] : kDefenceRowTop[h], sel.width - 20, 250);
                l.Caption = sel.captions[i - 1];
                l.BackColor = SelectorRestColor;
                l.BorderStyle = 1;
                l.Alignment = ui::vbCenter;
                l.Font.Bold = true;
            }
        }
        // Line 4 is shown by the load step.
        t.lblFor(4).Visible = false;

        ui::Label& al = t.lblAL(1);
        ui::CommandButton& alButton = t.cmdAL;
        const double labelTop = s == Side::Away ? 3840 : 5080;
        const double buttonTop = s == Side::Away ? 4110 : 4780;
        al.Move(3830, labelTop, 800, 250);
        al.Caption = "Auto Line";
        al.BackColor = AutoLineCaptionColor;
        al.BorderStyle = 1;
        al.Alignment = ui::vbCenter;
        alButton.Move(3830, buttonTop, 800, 300);
        alButton.Caption = "Auto Line";
        alButton.Enabled = false;

        for (int k = 1; k <= 3; ++k) {
            ui::Label& name = t.lblPenBox(k);
            name.Move(kBoxNameLeft[h], kBoxRowTop[k - 1], kBoxNameWidth, kBoxHeight);
            ui::Label& time = t.lblPenTime(k);
            time.Move(kBoxTimeLeft[h], kBoxRowTop[k - 1], kBoxTimeWidth, kBoxHeight);
            for (ui::Label* l : {&name, &time}) {
                l->BackColor = BoxSlotRestColor;
                l->BorderStyle = 1;
                l->Font = ui::Font{.Name = "Arial Narrow", .Size = 7.5};
            }
            time.Alignment = ui::vbCenter;
        }
        for (ui::ComboBox* c : {&t.cboPen(0), &t.cboPenTimer(0)}) {
            c->Style = 2;
            c->Visible = false;
        }
        t.cboPen(0).Move(kBoxNameLeft[h], kBoxRowTop[0], kBoxNameWidth, kBoxHeight + 60);
        t.cboPenTimer(0).Move(kBoxTimeLeft[h], kBoxRowTop[0], kBoxTimeWidth + 200, kBoxHeight + 60);

        // The scoreboard: names, shots and penalty minutes on yellow, goals white on dark.
        for (const ScoreColumn& col : kScoreColumns) {
            ui::Label& l = col.cells(t)(1);
            l.Move(col.left, kScoreTop[h], col.width, 300);
            l.ToolTipText = col.tip;
            l.BorderStyle = 1;
            l.Font.Bold = true;
            l.Alignment = &col == &kScoreColumns[0] ? ui::vbLeftJustify : ui::vbCenter;
            l.BackColor = HeaderTextColor;
            l.ForeColor = ui::vbBlack;
        }
        t.lblG(1).BackColor = ButtonTextColor;
        t.lblG(1).ForeColor = ui::vbWhite;
        t.lblG(1).Font.Size = 10;
    }
    for (int i = 1; i <= 3; ++i) {
        const ScoreColumn& col = kScoreColumns[i];
        ui::Label& head = lblScoreHead(i);
        head.Move(col.left, 3850, col.width, 180);
        head.Caption = col.head;
        head.Alignment = ui::vbCenter;
        head.BackStyle = 0;
        head.Font.Size = 7;
        head.Font.Bold = true;
    }

    struct Button {
        ui::CommandButton& b;
        const char* caption;
        double top;
    };
    for (const Button& b : {Button{cmdFO, "FO", 3840}, Button{cmdLPTie, "LP TIE", 4350}, Button{cmdAstMaj, "AST / MAJ", 4860}}) {
        b.b.Move(7430, b.top, 900, 480);
        b.b.Caption = b.caption;
        b.b.Font.Bold = true;
    }

    for (int i = 1; i <= 3; ++i) {
        ui::Label& l = lblCom(i);
        l.Move(8390, 3840 + (i - 1) * 500, 3220, 480);
        l.BackColor = RestColor;
        l.BorderStyle = 1;
        l.Font.Bold = true;
        l.Font.Size = 9;
    }
    imgLines.Move(8370, 3840, 3255, 1500);
    imgLines.Picture = app.path("pictures/lines.png");
    imgLines.Visible = false;

    cmdNextPeriod.Move(kGoalieLeft, 3590, 7 * kGoalieColumn, 240);
    cmdNextPeriod.Caption = "NEXT PERIOD";
    cmdNextPeriod.Enabled = false;
    cmdEndGame.Caption = "End Game";
    cmdEndGame.Visible = false;
    cmdClose.Caption = "Close";
    cmdClose.Visible = false;

    // The period and the clock under the team rows; white digits on the dark colour.
    lblPeriod(0).Move(kGoalieLeft, 4720, 600, 560);
    lblTime(0).Move(kGoalieLeft + 640, 4720, 7 * kGoalieColumn - 640, 560);
    lblTime(0).ToolTipText = "Click to View Game Log";
    for (ui::Label* l : {&lblPeriod(0), &lblTime(0)}) {
        l->BackColor = ButtonTextColor;
        l->ForeColor = ui::vbWhite;
        l->Alignment = ui::vbCenter;
        l->BorderStyle = 1;
        l->Font.Name = "Arial";
        l->Font.Size = 20;
        l->Font.Bold = true;
    }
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
