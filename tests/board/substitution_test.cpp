// Picks: a vacant position and its refill, cards by the team's unit cells, the road of a
// pulled goalie (pull, extra skater, remove) with penalties and misconducts on the board,
// both teams' cards by the board's count of skaters, the headers of penalised players, and
// the board a game starts from.
#include "board_test.h"
#include "game/flow/board_colors.h"

namespace {

using namespace board_test;

class SubstitutionTest : public BoardTest {
public:
    GameState& state() { return app().state(); }
    // What the shot column 0 cell of a position shows: "<player>.<EVEN|PP|SH>0".
    std::string shot0(Side s, int p) { return cells(s).lblShot0(p).Caption; }
    std::string card(Side s, int p, const std::string& strength) {
        return cells(s).lblName(p).Caption + "." + strength + "0";
    }
    // The team's goalie out and this extra skater on, as the road leaves them.
    void extraSkaterOn(Side s, const std::string& skater) {
        FrmGame::SideCells t = cells(s);
        t.fraExtraSkater.Visible = true;
        t.lblName(6).Caption = board::kPullTheGoalie;
        t.lblName(0).Caption = skater;
    }
    void expectCaptions(Side s, const std::string& caption, bool mayIce) {
        for (int p = 0; p <= 5; ++p) {
            EXPECT_EQ(cells(s).lblEven(p).Caption, caption) << I(s) << " " << p;
            EXPECT_EQ(cells(s).lblIce(p).Enabled, mayIce) << I(s) << " " << p;
        }
    }
};

TEST_F(SubstitutionTest, AVacantPositionIsMarkedAndARefillTakesItsCardAtTheTeamsStrength) {
    startGame();
    FrmGame::SideCells t = cells(kAway);
    game().modePosAway();  // the away team has the puck: its headers are green
    pick(kAway, 3, "");
    EXPECT_EQ(t.lblName(3).Caption, "");
    EXPECT_FALSE(t.cboName(3).Visible);
    EXPECT_TRUE(t.ImgSH(3).Visible);
    for (ui::Label* l : {&t.lblInj(3), &t.lblLP(3), &t.lblMis(3)}) EXPECT_FALSE(l->Visible) << l->displayName();
    // Red, and with its team's penalty slots free, yellow text; the others keep the puck.
    EXPECT_EQ(t.header(3).BackColor, AlertColor);
    EXPECT_EQ(t.header(3).ForeColor, HeaderTextColor);
    EXPECT_EQ(t.header(1).BackColor, ClickNextColor);
    EXPECT_EQ(t.header(1).ForeColor, ButtonTextColor);
    // The vacant position matches the store's empty slots: an empty card with its zeros.
    EXPECT_EQ(t.lblShot0(3).Caption, "");
    EXPECT_EQ(t.lblLPRate(3).Caption, "0");

    // With every slot taken the red header keeps the text colour of the row.
    for (int k = 1; k <= 3; ++k) t.lblPenBox(k).Caption = "off the ice " + std::to_string(k);
    source().waiting[I(kAway)] = {"w1", "w2", "w3"};
    pick(kAway, 3, "");
    EXPECT_EQ(t.header(3).BackColor, AlertColor);
    EXPECT_EQ(t.header(3).ForeColor, ButtonTextColor);

    // The refill on a power play: the marker goes, the labels return, every position's
    // card is the power-play card; the home team's stays as it was.
    state().AwayPPUnit = 1;
    pick(kAway, 3, "H. Sato");
    EXPECT_FALSE(t.ImgSH(3).Visible);
    for (ui::Label* l : {&t.lblInj(3), &t.lblLP(3), &t.lblMis(3)}) EXPECT_TRUE(l->Visible) << l->displayName();
    EXPECT_EQ(t.header(3).BackColor, ClickNextColor);
    EXPECT_EQ(shot0(kAway, 3), "H. Sato.PP0");
    EXPECT_EQ(shot0(kAway, 1), "H. Lind.PP0");
    EXPECT_EQ(shot0(kHome, 1), "N. Lind.EVEN0");
}

TEST_F(SubstitutionTest, APickDrawsItsOwnTeamsCardsByItsOwnUnitCells) {
    startGame();
    struct Case {
        int16_t pp, pk;
        const char* strength;
    };
    for (const Case& c : {Case{0, 0, "EVEN"}, Case{1, 0, "PP"}, Case{0, 2, "SH"}, Case{2, 1, "SH"}}) {
        SCOPED_TRACE(c.strength);
        for (Side s : {kAway, kHome}) {
            app().state().side(s).PPUnit = c.pp;
            app().state().side(s).PKUnit = c.pk;
            // The other team's cells say otherwise; its cards stay.
            app().state().side(Other(s)).PPUnit = 1;
            app().state().side(Other(s)).PKUnit = 0;
            cells(Other(s)).lblShot0(2).Caption = "kept";
            pick(s, 2, cells(s).lblName(2).Caption);
            EXPECT_EQ(shot0(s, 2), card(s, 2, c.strength));
            EXPECT_EQ(shot0(s, 5), card(s, 5, c.strength));
            EXPECT_EQ(shot0(Other(s), 2), "kept");
            app().state().side(Other(s)).PPUnit = 0;
        }
    }
}

TEST_F(SubstitutionTest, ThePulledGoaliesRoadFromThePullThroughTheExtraSkaterBackToTheGoalieInNet) {
    startGame();
    FrmGame::SideCells away = cells(kAway), home = cells(kHome);
    // A home player in the box who still stands at his position, an away player waiting.
    home.lblPenBox(1).Caption = "N. Cole";
    home.lblPenTime(1).Caption = "1:40";
    source().waiting[I(kAway)] = {"H. Stone", "", ""};

    pullGoalie(kAway);
    ASSERT_FALSE(host.boxes().empty());
    EXPECT_EQ(host.boxes().back().prompt, "Select Extra Skater");
    EXPECT_EQ(host.boxes().back().title, "Remove Goalie");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbInformation | ui::vbOKOnly);
    EXPECT_EQ(state().AwayPrevGoalie, "H. Halloran");
    EXPECT_EQ(state().AwayPulledGoalie, "H. Halloran");
    EXPECT_EQ(away.lblName(6).Caption, board::kPullTheGoalie);
    EXPECT_EQ(away.lblName(0).Caption, board::kSelectExtraSkater);
    EXPECT_TRUE(away.fraExtraSkater.Visible);
    EXPECT_EQ(away.cboName(6).Text, "");
    // No extra skater yet: the cards follow the unit cells; the home cards stay.
    EXPECT_EQ(shot0(kAway, 1), "H. Lind.EVEN0");
    EXPECT_EQ(shot0(kHome, 1), "N. Lind.EVEN0");
    EXPECT_EQ(away.lblGoalRate(0).Caption, "H. Halloran.GOAL0");

