// The game screen's highlighting: what to click next, lit green from the card texts the
// plays write into instruction line 2, and the rest state every play starts from. The
// highlight state is nothing but the cells' colours, visibility and enabled flags.
//
// Card texts are recognised by comparing them with fixed literals, case significant; the
// tests of one procedure are independent, so one text may light several cells, and a
// text that matches nothing lights nothing.
#include <string_view>

#include "game/flow/board_colors.h"
#include "game/flow/board_layout.h"
#include "game/flow/board_pick.h"
#include "game/flow/frm_game.h"
#include "league/roster_store.h"
#include "league/team_colour.h"

namespace {

// A text that lights cells of the team the procedure serves when line 2 begins with it.
struct LineTest {
    std::string_view literal;
    BoardPick cells;
    int positions[5];  // board positions 1..5, 0 ends the list
    bool goaliePen = false;
};

// After a shot: the defenders' BLK or DEF rating the shot read-out names.
const LineTest kShotTests[] = {
    {"Blocked if LW", RK_PICK(lblBlkRate), {1}},       {"Blocked if LD", RK_PICK(lblBlkRate), {2}},
    {"Blocked if C", RK_PICK(lblBlkRate), {3}},        {"Blocked if RD", RK_PICK(lblBlkRate), {4}},
    {"Blocked if RW", RK_PICK(lblBlkRate), {5}},       {"Wide shot if DEF LW", RK_PICK(lblDefRate), {1}},
    {"Wide shot if DEF LD", RK_PICK(lblDefRate), {2}}, {"Wide shot if DEF C", RK_PICK(lblDefRate), {3}},
    {"Wide shot if DEF RD", RK_PICK(lblDefRate), {4}}, {"Wide shot if DEF RW", RK_PICK(lblDefRate), {5}},
};

// Against the team with the puck: what the card's action line lets a defender do.
const LineTest kDefenceTests[] = {
    {"Forced Dump In if LW", RK_PICK(lblDefRate), {1}},
    {"Forced Dump In if LD", RK_PICK(lblDefRate), {2}},
    {"Forced Dump In if C", RK_PICK(lblDefRate), {3}},
    {"Forced Dump In if RD", RK_PICK(lblDefRate), {4}},
    {"Forced Dump In if RW", RK_PICK(lblDefRate), {5}},
    {"Takeaway if LW", RK_PICK(lblTakeRate), {1}},
    {"Takeaway if LD", RK_PICK(lblTakeRate), {2}},
    {"Takeaway if C", RK_PICK(lblTakeRate), {3}},
    {"Takeaway if RD", RK_PICK(lblTakeRate), {4}},
    {"Takeaway if RW", RK_PICK(lblTakeRate), {5}},
    {"Loose Puck if LW", RK_PICK(lblHitRate), {1}},
    {"Loose Puck if LD", RK_PICK(lblHitRate), {2}},
    {"Loose Puck if C", RK_PICK(lblHitRate), {3}},
    {"Loose Puck if RD", RK_PICK(lblHitRate), {4}},
    {"Loose Puck if RW", RK_PICK(lblHitRate), {5}},
    {"Penalty if LW", RK_PICK(lblPenRate), {1}},
    {"Penalty if LD", RK_PICK(lblPenRate), {2}},
    {"Penalty if C", RK_PICK(lblPenRate), {3}},
    {"Penalty if RD", RK_PICK(lblPenRate), {4}},
    {"Penalty if RW", RK_PICK(lblPenRate), {5}},
    {"Penalty if any", RK_PICK(lblPenRate), {1, 2, 3, 4, 5}, true},
    {"Interception if LD+RD", RK_PICK(lblDefRate), {2, 4}},
    {"Interception if LW+LD", RK_PICK(lblDefRate), {1, 2}},
    {"Interception if RW+RD", RK_PICK(lblDefRate), {5, 4}},
    {"Interception if C+LW", RK_PICK(lblDefRate), {3, 1}},
    {"Interception if C+RW", RK_PICK(lblDefRate), {3, 5}},
};

// A player named by team and position: "Home" the home team, "Vis." the away team.
struct TeamPosition {
    std::string_view text;
    Side side;
    int position;
};

// The loose-puck line names who chases the puck, at its beginning or its end.
const TeamPosition kLoosePuck[] = {
    {"Home LW", Side::Home, 1}, {"Home LD", Side::Home, 2}, {"Home C", Side::Home, 3},
    {"Home RD", Side::Home, 4}, {"Home RW", Side::Home, 5}, {"Vis. LW", Side::Away, 1},
    {"Vis. LD", Side::Away, 2}, {"Vis. C", Side::Away, 3},  {"Vis. RD", Side::Away, 4},
    {"Vis. RW", Side::Away, 5},
};

// A loose-puck line that is one of these, exactly, announces a possible injury.
const TeamPosition kInjury[] = {
    {"FO: INJ? Home LW", Side::Home, 1}, {"FO: INJ? Vis. LW", Side::Away, 1},
    {"FO: INJ? Home LD", Side::Home, 2}, {"FO: INJ? Vis. LD", Side::Away, 2},
    {"FO: INJ? Home C", Side::Home, 3},  {"FO: INJ? Vis. C", Side::Away, 3},
    {"FO: INJ? Home RD", Side::Home, 4}, {"FO: INJ? Vis. RD", Side::Away, 4},
    {"FO: INJ? Home RW", Side::Home, 5}, {"FO: INJ? Vis. RW", Side::Away, 5},
};

void LightMatches(FrmGame::SideCells& t, std::string_view line, const LineTest* first, const LineTest* last) {
    for (const LineTest* test = first; test != last; ++test) {
        if (!line.starts_with(test->literal)) continue;
        ui::Array<ui::Label>& cells = test->cells(t);
        for (int p : test->positions) {
            if (p == 0) break;
            cells(p).BackColor = ClickNextColor;
        }
        if (test->goaliePen) t.lblGoaliePen(1).BackColor = ClickNextColor;
    }
}

// The headers of the team with the puck.
void LightHeader(ui::Label& h) {
    h.BackColor = ClickNextColor;
    h.ForeColor = ButtonTextColor;
}

}  // namespace

