// The assist pass, the play row's "AST": logged before the deal, the passer's team with the
// puck, the card's receiver lit green and the bracketed position yellow, "WIDE" shown.
#include <gtest/gtest.h>

#include "defence_fixture.h"
#include "game/flow/board_colors.h"

namespace {

using defence_test::DefenceTest;

const std::string kTenBlanks(10, ' ');
constexpr ui::Color Yellow = 0x00FFFF;

// The six assist cells and the "WIDE" label of a row, as the play leaves them: "green",
// "yellow" or "" (white, "WIDE" hidden).
std::string Row(FrmGame& g, Side s, int r) {
    FrmGame::SideCells t = g.side(s);
    const ui::Color c = t.lblAst0(r).BackColor;
    for (ui::Array<ui::Label>* col : {&t.lblAst1, &t.lblAst2, &t.lblAst3, &t.lblAst4, &t.lblAst5})
        if ((*col)(r).BackColor != c) return "mixed";
    if (c == RestColor) return t.lblWide(r).Visible ? "white, WIDE shown" : "";
    if (!t.lblWide(r).Visible || t.lblWide(r).BackColor != c) return "WIDE differs";
    return c == ClickNextColor ? "green" : c == Yellow ? "yellow" : "other";
}

std::string Rows(FrmGame& g) {
    std::string s;
    for (Side side : {Side::Away, Side::Home})
        for (int r = 1; r <= 5; ++r) {
            const std::string row = Row(g, side, r);
            if (!row.empty()) s += (s.empty() ? "" : ", ") + std::string(side == Side::Away ? "A" : "H") + std::to_string(r) + " " + row;
        }
    return s;
}

TEST_F(DefenceTest, AnAssistPassLogsFirstGivesThePuckAndLightsTheCardsReceivers) {
    app().state().SoundOn = 1;
    FrmGame& g = startWith({{3, {{"PassTo1", "LW"}, {"PassTo3", "C"}}}});
    g.lblCom(3).BackColor = AlertColor;
    // The away team has the puck; the home centre's "AST" is played all the same.
    g.lblAstHome(3).userClick();

    EXPECT_TRUE(log().ends_with("P-1 20:00 Northfield: AST PASS R. Novak\r\n"));
    EXPECT_EQ(host.sounds(), std::vector<std::string>{folder() + "/sounds/pass.wav"});
    EXPECT_TRUE(hasThePuck(Side::Home));
    EXPECT_FALSE(hasThePuck(Side::Away));
    EXPECT_EQ(deckNumber(), 3);
    EXPECT_EQ(g.lblTime(0).Caption, "20:00");
    EXPECT_EQ(g.lblCom(1).Caption, "AST PASS TO: LW" + kTenBlanks + "#c1.PassTo2");
    EXPECT_EQ(g.lblCom(2).Caption, "(C)");
    EXPECT_EQ(g.lblCom(3).Caption, "");
    EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);
    EXPECT_EQ(g.lblAction(1).Caption, "ASSIST");
    EXPECT_EQ(g.lblAction(2).Caption, "R. Novak");
    EXPECT_EQ(Rows(g), "H1 green, H3 yellow");
    // Nothing else is lit: the defenders' TAKE the board showed is back at rest.
    EXPECT_EQ(lit(), "lblAst0Home(1) lblAst1Home(1) lblAst2Home(1) lblAst3Home(1) lblAst4Home(1) "
                     "lblAst5Home(1) lblWideHome(1)");
}