    // Neither on the ice nor in a box nor waiting: Okafor, Sato, Quinn, Moreau, Novak.
    EXPECT_EQ(open(kAway, 0), (std::vector<std::string>{board::kRemoveExtraSkater, "", "H. Okafor", "H. Sato",
                                                        "H. Quinn", "H. Moreau", "H. Novak"}));
    pick(kAway, 0, "H. Okafor");
    // Away 10, home 9 (Cole counts once, for the waiting box that does not hold him).
    EXPECT_EQ(shot0(kAway, 0), "H. Okafor.PP0");
    EXPECT_EQ(shot0(kAway, 1), "H. Lind.PP0");
    EXPECT_EQ(shot0(kHome, 1), "N. Lind.SH0");
    EXPECT_EQ(home.lblIceRate(1).Caption, "N. Lind.ICE");
    for (int p = 0; p <= 5; ++p) {
        EXPECT_EQ(away.lblEven(p).Caption, "PP") << p;
        EXPECT_EQ(home.lblEven(p).Caption, "SH") << p;
        EXPECT_TRUE(home.lblIce(p).Enabled) << p;
    }

    // Cole's misconduct leaves no gap: the teams are level again at the next pick.
    state().HomeMisconduct2 = "N. Cole";
    pick(kAway, 4, "H. Novak");
    EXPECT_EQ(shot0(kAway, 4), "H. Novak.EVEN0");
    EXPECT_EQ(shot0(kAway, 0), "H. Okafor.EVEN0");
    EXPECT_EQ(shot0(kHome, 1), "N. Lind.EVEN0");

