// The ratings viewer on small league files: the window from the main menu to its close, the
// team list and panel, every cell of both cards with the rules for "0", the highlights of
// the two lists, the name cells of the cards, the highest slot of a name, and team colours
// that are system colours or no colour at all.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "league/frm_away.h"
#include "league/league_file.h"
#include "shell/frm_main.h"
#include "support/program_fixture.h"
#include "support/tool_driver.h"
#include "teamtools/frm_ratings.h"

namespace {

using namespace tool_driver;
using league_test::LeagueFile;
using league_test::Sql;
using Strings = std::vector<std::string>;
using Cells = ui::Array<ui::Label>;

constexpr ui::Color kGrey = 0xE0E0E0;
constexpr ui::Color kWhite = ui::vbWhite, kButtonText = ui::sys::ButtonText;

// Otters (24 skaters, 3 goalies), Bears (20 and 2, their colours system colours), Comets
// (19 and 1), in that order in every table; the list sorts them.
void MakeLeague(const std::string& path) {
    LeagueFile f(path);
    f.fullTeam(1, "Otters", 24, 3);
    f.fullTeam(2, "Bears", 20, 2);
    f.fullTeam(3, "Comets", 19, 1);
    f.close();
    Sql(path, "UPDATE \"TEAM INFO\" SET COL1 = '&H80000008', COL2 = '&HFF&', COL3 = '&H8000000F', COL4 = '&HFFFFFF' "
              "WHERE \"TEAM NAME\" = 'Bears'");
}

class RatingsTest : public testing_support::ProgramTest {
protected:
    std::string path(const std::string& name = "League.mdb") { return folder() + "/" + name; }

