// The board on the program's own windows: the substitution lists from the teams' lineup
// sheets as the user fills them, and the hover texts from the box score.
#include "board_test.h"
#include "game/flow/frm_stats.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "lineups/seeding.h"

namespace {

using namespace board_test;

class ProgramWindowsTest : public testing_support::ProgramTest {
public:
    FrmGame& game() { return app().frmGame(); }
    // The sheet's row of a player.
    int row(LineupSheet& sheet, const std::string& name) {
        for (int r = 1; r <= lineup::kRows; ++r)
            if (sheet.lblSkater(r).Caption == name) return r;
        ADD_FAILURE() << name << " is on no row of the sheet";
        return 1;
    }
};

TEST_F(ProgramWindowsTest, TheListsComeFromTheLineupSheetAndTheHoverTextsFromTheBoxScore) {
    LoadTeams(app(), folder());
    SeedLineupSheet(app(), kAway);
    SeedLineupSheet(app(), kHome);
    FrmLineupA& sheet = app().frmLineupA();
    // The user gives three players an even-strength line; Fischer gets a power-play unit only.
    for (const char* name : {"H. Varga", "H. Moreau", "H. Fischer"}) {
        const int r = row(sheet, name);
        ui::TextBox& box = std::string(name) == "H. Fischer" ? sheet.txtLDPP(r) : sheet.txtLDEven(r);
        box.userKey('1');
    }
    sheet.txtRDEven(row(sheet, "H. Novak")).userKey('2');
    PutStartersOn(app());

    // In sheet order: whoever of them suits LD.
    std::vector<std::string> want = {""};
    for (int r = 1; r <= lineup::kRows; ++r)
        for (const char* name : {"H. Varga", "H. Moreau", "H. Novak"})
            if (sheet.lblSkater(r).Caption == name) want.push_back(name);
    game().lblNameAway(2).userClick();
    EXPECT_EQ(game().cboNameAway(2).items(), want);
    game().lblNameHome(6).userClick();
    EXPECT_EQ(game().cboNameHome(6).items(), (std::vector<std::string>{"N. Halloran", "N. Ostrowski"}));

    FrmStats::SideCells box = app().frmStats().side(kAway);
    int r = 0;
    for (int i = 1; i <= FrmStats::kSkaterRows; ++i)
        if (box.lblName(i).Caption == "H. Cole") r = i;
    ASSERT_GT(r, 0);
    box.lblG(r).Caption = "1";
    box.lblSog(r).Caption = "3";
    game().lblNameAway(3).userMouseMove(0, 0, 10, 10);
    EXPECT_EQ(game().lblNameAway(3).ToolTipText, "G:1,AST:0,SOG:3,GIVE:0,TA/INT:0,HIT:0,BS/WS:0,WDS:0,PEN:0,PIM:0");
    game().lblNameHome(6).userMouseMove(0, 0, 10, 10);
    EXPECT_EQ(game().lblNameHome(6).ToolTipText, "GA:0,SOG:0,SVS:0,SV%:,PEN:0,PIM:0,AST:0");
}

}  // namespace