    pick(kAway, 0, board::kRemoveExtraSkater);
    EXPECT_FALSE(away.fraExtraSkater.Visible);
    EXPECT_EQ(away.lblName(6).Caption, "H. Halloran");
    EXPECT_EQ(away.lblGoalRate(0).Caption, "H. Halloran.GOAL0");
    for (const char* cell : {"lblNameAway", "lblShot0Away", "lblPenRateA", "lblTeamAway", "lblIceA", "lblMisRateA"})
        for (ui::Control* c : game().controls())
            if (c->Name == cell && c->Index == 0) {
                EXPECT_EQ(static_cast<ui::Label*>(c)->Caption, "") << cell;
            }
    expectCaptions(kAway, "EVEN", false);
    expectCaptions(kHome, "EVEN", false);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(home.lblIceRate(p).Caption, "") << p;
    EXPECT_EQ(shot0(kHome, 1), "N. Lind.EVEN0");
    // The net is his again: no later goal charges the pull.
    EXPECT_EQ(state().AwayPulledGoalie, "");
    EXPECT_EQ(state().AwayPrevGoalie, "H. Halloran");
}

TEST_F(SubstitutionTest, AGoaliePickWhileTheNetIsEmptyNeverLosesTheGoalieOrRecordsTheMarker) {
    startGame();
    FrmGame::SideCells t = cells(kHome);
    pullGoalie(kHome);
    EXPECT_EQ(open(kHome, 6), (std::vector<std::string>{"N. Halloran", "N. Ostrowski"}));
    // The list offers no second pull; had the marker been picked again, the pull is not
    // made twice.
    t.cboName(6).AddItem(board::kPullTheGoalie);
    t.cboName(6).userSelect(2);
    EXPECT_EQ(state().HomePrevGoalie, "N. Halloran");
    EXPECT_EQ(state().HomePulledGoalie, "N. Halloran");
    EXPECT_EQ(t.lblName(0).Caption, board::kSelectExtraSkater);
    EXPECT_EQ(host.boxes().size(), 1u);

    pick(kHome, 6, "N. Ostrowski");
    EXPECT_EQ(state().HomePrevGoalie, "N. Halloran");
    EXPECT_EQ(t.lblGoalRate(3).Caption, "N. Ostrowski.GOAL3");
    pick(kHome, 0, "N. Sato");
    pick(kHome, 0, board::kRemoveExtraSkater);
    // The goalie the user put in net stays there; the pull is over.
    EXPECT_EQ(t.lblName(6).Caption, "N. Ostrowski");
    EXPECT_EQ(state().HomePulledGoalie, "");

    // The road once more: the goalie now in net is the one who comes back.
    pullGoalie(kHome);
    EXPECT_EQ(state().HomePulledGoalie, "N. Ostrowski");
    pick(kHome, 0, board::kRemoveExtraSkater);
    EXPECT_EQ(t.lblName(6).Caption, "N. Ostrowski");
}