void FrmGame::modeClear() {
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        // The cards' lit families back at rest: the skaters on the board (the extra skater,
        // position 0, keeps whatever a play gave him), the goalie's results and his PEN.
        for (const boardlayout::Row& r : boardlayout::SkaterCardLit()) r.toRest(t, 1, 5);
        for (const boardlayout::Row& r : boardlayout::GoalieResults()) r.toRest(t);
        boardlayout::GoaliePen().toRest(t);
        for (int p = 1; p <= 5; ++p) {
            t.lblMis(p).Enabled = false;
            t.lblWide(p).Visible = false;
        }
        // The cells the team's card colours: INJ as the name, the goalie's AST as the team.
        RosterStore& r = app.roster(s);
        // A literal past 32 bits paints black; any other number as it reads.
        const ui::Color col1 = TeamColourOr(r.lblCol1(1).Caption, ui::vbBlack, NotAColour::AsRead);
        const ui::Color col2 = TeamColourOr(r.lblCol2(1).Caption, ui::vbBlack, NotAColour::AsRead);
        const ui::Color col3 = TeamColourOr(r.lblCol3(1).Caption, ui::vbBlack, NotAColour::AsRead);
        const ui::Color col4 = TeamColourOr(r.lblCol4(1).Caption, ui::vbBlack, NotAColour::AsRead);
        t.lblAstRate(6).BackColor = col3;
        t.lblAstRate(6).ForeColor = col4;
        for (int p = 1; p <= 6; ++p) {
            t.lblInj(p).BackColor = col1;
            t.lblInj(p).ForeColor = col2;
        }
    }
}

void FrmGame::modePos(Side withPuck) {
    app.state().LineOnIce = 1;
    SideCells own = side(withPuck), other = side(Other(withPuck));
    // A red header (vacant, penalised, delayed penalty) keeps its colours.
    for (int k = 1; k <= 5; ++k) {
        ui::Label& h = own.header(k);
        if (h.BackColor != AlertColor) LightHeader(h);
    }
    for (int k = 1; k <= 5; ++k) {
        ui::Label& h = other.header(k);
        if (h.BackColor != AlertColor) boardlayout::RestHeader(h);
    }
}

void FrmGame::modePosCol(Side s) {
    SideCells t = side(s);
    bool hasPuck = false;
    for (int k = 1; k <= 5; ++k) hasPuck = hasPuck || t.header(k).BackColor == ClickNextColor;
    // The whole row follows, a red header included: the caller marks it red again.
    for (int k = 1; k <= 5; ++k) {
        ui::Label& h = t.header(k);
        if (hasPuck)
            LightHeader(h);
        else
            boardlayout::RestHeader(h);
    }
}

void FrmGame::modeShot(Side shooter) {
    SideCells t = side(Other(shooter));
    const int column = app.state().ShotColumn;
    for (const boardlayout::Row& row : boardlayout::GoalieResults()) row.cell(t, column).BackColor = ClickNextColor;
    const std::string line = lblCom(2).Caption;
    LightMatches(t, line, std::begin(kShotTests), std::end(kShotTests));
}

void FrmGame::modeDef(Side defending) {
    SideCells t = side(defending);
    const std::string line = lblCom(2).Caption;
    LightMatches(t, line, std::begin(kDefenceTests), std::end(kDefenceTests));
}

void FrmGame::modeLoosePuck() {
    const std::string line = lblCom(2).Caption;
    const std::string_view text = line;
    for (const TeamPosition& p : kLoosePuck)
        if (text.starts_with(p.text) || text.ends_with(p.text)) side(p.side).lblLPRate(p.position).BackColor = ClickNextColor;

    if (app.state().InjuriesOn != 1) return;
    for (const TeamPosition& p : kInjury) {
        if (text != p.text) continue;
        ui::Label& inj = side(p.side).lblInj(p.position);
        inj.BackColor = ClickNextColor;
        inj.ForeColor = ButtonTextColor;
        MsgBox("Possible Injury", ui::vbOKOnly, "Check for Injury");
        showInjuryChart();
        return;
    }
}
