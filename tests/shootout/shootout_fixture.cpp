/*
 * Builds the shootout fixture. It writes a 200-card deck whose SO fields hold the requested
 * read-outs, fills both rosters with distinct names and a few scattered SO ratings, and plays the
 * tied overtime clock play that opens the shootout window. openShootout must run first, because
 * so(), side(), result, setUpFirstSet and enabledShots all reach the window through app().peek.
 */
#include "shootout_fixture.h"

#include "game/flow/card_file.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "league/frm_away.h"
#include "league/frm_home.h"

namespace shootout_test {
namespace {

// One CRLF-ended record: the index, then each card text field quoted, the SO field holding so and
// every other field "c<i>.<field>", e.g. 3,"c3.<field>",…
std::string Record(int i, const std::string& so) {
    std::string r = std::to_string(i);
    for (std::string_view field : cards::CardTextNames())
        r += ",\"" + (field == "SO" ? so : "c" + std::to_string(i) + "." + std::string(field)) + "\"";
    return r + "\r\n";
}

// The deck in file order: a deal shows the back of the card in front before it, so deal 1
// shows card 1's shootout field and deal d (d > 1) card d + 1's. One clock play deals
// before the shootout opens.
std::string ShootoutCards(const std::vector<std::string>& readOuts) {
    // Cards with no read-out asked for keep "#99".
    std::vector<std::string> so(200, "#99");
    // readOuts[0] lands in so[2], card 3's SO field, which deal 2 shows; deal 1 is the clock
    // play's.
    for (size_t j = 0; j < readOuts.size(); ++j) so[j + 2] = readOuts[j];  // deal j + 2 shows card j + 3
    std::string file;
    for (int i = 1; i <= 200; ++i) file += Record(i, so[i - 1]);
    return file;
}

}  // namespace

std::string AwaySkater(int slot) { return "A. Skater " + std::to_string(slot); }
std::string HomeSkater(int slot) { return "H. Skater " + std::to_string(slot); }

// Every slot 1..24 first gets its name and "0", so only the listed slots carry a rating.
void FillRosters(Program& app) {
    struct Rated {
        int slot;
        const char* so;
    };
    auto fill = [](RosterStore& store, auto name, std::initializer_list<Rated> rated) {
        for (int s = 1; s <= 24; ++s) {
            store.lblName(s).Caption = name(s);
            store.lblSO(s).Caption = "0";
        }
        for (const Rated& r : rated) store.lblSO(r.slot).Caption = r.so;
    };
    RosterStore& away = app.frmAway();
    RosterStore& home = app.frmHome();
    fill(away, AwaySkater, {{4, "SO: +9"}, {9, "SO:+12"}, {14, "SO: +5"}, {17, "SOabc"}, {22, "SO: +7"}});
    fill(home, HomeSkater, {{2, "SO: +7"}, {5, "SO: +5"}, {11, "SO:+12"}, {18, "SO: +9"}});
    // The away third goalie's "O:" value and the home third row's "0" name give the window a
    // goalie it cannot choose and an empty row.
    const char* awayGoalies[3][2] = {{kAwayInNet, "SO: 40"}, {"G. Backup", "0"}, {"H. Third", "SO O:0"}};
    const char* homeGoalies[3][2] = {{"C. Reserve", "SO: 34"}, {kHomeInNet, "SO: 37"}, {"0", "0"}};
    for (int g = 1; g <= 3; ++g) {
        away.lblNameG(g).Caption = awayGoalies[g - 1][0];
        away.lblSOG(g).Caption = awayGoalies[g - 1][1];
        home.lblNameG(g).Caption = homeGoalies[g - 1][0];
        home.lblSOG(g).Caption = homeGoalies[g - 1][1];
    }
}

FrmShootout& ShootoutTest::openShootout(const std::vector<std::string>& readOuts, int away, int home) {
    app().random().script(game_test::Draws(game_test::InOrder(200), 200));
    writeCards(ShootoutCards(readOuts));
    FrmGame& g = game();
    game_test::FillSampleBoard(app());
    FillRosters(app());
    g.lblPeriod(0).Caption = "OT";
    g.lblTime(0).Caption = "15:20";
    score(away, home);
    WriteGameHeaders(app(), game_test::kAway, game_test::kHome);
    FrmFAC& fac = app().frmFAC();
    // The timer in seconds matches the "15:20" clock: 15 × 60 + 20 = 920.
    fac.txtTimer.Text = "920";
    fac.txtClock.Text = "15:20";
    fac.txtPeriod.Text = "OT";
    g.mnuSO.Click();
    g.Show();
    host.expectMsgBox("Shootout!");
    pass();
    EXPECT_EQ(host.pendingScripts(), 0u);
    EXPECT_NE(app().peek<FrmShootout>(), nullptr);
    return so();
}

void ShootoutTest::result(Side s, int slot, Result r) {
    FrmShootout::SideCells t = side(s);
    ui::CommandButton& b = r == Result::Goal ? t.cmdGoal(slot) : r == Result::Save ? t.cmdSave(slot) : t.cmdMiss(slot);
    // A click that a user could not make fails the test instead of passing silently.
    ASSERT_TRUE(b.Enabled) << b.displayName();
    b.userClick();
}

void ShootoutTest::setUpFirstSet() {
    chooseGoalie(Side::Away, 1);
    chooseGoalie(Side::Home, 2);
    for (int row = 1; row <= 3; ++row) {
        pick(Side::Away, row);
        pick(Side::Home, row);
    }
}

// Scans away before home and slots 1..3, joining with spaces, e.g. "away 1", or "" when none is
// enabled.
std::string ShootoutTest::enabledShots() {
    std::string s;
    for (Side x : {Side::Away, Side::Home})
        for (int k = 1; k <= 3; ++k)
            if (side(x).cmdShot(k).Enabled)
                s += (s.empty() ? "" : " ") + std::string(x == Side::Away ? "away " : "home ") + std::to_string(k);
    return s;
}

}  // namespace shootout_test