TEST_F(SubstitutionTest, WhileAGoalieIsOutBothTeamsCardsFollowTheBoardsCountOfSkaters) {
    startGame();
    struct Case {
        const char* what;
        std::function<void(SubstitutionTest&)> set;
        const char *away, *home;  // the strengths drawn; nullptr: the count draws nothing
    };
    const Case cases[] = {
        {"two full teams", [](SubstitutionTest&) {}, "EVEN", "EVEN"},
        {"a home player in the box at his position",
         [](SubstitutionTest& t) { t.cells(kHome).lblPenBox(2).Caption = "N. Ruiz"; }, "PP", "SH"},
        {"the same with a home misconduct",
         [](SubstitutionTest& t) {
             t.cells(kHome).lblPenBox(2).Caption = "N. Ruiz";
             t.state().HomeMisconduct3 = "N. Ruiz";
         },
         "EVEN", "EVEN"},
        {"a home player in the box and waiting",
         [](SubstitutionTest& t) {
             t.cells(kHome).lblPenBox(1).Caption = "N. Ruiz";
             t.source().waiting[I(kHome)][0] = "N. Ruiz";
             t.state().HomeMisconduct1 = "N. Ruiz";  // a difference of 2: no adjustment
         },
         "PP", "SH"},
        {"a vacant away position", [](SubstitutionTest& t) { t.cells(kAway).lblName(2).Caption = ""; }, "SH", "PP"},
        {"the same with an away misconduct",
         [](SubstitutionTest& t) {
             t.cells(kAway).lblName(2).Caption = "";
             t.state().AwayMisconduct1 = "H. Varga";
         },
         "SH", "PP"},
        {"an away player waiting at his position",
         [](SubstitutionTest& t) { t.source().waiting[I(kAway)][2] = "H. Lind"; }, "SH", "PP"},
        {"no extra skater chosen yet",
         [](SubstitutionTest& t) {
             t.cells(kHome).lblPenBox(2).Caption = "N. Ruiz";
             t.cells(kAway).lblName(0).Caption = board::kSelectExtraSkater;
         },
         "EVEN", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (Side s : {kAway, kHome}) {
            const std::array<std::string, 7> names = StartingBoard(s);
            for (int p = 1; p <= 6; ++p) cells(s).lblName(p).Caption = names[p];
            for (int k = 1; k <= 3; ++k) cells(s).lblPenBox(k).Caption = "";
            source().waiting[I(s)] = {};
            for (std::string* m : app().state().side(s).misconducts()) m->clear();
            for (int p = 0; p <= 5; ++p) {
                cells(s).lblEven(p).Caption = "before";
                cells(s).lblIce(p).Enabled = false;
                cells(s).lblShot0(p).Caption = "before";
            }
        }
        extraSkaterOn(kAway, "H. Okafor");
        c.set(*this);
        pick(kAway, 1, cells(kAway).lblName(1).Caption);

        EXPECT_EQ(shot0(kAway, 1), card(kAway, 1, c.away));
        if (!c.home) {
            EXPECT_EQ(shot0(kHome, 1), "before");
            continue;
        }
        EXPECT_EQ(shot0(kHome, 1), card(kHome, 1, c.home));
        if (std::string(c.away) == std::string(c.home)) {
            // Level: the count writes no caption; the away cards wrote their own.
            expectCaptions(kHome, "before", false);
            expectCaptions(kAway, "EVEN", false);
        } else {
            const bool awayUp = std::string(c.away) == "PP";
            expectCaptions(kAway, c.away, !awayUp);
            expectCaptions(kHome, c.home, awayUp);
        }
    }
}

TEST_F(SubstitutionTest, EachTeamsPickCountsOnlyWhileItsOwnGoalieIsOutAndItsOwnExtraSkaterIsChosen) {
    startGame();
    cells(kHome).lblPenBox(1).Caption = "N. Lind";  // away 10, home 9
    extraSkaterOn(kAway, "H. Okafor");
    extraSkaterOn(kHome, board::kSelectExtraSkater);
    cells(kAway).lblShot0(1).Caption = "kept";
    // The home goalie is out but its extra skater not yet chosen: the home pick draws the
    // home cards by their unit cells and leaves the away cards, whatever the away extra
    // skater's state.
    pick(kHome, 2, "N. Varga");
    EXPECT_EQ(shot0(kHome, 1), "N. Lind.EVEN0");
    EXPECT_EQ(shot0(kAway, 1), "kept");
    // The away team's own extra skater is on: its pick counts.
    pick(kAway, 2, "H. Varga");
    EXPECT_EQ(shot0(kAway, 1), "H. Lind.PP0");
    EXPECT_EQ(shot0(kHome, 1), "N. Lind.SH0");
    // The home extra skater on: the home pick makes the same count, its own cards first.
    pick(kHome, 0, "N. Sato");
    EXPECT_EQ(shot0(kHome, 0), "N. Sato.SH0");
    EXPECT_EQ(shot0(kAway, 1), "H. Lind.PP0");
    // A team whose goalie is in net makes no count, though the other's is out.
    cells(kHome).fraExtraSkater.Visible = false;
    pick(kHome, 2, "N. Varga");
    EXPECT_EQ(shot0(kHome, 1), "N. Lind.EVEN0");
    EXPECT_EQ(shot0(kAway, 1), "H. Lind.PP0");
}

TEST_F(SubstitutionTest, TakingTheExtraSkaterOffDrawsEachTeamAtTheStrengthOfItsOwnUnitCells) {
    startGame();
    struct Case {
        int16_t awayPP, awayPK, homePP, homePK;
        const char *away, *home;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "EVEN", "EVEN"}, {1, 0, 0, 2, "PP", "SH"}, {0, 2, 1, 0, "SH", "PP"},
        {1, 0, 0, 0, "PP", "EVEN"},   {0, 0, 0, 1, "EVEN", "SH"}, {2, 1, 0, 0, "SH", "EVEN"},
    };
    for (bool homeRemoves : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.away) + " " + c.home + (homeRemoves ? " home" : " away"));
            const Side s = homeRemoves ? kHome : kAway, o = Other(s);
            // The caller has hidden the side's frame and put its goalie back; the other
            // team plays on with its own extra skater.
            cells(s).fraExtraSkater.Visible = false;
            cells(s).lblName(0).Caption = board::kRemoveExtraSkater;
            cells(s).lblShot0(0).Caption = "left";
            extraSkaterOn(o, o == kAway ? "H. Sato" : "N. Sato");
            cells(o).lblName(6).Caption = StartingBoard(o)[6];
            for (Side t : {kAway, kHome})
                for (int p = 1; p <= 5; ++p) cells(t).lblIceRate(p).Caption = "ice before";
            state().AwayPPUnit = c.awayPP, state().AwayPKUnit = c.awayPK;
            state().HomePPUnit = c.homePP, state().HomePKUnit = c.homePK;

            if (homeRemoves) game().modeClearExtraSkaterH();
            else game().modeClearExtraSkaterA();

            const char* want[2] = {c.away, c.home};
            for (Side t : {kAway, kHome}) {
                const std::string strength = want[I(t)];
                EXPECT_EQ(shot0(t, 1), card(t, 1, strength)) << I(t);
                expectCaptions(t, strength, strength == "SH");
                const std::string ice = cells(t).lblName(1).Caption + ".ICE";
                EXPECT_EQ(cells(t).lblIceRate(1).Caption, strength == "SH" ? ice : "") << I(t);
            }
            EXPECT_EQ(cells(s).lblName(0).Caption, "");
            EXPECT_EQ(shot0(s, 0), "");
            // The other team's extra skater stays, drawn for his team's strength.
            EXPECT_EQ(shot0(o, 0), card(o, 0, want[I(o)]));
            cells(o).fraExtraSkater.Visible = false;
        }
    }
}