// Card after card: each pass starts from a board at rest, so only its own rows are lit.
TEST_F(DefenceTest, TheReceiverIsTheBeginningOfLineOneAndTheBracketsMustHoldJustAPosition) {
    struct Case {
        const char* passTo1;
        const char* passTo3;
        const char* rows;
    };
    const Case cases[] = {
        {"RD", "RD", "A4 yellow"},
        {"C", "RW", "A3 green, A5 yellow"},
        {"", "", ""},
        {"lw", "c", ""},
        {"LW on the rush", "C ", "A1 green"},
        {"RW", "LD", "A2 yellow, A5 green"},
    };
    defence_test::CardTexts cards;
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k)
        cards[3 + k] = {{"PassTo1", cases[k].passTo1}, {"PassTo3", cases[k].passTo3}};
    FrmGame& g = startWith(cards);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passTo1);
        g.lblAstAway(2).userClick();
        EXPECT_TRUE(g.lblCom(1).Caption.starts_with("AST PASS TO: " + std::string(c.passTo1) + kTenBlanks + "#"));
        EXPECT_EQ(g.lblCom(2).Caption, "(" + std::string(c.passTo3) + ")");
        EXPECT_EQ(Rows(g), c.rows);
    }
}

TEST_F(DefenceTest, AnEmptyPlaceOrTheExtraSkaterPassesLikeAnyoneElse) {
    FrmGame& g = startWith({{3, {{"PassTo1", "C"}}}, {4, {{"PassTo1", "LD"}}}});
    // The card names the empty centre's row all the same.
    g.lblNameAway(3).Caption = "";
    g.lblAstAway(3).userClick();
    EXPECT_TRUE(log().ends_with("Harbor City: AST PASS \r\n"));
    EXPECT_EQ(g.lblAction(2).Caption, "");
    EXPECT_EQ(Rows(g), "A3 green");

    // The extra skater passes; his own cells (position 0) are neither lit nor cleared.
    g.fraExtraSkaterA.Visible = true;
    g.lblNameAway(0).Caption = "H. Okafor";
    g.lblAst0Away(0).BackColor = Yellow;
    g.lblAstAway(0).userClick();
    EXPECT_TRUE(log().ends_with("Harbor City: AST PASS H. Okafor\r\n"));
    EXPECT_EQ(Rows(g), "A2 green");
    EXPECT_EQ(g.lblAst0Away(0).BackColor, Yellow);
    EXPECT_FALSE(g.lblWideAway(0).Visible);
}

// A clock play and a pass without the clock in a row: the interception's pass read-out
// names the receiver, whose "AST" the user plays next.
TEST_F(DefenceTest, AnInterceptionThenAnAssistPassByItsReceiver) {
    FrmGame& g = startWith({{3, {{"PassTo1", "RW"}, {"Action", "Clean pass"}}},
                            {4, {{"PassTo1", "LW"}, {"PassTo3", "RW"}}}});
    g.lblCom(2).Caption = "Interception if LD+RD (DEF 7+)";
    g.lblDefHome(2).userClick();
    ASSERT_EQ(g.lblCom(1).Caption, "PASS TO: RW" + kTenBlanks + "#c1.PassTo2");
    ASSERT_EQ(g.lblShot3Home(5).BackColor, ClickNextColor);

    g.lblAstHome(5).userClick();
    EXPECT_TRUE(log().ends_with("P-1 19:40 Northfield: INTERCEPTION K. Sato\r\n"
                                "P-1 19:40 Northfield: AST PASS L. Fischer\r\n"));
    EXPECT_EQ(g.lblTime(0).Caption, "19:40");
    EXPECT_EQ(app().frmFAC().txtTimer.Text, "1180");
    EXPECT_TRUE(hasThePuck(Side::Home));
    EXPECT_EQ(g.lblCom(1).Caption, "AST PASS TO: LW" + kTenBlanks + "#c3.PassTo2");
    EXPECT_EQ(g.lblCom(2).Caption, "(RW)");
    EXPECT_EQ(Rows(g), "H1 green, H5 yellow");
    EXPECT_EQ(g.lblShot3Home(5).BackColor, RestColor);
    EXPECT_EQ(box(Side::Home).lblTaInt(2).Caption, "1");
    EXPECT_EQ(box(Side::Home).lblTaInt(0).Caption, "1");
}

}  // namespace
