/*
 * Fills both roster stores and the game screen with a fixed two-team sample, so that tests start
 * from a board as a game in progress shows it. FillSampleBoard runs once per side: it writes the
 * team name and the four colour literals into that side's roster store, then fills the side's
 * game-screen cells. Names, positions, injury counts, shift, faceoff, shot, assist and rate
 * figures are all derived from a per-side seed, and the colours are parsed from the same literals.
 * The nine goalie result ranges are laid out so they tile 1..99. It then sets the frame titles,
 * clock and action read-outs, and switches the board to away possession and home defence.
 * ShowSampleBoard runs the fill, the caller's extra setup and the showing of the screen inside one
 * dispatched call.
 */
#include "board_fixture.h"

#include <string>

#include "game/flow/frm_game.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "platform/runtime/basic.h"

namespace game_test {
namespace {

// Sample data for one side; kTeams is indexed by static_cast<int>(Side), and the frame titles at
// the end use kTeams[0] for the away frames, so the code relies on Side::Away converting to 0.
struct Team {
    const char* name;
    const char* colours[4];  // COL1..COL4 as the data file writes them
    // Slot 0 stays empty because the fill loops only cover rows 1..6.
    const char* players[7];  // by board position; 0 the extra skater
};

const Team kTeams[2] = {
    {"Harbor City", {"&HFF0000", "&HFFFFFF", "&H00FFFF", "&H000000"},
     {"", "D. Varga", "T. Lindqvist", "M. Okafor", "J. Brandt", "S. Ruiz", "P. Halloran"}},
    {"Northfield", {"&H0000C0", "&HFFFFFF", "&HC0C0C0", "&H000080"},
     {"", "A. Moreau", "K. Sato", "R. Novak", "E. Quinn", "L. Fischer", "B. Ostrowski"}},
};

// Same indexing as Team::players: row 1 is LW and row 6 is G, and slot 0 is never read.
const char* const kPositions[] = {"", "LW", "LD", "C", "RD", "RW", "G"};

// Short form of std::to_string, used to build the many numeric captions.
std::string N(int v) { return std::to_string(v); }

}  // namespace

void FillSampleBoard(Program& app) {
    FrmGame& g = app.frmGame();
    for (Side s : {Side::Away, Side::Home}) {
        const Team& team = kTeams[static_cast<int>(s)];
        RosterStore& store = app.roster(s);
        store.lblTeamName(1).Caption = team.name;
        store.lblCol1(1).Caption = team.colours[0];
        store.lblCol2(1).Caption = team.colours[1];
        store.lblCol3(1).Caption = team.colours[2];
        store.lblCol4(1).Caption = team.colours[3];
        // Parsed once per side: col[0] and col[1] colour the name, position and injury cells, and
        // col[2] and col[3] colour the team, assist-credit and shift cells.
        const ui::Color col[4] = {rt::ColorFromLiteral(team.colours[0]), rt::ColorFromLiteral(team.colours[1]),
                                  rt::ColorFromLiteral(team.colours[2]), rt::ColorFromLiteral(team.colours[3])};

        FrmGame::SideCells t = g.side(s);
        t.lblTeamName(1).Caption = team.name;
        // Different odd seeds keep the two sides' figures apart; the injury count for away row 2,
        // for example, is (2*3)%4 = 2, and for home it is (2*7)%4 = 2.
        const int seed = s == Side::Away ? 3 : 7;
        for (int p = 1; p <= 6; ++p) {
            t.lblName(p).Caption = team.players[p];
            t.lblPos(p).Caption = kPositions[p];
            // The modulo keeps each injury count in 0..3.
            t.lblInj(p).Caption = N((p * seed) % 4);
            t.lblTeam(p).Caption = team.name;
            for (ui::Label* l : {&t.lblName(p), &t.lblPos(p), &t.lblInj(p)}) {
                l->BackColor = col[0];
                l->ForeColor = col[1];
            }
            t.lblTeam(p).BackColor = col[2];
            t.lblTeam(p).ForeColor = col[3];
        }
        // Only the goalie row 6 gets the assist credit colours and a fixed assist rate of "1".
        t.lblAstCredit(6).BackColor = t.lblAstRate(6).BackColor = col[2];
        t.lblAstCredit(6).ForeColor = t.lblAstRate(6).ForeColor = col[3];
        t.lblAstRate(6).Caption = "1";
        t.lblGoaliePen(1).Caption = "2";
        // Skater rows only. For home row 3, v = 21, so the shift rate is 40+21%15 = 46 and the
        // faceoff is 55+21%9 = 58.
        for (int p = 1; p <= 5; ++p) {
            const int v = p * seed;
            t.lblShift(p).BackColor = t.lblShiftRate(p).BackColor = col[2];
            t.lblShift(p).ForeColor = t.lblShiftRate(p).ForeColor = col[3];
            t.lblShiftRate(p).Caption = N(40 + v % 15);
            t.lblEven(p).Caption = "EVEN";
            // Only the centre row 3 shows a faceoff rating; every other row is blank.
            t.lblFO(p).Caption = p == 3 ? N(55 + v % 9) : "";
            t.lblLPRate(p).Caption = N(1 + v % 9);
            // Pointers let one loop index across the six shot and six assist column families.
            ui::Array<ui::Label>* shots[] = {&t.lblShot0, &t.lblShot1, &t.lblShot2, &t.lblShot3, &t.lblShot4, &t.lblShot5};
            ui::Array<ui::Label>* assists[] = {&t.lblAst0, &t.lblAst1, &t.lblAst2, &t.lblAst3, &t.lblAst4, &t.lblAst5};
            for (int k = 0; k <= 5; ++k) {
                (*shots[k])(p).Caption = N(2 + (v + 3 * k) % 14);
                (*assists[k])(p).Caption = N(1 + (v + k) % 9);
            }
            t.lblGiveRange(p).Caption = N(1 + v % 5) + "-" + N(6 + v % 7);
            t.lblPassRange(p).Caption = N(10 + v % 30) + "-" + N(50 + v % 40);
            t.lblAstRange(p).Caption = N(1 + v % 20) + "-" + N(30 + v % 30);
            // i steps through the ten rate families, so neighbouring families of the same row
            // differ by one before the modulo.
            int i = 0;
            for (ui::Array<ui::Label>* r : {&t.lblDefRate, &t.lblTakeRate, &t.lblHitRate, &t.lblBlkRate, &t.lblBrkRate,
                                            &t.lblPenRate, &t.lblMajRate, &t.lblMinRate, &t.lblMisRate, &t.lblAstRate})
                (*r)(p).Caption = N(1 + (v + i++) % 9);
        }
        ui::Array<ui::Label>* goalie[] = {&t.lblGoalRate, &t.lblRebRate, &t.lblHeldRate, &t.lblDLDRate, &t.lblDRDRate,
                                          &t.lblDLWRate, &t.lblDRWRate, &t.lblDCRate, &t.lblOOPRate};
        // In each shot column the nine results tile 1..99, as a goalie's card does, so that
        // every read-out falls in exactly one row; the goal range widens with the column and
        // its column-5 top has two digits, which the penalty shot reads.
        for (int k = 0; k <= 5; ++k) {
            // The widths always sum to 99, because the 2*k and seed%2 terms cancel between the
            // goal and held rows. For away (seed%2 = 1) at k = 0 the goal range is 1-4, the
            // rebound range 5-14, and the held range 15-49.
            const int widths[9] = {3 + 2 * k + seed % 2, 10, 36 - 2 * k - seed % 2, 8, 8, 8, 8, 8, 10};
            // lo starts at 1 and moves past each row's width only after that row is written, so
            // the ranges stay contiguous with no gaps.
            for (int r = 0, lo = 1; r < 9; lo += widths[r++])
                (*goalie[r])(k).Caption = N(lo) + "-" + N(lo + widths[r] - 1);
        }
        // The scoreboard shows the away side leading 2-1, with one away player serving a penalty.
        t.lblG(1).Caption = s == Side::Away ? "2" : "1";
        t.lblSOG(1).Caption = s == Side::Away ? "17" : "21";
        t.lblPIM(1).Caption = s == Side::Away ? "4" : "6";
        t.lblPenBox(1).Caption = s == Side::Away ? "J. Brandt" : "";
        t.lblPenTime(1).Caption = s == Side::Away ? "1:40" : "";
    }
    g.fraFCA.Caption = std::string(kTeams[0].name) + " Forecheckers";
    g.fraPhyA.Caption = std::string(kTeams[0].name) + " Physical Play";
    g.fraFCH.Caption = std::string(kTeams[1].name) + " Forecheckers";
    g.fraPhyH.Caption = std::string(kTeams[1].name) + " Physical Play";
    g.lblPeriod(0).Caption = "2";
    g.lblTime(0).Caption = "13:40";
    g.lblAction(1).Caption = "PASS";
    g.lblAction(2).Caption = "M. Okafor";
    g.lblCom(1).Caption = "PASS TO: RW          #LD";
    g.lblCom(2).Caption = "Takeaway if LD (TAKE 6+)";
    g.lblCom(3).Caption = "DEF FC=0 or 1: defender acts";
    // The away team has the puck; the home LD may take it away.
    g.modePosAway();
    g.modeDefH();
}

FrmGame& ShowSampleBoard(Program& app, const std::function<void(FrmGame&)>& more) {
    // Filling, the optional extra setup and Show happen inside the same dispatched call, so the
    // test's changes land before the screen first shows.
    app.dispatch([&] {
        FillSampleBoard(app);
        // more defaults to an empty std::function, and it is called only when it holds a target.
        if (more) more(app.frmGame());
        app.frmGame().Show();
    });
    // Returns the same screen object that the lambda filled.
    return app.frmGame();
}

}  // namespace game_test