TEST_F(SubstitutionTest, HeadersOfPlayersInTheBoxOrWaitingForItTurnRed) {
    startGame();
    FrmGame::SideCells t = cells(kAway);
    t.lblPenBox(1).Caption = "somebody";
    t.lblPenBox(2).Caption = "H. Varga";
    t.lblPenBox(3).Caption = "somebody else";
    source().waiting[I(kAway)] = {"w1", "w2", "H. Ruiz"};
    game().modePosAway();
    pick(kAway, 1, "H. Lind");
    for (int p = 1; p <= 5; ++p) {
        const bool penalised = p == 2 || p == 5;
        EXPECT_EQ(t.header(p).BackColor, penalised ? AlertColor : ClickNextColor) << p;
        EXPECT_EQ(t.header(p).ForeColor, penalised ? HeaderTextColor : ButtonTextColor) << p;
    }
}

TEST_F(SubstitutionTest, AGameStartsWithEveryGoalieInNetAndNothingLeftOfTheGameBefore) {
    startGame();
    pullGoalie(kAway);
    pick(kAway, 0, "H. Quinn");
    pullGoalie(kHome);  // the home team has no extra skater yet
    state().AwayMisconduct1 = "H. Lind";
    state().HomeMisconduct3 = "N. Cole";
    source().waiting[I(kHome)] = {"N. Ruiz", "", ""};
    ASSERT_EQ(state().LateClock, 1);

    board::ResetBoard(app());
    game().modeRatingsEvenA();
    game().modeRatingsEvenH();
    for (Side s : {kAway, kHome}) {
        FrmGame::SideCells c = cells(s);
        EXPECT_FALSE(c.fraExtraSkater.Visible);
        EXPECT_FALSE(c.cboName(0).Visible);
        EXPECT_EQ(c.lblName(6).Caption, StartingBoard(s)[6]);
        EXPECT_EQ(c.lblGoalRate(0).Caption, StartingBoard(s)[6] + ".GOAL0");
        EXPECT_EQ(c.lblName(0).Caption, "");
        EXPECT_EQ(c.lblShot0(0).Caption, "");
        for (std::string* m : app().state().side(s).misconducts()) EXPECT_EQ(*m, "");
        EXPECT_EQ(source().waitingCleared[I(s)], 1);
        EXPECT_EQ(source().waiting[I(s)], (std::array<std::string, 3>{}));
    }
    EXPECT_EQ(state().LateClock, 0);
    // Nothing of the pulls is kept: a new game charges no goalie pulled in the last one.
    EXPECT_EQ(state().AwayPulledGoalie, "");
    EXPECT_EQ(state().HomePulledGoalie, "");
}

