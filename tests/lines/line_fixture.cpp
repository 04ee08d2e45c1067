#include "line_fixture.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/board/board.h"
#include "game/flow/frm_game.h"
#include "league/roster_store.h"
#include "lineups/lineup_sheet.h"

namespace lines_test {
namespace {

using L = LineupSheet;

const std::vector<std::string> kRoles = {"LW1", "LW2", "LW3", "LW4", "C1",  "C2",  "C3",  "C4",  "RW1",
                                         "RW2", "RW3", "RW4", "LD1", "LD2", "LD3", "RD1", "RD2", "RD3"};

// One lineup-sheet text cell: the row, a pointer to member choosing which column array of the
// sheet, and the text written there.
struct Box {
    int row;
    L::Boxes L::*column;
    const char* text;
};
// Lines 1..4 at LW (rows 1-4), C (5-8), RW (9-12); pairs 1..3 at LD (13-15), RD (16-18).
std::vector<Box> Boxes() {
    std::vector<Box> b;
    const char* n[] = {"1", "2", "3", "4"};
    for (int k = 0; k < 4; ++k) {
        b.push_back({1 + k, &L::txtLWEven, n[k]});
        b.push_back({5 + k, &L::txtCEven, n[k]});
        b.push_back({9 + k, &L::txtRWEven, n[k]});
    }
    for (int k = 0; k < 3; ++k) {
        b.push_back({13 + k, &L::txtLDEven, n[k]});
        b.push_back({16 + k, &L::txtRDEven, n[k]});
    }
    // Each unit lists its rows per column. Power play 1 takes rows 2, 6, 10, 14 and 17 (LW2 C2 RW2
    // LD2 RD2). Penalty kill 1 takes rows 4, 12, 15 and 18 with no centre entry, so a kill leaves
    // C vacant.
    const Box units[] = {
        {2, &L::txtLWPP, "1"},  {3, &L::txtLWPP, "2"},  {6, &L::txtCPP, "1"},   {7, &L::txtCPP, "2"},
        {10, &L::txtRWPP, "1"}, {11, &L::txtRWPP, "2"}, {14, &L::txtLDPP, "1"}, {15, &L::txtLDPP, "2"},
        {17, &L::txtRDPP, "1"}, {18, &L::txtRDPP, "2"}, {4, &L::txtLWSH, "1"},  {1, &L::txtLWSH, "2"},
        {12, &L::txtRWSH, "1"}, {9, &L::txtRWSH, "2"},  {15, &L::txtLDSH, "1"}, {13, &L::txtLDSH, "2"},
        {18, &L::txtRDSH, "1"}, {16, &L::txtRDSH, "2"},
    };
    b.insert(b.end(), std::begin(units), std::end(units));
    return b;
}

struct Team {
    const char* name;
    const char* colours[4];
};
const Team kTeams[2] = {{"Harbor City", {"&HFF0000", "&HFFFFFF", "&H00FFFF", "&H000000"}},
                        {"Northfield", {"&H0000C0", "&HFFFFFF", "&HC0C0C0", "&H000080"}}};

std::string N(int v) { return std::to_string(v); }

void FillRoster(RosterStore& r, Side s) {
    // The team is chosen by Side's integer value, used as index 0 or 1 into kTeams.
    const Team& team = kTeams[static_cast<int>(s)];
    r.lblTeamName(1).Caption = team.name;
    r.lblCol1(1).Caption = team.colours[0];
    r.lblCol2(1).Caption = team.colours[1];
    r.lblCol3(1).Caption = team.colours[2];
    r.lblCol4(1).Caption = team.colours[3];
    using Col = RosterStore::Cells RosterStore::*;
    const Col even[] = {&RosterStore::lblEven0, &RosterStore::lblEven1, &RosterStore::lblEven2,
                        &RosterStore::lblEven3, &RosterStore::lblEven4, &RosterStore::lblEven5};
    const Col pp[] = {&RosterStore::lblPP0, &RosterStore::lblPP1, &RosterStore::lblPP2,
                      &RosterStore::lblPP3, &RosterStore::lblPP4, &RosterStore::lblPP5};
    const Col sh[] = {&RosterStore::lblSH0, &RosterStore::lblSH1, &RosterStore::lblSH2,
                      &RosterStore::lblSH3, &RosterStore::lblSH4, &RosterStore::lblSH5};
    for (int i = 1; i <= static_cast<int>(kRoles.size()); ++i) {
        const std::string& role = kRoles[i - 1];
        r.lblName(i).Caption = Name(s, role);
        // The position is the role without its trailing digit: "LW2" gives "LW".
        r.lblPos(i).Caption = role.substr(0, role.size() - 1);
        r.lblTeam(i).Caption = team.name;
        r.lblShft(i).Caption = N(40 + i);
        // Only centres get a face-off rating; C1 in slot 5 gets "55".
        r.lblFO(i).Caption = role[0] == 'C' ? N(50 + i) : "";
        // Shot column k holds the slot plus k at even strength, 20 more on the power play and 40
        // more short-handed. For C2 in slot 6, EVEN0 is "6", PP0 "26" and SH0 "46".
        for (int k = 0; k <= 5; ++k) {
            (r.*even[k])(i).Caption = N(i + k);
            (r.*pp[k])(i).Caption = N(20 + i + k);
            (r.*sh[k])(i).Caption = N(40 + i + k);
        }
        r.lblEvenG(i).Caption = "1-" + N(4 + i % 5);
        r.lblEvenP(i).Caption = N(10 + i) + "-" + N(50 + i);
        r.lblEvenA(i).Caption = "1-" + N(20 + i);
        r.lblPPG(i).Caption = "1-" + N(3 + i % 4);
        r.lblPPP(i).Caption = N(5 + i) + "-" + N(60 + i);
        r.lblPPA(i).Caption = "1-" + N(30 + i);
        r.lblSHG(i).Caption = "1-" + N(6 + i % 5);
        r.lblSHP(i).Caption = N(20 + i) + "-" + N(40 + i);
        r.lblSHA(i).Caption = "1-" + N(10 + i);
        r.lblIce(i).Caption = N(60 + i);
        // v grows by one per column, so the twelve columns take successive values wrapping within
        // 1..9. In slot 1, LP is "2", Def "3" and Take "4".
        int v = 0;
        for (Col c : {&RosterStore::lblLP, &RosterStore::lblDef, &RosterStore::lblTake, &RosterStore::lblHit,
                      &RosterStore::lblBlk, &RosterStore::lblBrk, &RosterStore::lblAst, &RosterStore::lblPen,
                      &RosterStore::lblMaj, &RosterStore::lblMin, &RosterStore::lblMis, &RosterStore::lblInj})
            (r.*c)(i).Caption = N(1 + (i + v++) % 9);
    }
    // Only goalie slot 1 is filled.
    r.lblNameG(1).Caption = Name(s, "G1");
    r.lblPosG(1).Caption = "G";
    r.lblTeamG(1).Caption = team.name;
}

}  // namespace

std::string Name(Side s, const std::string& role) { return (s == Side::Away ? "A." : "H.") + role; }

int RowOf(const std::string& role) {
    for (size_t i = 0; i < kRoles.size(); ++i)
        if (kRoles[i] == role) return static_cast<int>(i) + 1;
    // A role not in kRoles gives 0.
    return 0;
}

void FillTeams(Program& app) {
    FrmGame& g = app.frmGame();
    for (Side s : {Side::Away, Side::Home}) {
        FillRoster(app.roster(s), s);
        LineupSheet& sheet = app.lineup(s);
        for (int i = 1; i <= static_cast<int>(kRoles.size()); ++i) {
            const std::string& role = kRoles[i - 1];
            sheet.lblSkater(i).Caption = Name(s, role);
            sheet.lblPos(i).Caption = role.substr(0, role.size() - 1);
            sheet.lblShft(i).Caption = N(6 + i % 5);
        }
        for (const Box& b : Boxes()) (sheet.*b.column)(b.row).Text = b.text;

        FrmGame::SideCells t = g.side(s);
        t.lblTeamName(1).Caption = kTeams[static_cast<int>(s)].name;
        // Board positions 1..6 are LW, LD, C, RD, RW and G. Entry 0 pads the array so that
        // first[p] lines up with the 1-based position.
        const char* first[] = {"", "LW1", "LD1", "C1", "RD1", "RW1", "G1"};
        for (int p = 1; p <= 6; ++p) t.lblName(p).Caption = Name(s, first[p]);
        // Fills the even-strength rating cards for the names just placed on the board.
        board::RatingCards(app, s, board::Strength::Even);
        // The first pass of the game has made the buttons usable.
        t.cmdAL.Enabled = true;
    }
}

Texts NamesOf(Program& app, Side s) {
    Texts out;
    for (int p = 1; p <= 5; ++p) out.push_back(app.frmGame().side(s).lblName(p).Caption);
    return out;
}

Texts Roles(Side s, const Texts& roles) {
    Texts out;
    // An empty role stays empty and marks a vacant position, rather than becoming the bare "A." or
    // "H.".
    for (const std::string& role : roles) out.push_back(role.empty() ? "" : Name(s, role));
    return out;
}

Texts OnIce(Program& app, Side s) {
    Texts out;
    FrmGame::SideCells t = app.frmGame().side(s);
    for (ui::Array<ui::Label>* row : {&t.lblFor, &t.lblDefPair, &t.lblPPFor, &t.lblPPDef, &t.lblPKFor, &t.lblPKDef})
        for (int i = row->LBound(); i <= row->UBound(); ++i) {
            const ui::Label& l = (*row)(i);
            // A selector counts as on the ice only by its CurrentLineColor background. Any other
            // colour than SelectorRestColor records a failure naming that selector, but the loop
            // goes on.
            if (l.BackColor == CurrentLineColor) out.push_back(l.displayName());
            else EXPECT_EQ(l.BackColor, SelectorRestColor) << l.displayName();
        }
    return out;
}

Texts StrengthsOf(Program& app, Side s) {
    Texts out;
    for (int p = 1; p <= 5; ++p) out.push_back(app.frmGame().side(s).lblEven(p).Caption);
    return out;
}

// The colours print in hex so that a failed header comparison reads like "ff0000/ffffff LW";
// std::dec then restores the stream for the caller.
void PrintTo(const Header& h, std::ostream* os) { *os << std::hex << h.back << "/" << h.fore << std::dec << " " << h.caption; }

Headers HeadersOf(Program& app, Side s) {
    Headers out;
    for (int p = 1; p <= 5; ++p) {
        const ui::Label& h = app.frmGame().side(s).header(p);
        out.push_back({h.BackColor, h.ForeColor, h.Caption});
    }
    return out;
}

}  // namespace lines_test
