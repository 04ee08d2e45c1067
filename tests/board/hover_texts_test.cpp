// Hover texts: a name's statistics of the game from its own team's box score, rebuilt on
// every move of the pointer; the INJ and POS cells repeat their text.
#include "board_test.h"

namespace {

using namespace board_test;

class HoverTextsTest : public BoardTest {
public:
    std::string hover(Side s, int p) {
        ui::Label& name = cells(s).lblName(p);
        name.userMouseMove(0, 0, 100, 50);
        return name.ToolTipText;
    }
};

TEST_F(HoverTextsTest, ANameShowsItsRowOfTheBoxScoreAsItStandsAtTheMove) {
    startGame();
    source().skaters[I(kAway)] = {
        {"H. Lind", {"1", "0", "3", "0", "0", "2", "0", "0", "0", "0"}},
        {"H. Cole", {"", "2", "", "1", "4", "", "1", "2", "1", ""}},
    };
    source().goalieRows[I(kAway)] = {{"H. Halloran", {"2", "25", "23", "92%", "0", "0", "1"}},
                                          {"H. Ostrowski", {"0", "0", "0", "", "0", "0", "0"}}};
    EXPECT_EQ(hover(kAway, 1), "G:1,AST:0,SOG:3,GIVE:0,TA/INT:0,HIT:2,BS/WS:0,WDS:0,PEN:0,PIM:0");
    // Empty values: each label is followed straight by the next.
    EXPECT_EQ(hover(kAway, 3), "G:,AST:2,SOG:,GIVE:1,TA/INT:4,HIT:,BS/WS:1,WDS:2,PEN:1,PIM:");
    EXPECT_EQ(hover(kAway, 6), "GA:2,SOG:25,SVS:23,SV%:92%,PEN:0,PIM:0,AST:1");
    // The next move shows the box score of that moment.
    source().skaters[I(kAway)][0].values[0] = "2";
    EXPECT_EQ(hover(kAway, 1), "G:2,AST:0,SOG:3,GIVE:0,TA/INT:0,HIT:2,BS/WS:0,WDS:0,PEN:0,PIM:0");
    cells(kAway).lblName(6).Caption = "H. Ostrowski";
    EXPECT_EQ(hover(kAway, 6), "GA:0,SOG:0,SVS:0,SV%:,PEN:0,PIM:0,AST:0");
}

TEST_F(HoverTextsTest, ANameIsLookedUpExactlyInItsOwnKindOfRowOfItsOwnTeam) {
    startGame();
    const std::array<std::string, 10> zeros = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    std::array<std::string, 10> second = zeros;
    second[0] = "9";
    source().skaters[I(kHome)] = {{"N. Lind", zeros}, {"", zeros}, {"N. Lind", second}, {"H. Varga", second}};
    source().skaters[I(kAway)] = {{"H. Varga", zeros}, {"N. Halloran", second}};
    source().goalieRows[I(kHome)] = {{"N. Halloran", {"1", "2", "3", "4", "5", "6", "7"}}, {"N. Lind", {}}};
    FrmGame::SideCells home = cells(kHome);

    // The last of two rows with the name gives the text.
    EXPECT_EQ(hover(kHome, 1), "G:9,AST:0,SOG:0,GIVE:0,TA/INT:0,HIT:0,BS/WS:0,WDS:0,PEN:0,PIM:0");
    // A name in no row of its team keeps the text it had, here none; the same name in the
    // other team's rows is never read.
    EXPECT_EQ(hover(kHome, 2), "");
    home.lblName(1).Caption = board::kPullTheGoalie;
    EXPECT_EQ(hover(kHome, 1), "G:9,AST:0,SOG:0,GIVE:0,TA/INT:0,HIT:0,BS/WS:0,WDS:0,PEN:0,PIM:0");
    home.lblName(1).Caption = "n. lind";
    EXPECT_EQ(hover(kHome, 1), "G:9,AST:0,SOG:0,GIVE:0,TA/INT:0,HIT:0,BS/WS:0,WDS:0,PEN:0,PIM:0");
    // An empty name matches a row whose name is empty too.
    home.lblName(4).Caption = "";
    EXPECT_EQ(hover(kHome, 4), "G:0,AST:0,SOG:0,GIVE:0,TA/INT:0,HIT:0,BS/WS:0,WDS:0,PEN:0,PIM:0");
    // A goalie's name at a skater position is looked for among the skaters only, a
    // skater's in the goalie's cell among the goalies only.
    home.lblName(5).Caption = "N. Halloran";
    EXPECT_EQ(hover(kHome, 5), "");
    home.lblName(6).Caption = "N. Lind";
    EXPECT_EQ(hover(kHome, 6), "GA:,SOG:,SVS:,SV%:,PEN:,PIM:,AST:");
}

TEST_F(HoverTextsTest, InjuryAndPositionCellsRepeatTheirOwnText) {
    startGame();
    for (Side s : {kAway, kHome})
        for (int p = 0; p <= 6; ++p) {
            FrmGame::SideCells t = cells(s);
            t.lblInj(p).Caption = p == 0 ? "" : "inj " + std::to_string(p);
            t.lblPos(p).Caption = p == 0 ? "" : "pos " + std::to_string(p);
            t.lblInj(p).ToolTipText = t.lblPos(p).ToolTipText = "old";
            t.lblInj(p).userMouseMove(0, 0, 10, 10);
            t.lblPos(p).userMouseMove(0, 0, 10, 10);
            EXPECT_EQ(t.lblInj(p).ToolTipText, t.lblInj(p).Caption);
            EXPECT_EQ(t.lblPos(p).ToolTipText, t.lblPos(p).Caption);
        }
    // The text is set by a move alone: a new card leaves it until the pointer comes back.
    game().modeRatingsEvenA();
    EXPECT_EQ(cells(kAway).lblPos(1).ToolTipText, "pos 1");
    EXPECT_EQ(cells(kAway).lblPos(1).Caption, "LW");
}

}  // namespace