TEST_F(SubstitutionTest, ResetGameWithAGoaliePulledPutsHimBackAndKeepsNothingOfTheGameSoFar) {
    startGame();
    pullGoalie(kHome);
    pick(kHome, 0, "N. Stone");
    state().HomeMisconduct1 = "N. Lind";
    host.expectMsgBox("Are you sure you want to Reset the game?", ui::vbYes);
    host.expectMsgBox("Reset Complete");
    game().mnuReset.userClick();
    FrmGame::SideCells t = cells(kHome);
    EXPECT_FALSE(t.fraExtraSkater.Visible);
    EXPECT_EQ(t.lblName(6).Caption, "N. Halloran");
    EXPECT_EQ(t.lblGoalRate(5).Caption, "N. Halloran.GOAL5");
    EXPECT_EQ(t.lblName(0).Caption, "");
    EXPECT_EQ(t.lblShot0(0).Caption, "");
    EXPECT_EQ(state().HomeMisconduct1, "");
    EXPECT_EQ(state().LateClock, 0);
    // The goalie stays in net at the next pick: nothing of the pull is left to undo.
    pick(kHome, 1, "N. Lind");
    EXPECT_EQ(t.lblName(6).Caption, "N. Halloran");
    EXPECT_EQ(shot0(kHome, 1), "N. Lind.EVEN0");
}

}  // namespace