    FrmRatings& open() {
        FromMainMenu(app(), &FrmMain::mnuRatings);
        return app().frmRatings();
    }
    void chooseFile(FrmRatings& w, const std::string& file = "League.mdb") { ChooseFile(w, file); }
    void chooseTeam(FrmRatings& w, const std::string& team) { Choose(w.lstTeams, team); }
    FrmRatings& openWith(const std::string& team) {
        MakeLeague(path());
        FrmRatings& w = open();
        chooseFile(w);
        chooseTeam(w, team);
        return w;
    }
    static Strings captions(const Cells& a, int first, int last) {
        Strings r;
        for (int i = first; i <= last; ++i) r.push_back(a(i).Caption);
        return r;
    }
    // The list places and card name cells that are grey, as "lblName3"; any other colour
    // but white on a list place shows with a "?".
    static Strings marked(FrmRatings& w) {
        Strings r;
        auto look = [&](ui::Label& l, int i, bool place) {
            if (l.BackColor == kGrey || (place && l.BackColor != kWhite))
                r.push_back(l.Name + std::to_string(i) + (l.BackColor == kGrey ? "" : " ?"));
        };
        for (int i = 0; i <= 25; ++i) look(w.lblName(i), i, i >= 1 && i <= 24);
        for (int j = 1; j <= 3; ++j) look(w.lblNameG(j), j, true);
        return r;
    }
    // Every caption and colour of both cards, to show that a step left a card alone.
    static std::vector<std::string> cards(FrmRatings& w) {
        std::vector<std::string> r;
        for (const auto* card : {&FrmRatings::skaterCard(), &FrmRatings::goalieCard()})
            for (const FrmRatings::CardCell& c : *card) {
                const ui::Label& l = (w.*c.cells)(c.index);
                r.push_back(l.Name + std::to_string(c.index) + "=" + l.Caption + "/" + std::to_string(l.BackColor) + "/" +
                            std::to_string(l.ForeColor));
            }
        return r;
    }
};

// The card cell beside the data column whose text it must show, written out from the card's
// layout rather than taken from the window's own table.
struct Shows {
    Cells FrmRatings::*cells;
    int index;
    const char* column;
};
// The fixture's text of a player's column: his name in NAME, "<name>.<COLUMN>" elsewhere.
std::string Text(const std::string& player, const std::string& column) {
    return column == "NAME" ? player : player + "." + column;
}

std::vector<Shows> SkaterCardColumns() {
    using W = FrmRatings;
    std::vector<Shows> v = {
        {&W::lblName, 0, "NAME"},      {&W::lblInj, 0, "INJ"},         {&W::lblPos, 0, "POS"},
        {&W::lblTeam, 0, "TEAM"},      {&W::lblSO, 0, "SO"},           {&W::lblShiftRate, 0, "SHFT"},
        {&W::lblFO, 0, "FO"},          {&W::lblLP, 0, "LP"},           {&W::lblEGive, 0, "EVENG"},
        {&W::lblEPass, 0, "EVENP"},    {&W::lblEAst, 0, "EVENA"},      {&W::lblPPGive, 0, "PPG"},
        {&W::lblPPPass, 0, "PPP"},     {&W::lblPPAst, 0, "PPA"},       {&W::lblSHGive, 0, "SHG"},
        {&W::lblSHPass, 0, "SHP"},     {&W::lblSHAst, 0, "SHA"},       {&W::lblIce, 0, "ICE"},
        {&W::lblDefRate, 0, "DEF"},    {&W::lblTakeRate, 0, "TAKE"},   {&W::lblHitRate, 0, "HIT"},
        {&W::lblBlkRate, 0, "BLK"},    {&W::lblBrkRate, 0, "BRK"},     {&W::lblAstRate, 0, "AST"},
        {&W::lblPenRate, 0, "PEN"},    {&W::lblMajRate, 0, "MAJ"},     {&W::lblMinRate, 0, "MIN"},
        {&W::lblMisRate, 0, "MIS"},    {&W::lblStats, 0, "STATS"},
        {&W::lblAst5, 0, "AST5"},      {&W::lblAst0, 0, "AST0"},       {&W::lblEShot5, 0, "EVEN5"},
        {&W::lblEShot2, 0, "EVEN2"},   {&W::lblPPShot4, 0, "PP4"},     {&W::lblPPShot1, 0, "PP1"},
        {&W::lblSHShot3, 0, "SH3"},    {&W::lblSHShot0, 0, "SH0"},     {&W::lblAst3, 0, "AST3"},
    };
    return v;
}
std::vector<Shows> GoalieCardColumns() {
    using W = FrmRatings;
    std::vector<Shows> v = {{&W::lblName, 25, "NAME"}, {&W::lblInj, 1, "INJ"},      {&W::lblPos, 1, "POS"},
                            {&W::lblTeam, 2, "TEAM"},  {&W::lblSO, 1, "SO"},        {&W::lblAstRate, 1, "AST"},
                            {&W::lblPen, 0, "PEN"},    {&W::lblStats, 1, "STATS"}};
    const std::pair<Cells W::*, const char*> rows[] = {
        {&W::lblGoalRate, "GOAL"}, {&W::lblRebRate, "REB"}, {&W::lblHeldRate, "HELD"}, {&W::lblDLDRate, "DLD"},
        {&W::lblDRDRate, "DRD"},   {&W::lblDLWRate, "DLW"}, {&W::lblDRWRate, "DRW"},   {&W::lblDCRate, "DC"},
        {&W::lblOOPRate, "OOP"}};
    static std::vector<std::string> names;  // the columns' texts live as long as the table
    names.clear();
    names.reserve(54);
    for (const auto& [cells, prefix] : rows)
        for (int k = 0; k <= 5; ++k) {
            names.push_back(prefix + std::to_string(k));
            v.push_back({cells, k, names.back().c_str()});
        }
    return v;
}

TEST_F(RatingsTest, FromTheMainMenuAFileAndATeamShowTheTeamInItsColoursAndClosingDropsTheStore) {
    MakeLeague(path());
    LeagueFile(path("Empty.mdb")).close();
    FrmRatings& w = open();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(app().frmMain().Visible());
    EXPECT_EQ(w.Caption, "Player Ratings");
    EXPECT_EQ(w.Label26.Caption, "Select Data File");
    EXPECT_EQ(w.Label27.Caption, "Choose Team");
    EXPECT_EQ(w.Label1(0).Caption, "TEAM");
    EXPECT_EQ(w.Label1(1).Caption, "Click Player's name to view his ratings");
    EXPECT_EQ(w.lblShift(0).Caption, "SHIFT ");
    EXPECT_EQ(w.lblAst(0).Caption, "AST   ");
    EXPECT_EQ(w.lblBrkRate(0).BackColor, 0xC0C0C0u);
    EXPECT_FALSE(w.txtDataFile.Visible);
    EXPECT_EQ(w.filData.items(), (Strings{"Empty.mdb", "League.mdb"}));
    EXPECT_FALSE(app().isLoaded<FrmAway>());

    chooseFile(w);
    EXPECT_EQ(w.txtDataFile.Text, "League.mdb");
    EXPECT_EQ(w.lstTeams.items(), (Strings{"Bears", "Comets", "Otters"}));

    // Twenty skaters in the table's order; the places after them stay empty.
    chooseTeam(w, "Bears");
    EXPECT_EQ(w.lblTeam(1).Caption, "Bears");
    Strings skaters;
    for (int k = 1; k <= 20; ++k) skaters.push_back("Bears S" + std::to_string(k));
    skaters.resize(24);
    EXPECT_EQ(captions(w.lblName, 1, 24), skaters);
    EXPECT_EQ(captions(w.lblNameG, 1, 3), (Strings{"Bears G1", "Bears G2", ""}));
    EXPECT_EQ(w.Label1(0).BackColor, ui::sys::WindowText);
    EXPECT_EQ(w.Label1(0).ForeColor, 0x0000FFu);
    EXPECT_EQ(w.lblTeam(1).BackColor, ui::sys::ButtonFace);
    EXPECT_EQ(w.lblTeam(1).ForeColor, 0xFFFFFFu);
    // The store's "0"s are blanked, but for the cells that keep them.
    EXPECT_EQ(app().frmAway().lblName(1).Caption, "Bears S1");

    // A file without teams: the window empties, the store stays loaded.
    w.lblName(1).userClick();
    host.expectMsgBox("No Records Found");
    chooseFile(w, "Empty.mdb");
    EXPECT_EQ(host.boxes().back().title, "Error");
    EXPECT_EQ(captions(w.lblName, 0, 25), Strings(26, ""));
    EXPECT_EQ(w.lblTeam(1).Caption, "");
    EXPECT_EQ(w.Label1(0).BackColor, kWhite);
    EXPECT_EQ(w.Label1(0).ForeColor, kButtonText);
    EXPECT_EQ(marked(w), Strings{});
    EXPECT_EQ(app().frmAway().lblTeamName(1).Caption, "Bears");

    EXPECT_TRUE(w.userClose());
    EXPECT_TRUE(app().frmMain().Visible());
    EXPECT_FALSE(app().isLoaded<FrmAway>());

    // Opened and closed again at once: nothing is left behind.
    FrmRatings& again = open();
    EXPECT_EQ(again.lstTeams.ListCount(), 0);
    EXPECT_TRUE(again.userClose());
    EXPECT_TRUE(app().frmMain().Visible());
    EXPECT_FALSE(app().isLoaded<FrmAway>());
}

// Every cell shows its own column; "0" ratings follow the card's rules: seven single
// skater ratings show "0", the others blank; INJ and STATS keep "0"; a goalie's whole save
// grid, DRW included, shows no "0". The first two rows take the team's colours, here
// system colours, as they are.
TEST_F(RatingsTest, TheCardsShowEveryRatingWithTheirZeroRulesInTheTeamsColours) {
    MakeLeague(path());
    Sql(path(), "UPDATE SKATERS SET LP = '0', DEF = '0', BRK = '0', PEN = '0', INJ = '0', STATS = '0', PP3 = '0', "
                "TAKE = '' WHERE NAME = 'Bears S2';"
                "UPDATE GOALIES SET DRW3 = '0', GOAL3 = '0', INJ = '0', AST = '0', STATS = '0' WHERE NAME = 'Bears G2'");
    FrmRatings& w = open();
    chooseFile(w);
    chooseTeam(w, "Bears");

    w.lblName(1).userClick();
    for (const Shows& s : SkaterCardColumns())
        EXPECT_EQ((w.*s.cells)(s.index).Caption, Text("Bears S1", s.column)) << s.column;
    EXPECT_EQ(w.lblShift(0).Caption, "SHIFT ");

    w.lblName(2).userClick();
    const std::map<std::string, std::string> zeros = {{"LP", "0"},   {"DEF", "0"}, {"BRK", "0"},  {"PEN", ""},
                                                      {"INJ", "0"},  {"STATS", "0"}, {"PP3", ""}, {"TAKE", "0"}};
    for (const Shows& s : SkaterCardColumns()) {
        const std::string expected = zeros.count(s.column) ? zeros.at(s.column) : Text("Bears S2", s.column);
        EXPECT_EQ((w.*s.cells)(s.index).Caption, expected) << s.column;
    }
    EXPECT_EQ(w.lblPPShot3(0).Caption, "");
    for (ui::Label* l : {&w.lblName(0), &w.lblInj(0), &w.lblPos(0)}) {
        EXPECT_EQ(l->BackColor, ui::sys::WindowText) << l->Name;
        EXPECT_EQ(l->ForeColor, 0x0000FFu) << l->Name;
    }
    for (ui::Label* l : {&w.lblTeam(0), &w.lblSO(0), &w.lblShift(0), &w.lblShiftRate(0)}) {
        EXPECT_EQ(l->BackColor, ui::sys::ButtonFace) << l->Name;
        EXPECT_EQ(l->ForeColor, 0xFFFFFFu) << l->Name;
    }
    EXPECT_EQ(w.lblFO(0).BackColor, kWhite);
    EXPECT_EQ(w.lblAstRate(0).BackColor, 0xC0C0C0u);

    w.lblNameG(1).userClick();
    for (const Shows& s : GoalieCardColumns())
        EXPECT_EQ((w.*s.cells)(s.index).Caption, Text("Bears G1", s.column)) << s.column;
    w.lblNameG(2).userClick();
    const std::map<std::string, std::string> goalieZeros = {
        {"DRW3", ""}, {"GOAL3", ""}, {"INJ", "0"}, {"AST", "0"}, {"STATS", "0"}};
    for (const Shows& s : GoalieCardColumns()) {
        const std::string expected = goalieZeros.count(s.column) ? goalieZeros.at(s.column) : Text("Bears G2", s.column);
        EXPECT_EQ((w.*s.cells)(s.index).Caption, expected) << s.column;
    }
    // The store keeps the DRW "0", which only the card blanks.
    EXPECT_EQ(app().frmAway().lblDRW3(2).Caption, "0");
    for (ui::Label* l : {&w.lblName(25), &w.lblInj(1), &w.lblPos(1)}) EXPECT_EQ(l->BackColor, ui::sys::WindowText) << l->Name;
    for (ui::Label* l : {&w.lblTeam(2), &w.lblSO(1), &w.lblAst(0), &w.lblAstRate(1)})
        EXPECT_EQ(l->ForeColor, 0xFFFFFFu) << l->Name;
    EXPECT_EQ(w.lblPen(0).BackColor, kWhite);

    // Both cards stay filled; a new team empties them and puts their colours back.
    EXPECT_EQ(w.lblName(0).Caption, "Bears S2");
    chooseTeam(w, "Otters");
    EXPECT_EQ(w.lblName(0).Caption, "");
    EXPECT_EQ(w.lblName(0).BackColor, kWhite);
    EXPECT_EQ(w.lblShift(0).ForeColor, kButtonText);
    EXPECT_EQ(w.lblShift(0).Caption, "SHIFT ");
    EXPECT_EQ(w.lblGoalRate(1).Caption, "");
    EXPECT_EQ(w.lblAst(0).BackColor, kWhite);
    EXPECT_EQ(marked(w), Strings{});
}

// Each list has its own highlight; a click on an empty place or on a card's own name cell
// works as the lists do, and no click of one kind changes the other card.
TEST_F(RatingsTest, EachListKeepsItsHighlightAndTheCardNameCellsActAsTheSkaterList) {
    FrmRatings& w = openWith("Comets");  // 19 skaters, one goalie

    const std::vector<std::string> blank = cards(w);
    w.lblName(5).userClick();
    w.lblName(20).userClick();  // an empty place
    EXPECT_EQ(marked(w), Strings{"lblName20"});
    EXPECT_EQ(w.lblName(0).Caption, "Comets S5");

    w.lblNameG(1).userClick();
    EXPECT_EQ(marked(w), (Strings{"lblName20", "lblNameG1"}));
    EXPECT_EQ(w.lblName(25).Caption, "Comets G1");
    EXPECT_EQ(w.lblName(0).Caption, "Comets S5");
    w.lblName(7).userClick();
    EXPECT_EQ(marked(w), (Strings{"lblName7", "lblNameG1"}));
    EXPECT_EQ(w.lblName(0).Caption, "Comets S7");
    EXPECT_EQ(w.lblName(25).Caption, "Comets G1");
    w.lblNameG(2).userClick();  // empty: marked, the goalie card stays
    EXPECT_EQ(marked(w), (Strings{"lblName7", "lblNameG2"}));
    EXPECT_EQ(w.lblName(25).Caption, "Comets G1");

    // The skater card's name cell fills the same skater again, back in the team's colour.
    w.lblName(0).userClick();
    EXPECT_EQ(marked(w), (Strings{"lblNameG2"}));
    EXPECT_EQ(w.lblName(0).BackColor, 0xFF0000u);  // COL1 "&HFF0000"
    EXPECT_EQ(w.lblName(0).Caption, "Comets S7");

    // The goalie card's name cell belongs to the skater list: it turns grey and stays so,
    // and on a blank skater card the seven single ratings read "0".
    chooseTeam(w, "Comets");
    EXPECT_EQ(cards(w), blank);
    w.lblNameG(1).userClick();
    w.lblName(25).userClick();
    EXPECT_EQ(w.lblName(25).BackColor, kGrey);
    EXPECT_EQ(w.lblName(0).Caption, "");
    for (ui::Label* l : {&w.lblLP(0), &w.lblDefRate(0), &w.lblTakeRate(0), &w.lblHitRate(0), &w.lblBlkRate(0),
                         &w.lblBrkRate(0), &w.lblAstRate(0)})
        EXPECT_EQ(l->Caption, "0") << l->Name;
    EXPECT_EQ(w.lblPenRate(0).Caption, "");
    EXPECT_EQ(w.lblGoalRate(2).Caption, "Comets G1.GOAL2");
}

// A name held by more than one slot shows the highest of them: two skaters of one name in
// the file, and a slot above the team's players that still holds a name (the store is
// written by other windows too). After a bigger team the window shows only the new names.
TEST_F(RatingsTest, ANameHeldBySeveralSlotsShowsTheHighestOfThem) {
    MakeLeague(path());
    Sql(path(), "UPDATE SKATERS SET NAME = 'Twin' WHERE NAME IN ('Otters S3', 'Otters S7');"
                "UPDATE SKATERS SET NAME = 'Twin G' WHERE NAME = 'Bears S4'");
    FrmRatings& w = open();
    chooseFile(w);
    chooseTeam(w, "Otters");
    w.lblName(3).userClick();
    EXPECT_EQ(w.lblFO(0).Caption, "Otters S7.FO");
    EXPECT_EQ(marked(w), Strings{"lblName3"});

    chooseTeam(w, "Bears");
    EXPECT_EQ(captions(w.lblName, 21, 24), Strings(4, ""));
    for (int s = 21; s <= 24; ++s) EXPECT_EQ(app().frmAway().lblName(s).Caption, "") << s;
    app().frmAway().lblName(22).Caption = "Bears S9";
    app().frmAway().lblFO(22).Caption = "left over";
    w.lblName(9).userClick();
    EXPECT_EQ(w.lblFO(0).Caption, "left over");
    EXPECT_EQ(w.lblEShot3(0).Caption, "");  // slot 22 holds nothing else
}

// A colour literal that gives no colour paints the cell's own colour; one without a number
// reads as black. Nothing fails.
TEST_F(RatingsTest, ATeamColourThatIsNoColourPaintsTheRestColour) {
    MakeLeague(path());
    Sql(path(), "UPDATE \"TEAM INFO\" SET COL1 = '&H12345678', COL2 = '99999999999', COL3 = '&HFF00', COL4 = 'blue' "
                "WHERE \"TEAM NAME\" = 'Otters'");
    FrmRatings& w = open();
    chooseFile(w);
    chooseTeam(w, "Otters");
    EXPECT_EQ(w.Label1(0).BackColor, kWhite);
    EXPECT_EQ(w.Label1(0).ForeColor, kButtonText);
    EXPECT_EQ(w.lblTeam(1).BackColor, kWhite);  // "&HFF00" is the 16-bit -256
    EXPECT_EQ(w.lblTeam(1).ForeColor, 0u);
    w.lblName(1).userClick();
    w.lblNameG(1).userClick();
    for (ui::Label* l : {&w.lblName(0), &w.lblPos(1)}) {
        EXPECT_EQ(l->BackColor, kWhite) << l->Name;
        EXPECT_EQ(l->ForeColor, kButtonText) << l->Name;
    }
    for (ui::Label* l : {&w.lblTeam(0), &w.lblAstRate(1)}) {
        EXPECT_EQ(l->BackColor, kWhite) << l->Name;
        EXPECT_EQ(l->ForeColor, 0u) << l->Name;
    }
    EXPECT_EQ(w.lblName(0).Caption, "Otters S1");
}

}  // namespace
