/*
 * Builds the end-game test world. seedGame fills the away and home forms, the game screen, the
 * scoring summary and both box-score sides from the fixed name tables, then shows the game screen
 * as if play were running. endGame and finishShootout then drive the two real ways a game ends;
 * each first queues the expected "Game Over" box with the host, so the box is answered when it
 * appears. ranking reads the box score's list that the end of the game fills.
 */
#include "end_game_fixture.h"

#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/game_log.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "postgame/end_of_game.h"

namespace postgame_test {

namespace {
// Twenty first names, one for each named skater row; row r uses entry r - 1.
const char* const kFirst[] = {"Al", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ike", "Jo",
                              "Kai", "Lou", "Max", "Ned", "Oz", "Pat", "Quin", "Rex", "Sid", "Ty"};
}  // namespace

// Expects r to be 1 or more; Skater(Side::Away, 5) gives "Ed Archer", and rows above 20 give "".
std::string Skater(Side s, int r) {
    if (r > kNamedSkaters) return "";
    return std::string(kFirst[r - 1]) + (s == Side::Away ? " Archer" : " Hollis");
}

// Row 1 is "Gil" and every row other than 3 is "Van", with the surname chosen by side.
std::string Goalie(Side s, int g) {
    if (g == 3) return "";
    return std::string(g == 1 ? "Gil" : "Van") + (s == Side::Away ? " Ambler" : " Hewitt");
}

// Copies the program's pictures folder before each test.
EndGameTest::EndGameTest() { copyFromProgramFolder("pictures"); }

FrmStats::SideCells EndGameTest::box(Side s) { return app().frmStats().side(s); }

// Expects a fresh program; it writes every named row, so tests change single cells afterwards.
void EndGameTest::seedGame(int awayGoals, int homeGoals) {
    app().frmAway().lblID.Caption = kAwayId;
    app().frmAway().lblTeamName(1).Caption = kAway;
    app().frmHome().lblID.Caption = kHomeId;
    app().frmHome().lblTeamName(1).Caption = kHome;
    FrmGame& game = app().frmGame();
    game.lblTeamA(1).Caption = kAway;
    game.lblTeamH(1).Caption = kHome;
    game.lblGAway(1).Caption = std::to_string(awayGoals);
    game.lblGHome(1).Caption = std::to_string(homeGoals);
    // Begins the summaries and log headers with the same two names.
    WriteGameHeaders(app(), kAway, kHome);
    for (Side s : {Side::Away, Side::Home}) {
        const bool away = s == Side::Away;
        LineupSheet& sheet = app().lineup(s);
        FrmStats::SideCells c = box(s);
        for (int k = 0; k <= 2; ++k) c.lblTeam(k).Caption = away ? kAway : kHome;
        for (int r = 1; r <= FrmStats::kSkaterRows; ++r) {
            c.lblName(r).Caption = Skater(s, r);
            sheet.lblSkater(r).Caption = Skater(s, r);
            // Only named rows get ice time: 630 for row 1 up to 1200 for row 20. Unnamed rows keep
            // an empty minutes box.
            if (!Skater(s, r).empty()) c.txtMin(r).Text = std::to_string(600 + 30 * r);
        }
        for (int g = 1; g <= FrmStats::kGoalieRows; ++g) {
            c.lblNameG(g).Caption = Goalie(s, g);
            sheet.lblGoalie(g).Caption = Goalie(s, g);
        }
        // Goalie 1 gets the full 3600; goalie 2 gets nothing unless a test sets it.
        c.txtMinG(1).Text = "3600";
        const int goals = away ? awayGoals : homeGoals;
        // The total goes in column 6, the last one, both in the box score and in the scoring
        // summary.
        c.lblScorePer(6).Caption = std::to_string(goals);
        FrmScoreSum& sum = app().frmScoreSum();
        (away ? sum.lblScorePerA(6) : sum.lblScorePerH(6)).Caption = std::to_string(goals);
    }
    // The lineup sheets are hidden and the game screen is shown, as during play.
    app().frmLineupA().Hide();
    app().frmLineupH().Hide();
    game.Show();
}

void EndGameTest::endGame() {
    // The box is queued before the press, since the press shows it at once.
    host.expectMsgBox("Game Over");
    app().dispatch([&] { app().frmGame().cmdEndGame.press(); });
}

// Needs seedGame first: the captions it increments must hold numbers, or std::stoi throws.
void EndGameTest::finishShootout(Side winner) {
    FrmScoreSum& sum = app().frmScoreSum();
    FrmGame& game = app().frmGame();
    // Column 5 comes just before the total column 6, so the shootout goal lands in its own column.
    ui::Label& cell = winner == Side::Away ? sum.lblScorePerA(5) : sum.lblScorePerH(5);
    ui::Label& total = winner == Side::Away ? sum.lblScorePerA(6) : sum.lblScorePerH(6);
    ui::Label& board = winner == Side::Away ? game.lblGAway(1) : game.lblGHome(1);
    cell.Caption = "1";
    total.Caption = std::to_string(std::stoi(total.Caption) + 1);
    // A 3-3 game won by the home side leaves the board at 3-4 and the summary total at 4, while
    // the box score keeps 3 each.
    board.Caption = std::to_string(std::stoi(board.Caption) + 1);
    app().state().WinningGoalie = Goalie(winner, 1);
    host.expectMsgBox("Game Over");
    // Shows the same box and hands over the same way the shootout's Finished does, inside dispatch
    // like a real click.
    app().dispatch([&] {
        game.MsgBox("Game Over", ui::vbOKOnly, kAway + " vs. " + kHome);
        ShowEndOfGameWindows(app(), "Game Over : " + kAway + " vs. " + kHome);
    });
}

std::vector<std::string> EndGameTest::ranking() { return app().frmStats().lstPlayers.items(); }

}  // namespace postgame_test
