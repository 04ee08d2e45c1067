// The shape every play follows: the order of its steps for each kind of play, the sounds
// by team, and the strategy check of instruction line 3.
#include <gtest/gtest.h>

#include "game/flow/board_colors.h"
#include "periods_fixture.h"

namespace {

using game_test::PeriodsTest;

// Runs a single play through play::Run with every hook and both deal buttons wrapped by a
// recorder, so each test can compare a play's whole sequence of steps and side effects as one
// space-joined string.
class PlayShapeTest : public PeriodsTest {
protected:
    // Runs the play and lists what happened, in order: the play's own steps by name, each
    // deal ("card", "clock"), and, as they first show, the log line, the sound, the
    // totals on the scoreboard and the rest state of the board.
    std::vector<std::string> order(const play::Shape& shape, Side side = Side::Away) {
        FrmGame& g = game();
        FrmFAC& fac = app().frmFAC();
        std::vector<std::string> steps;
        // Counts taken before the play, so only log lines and sounds added during this play are
        // reported; several log lines written between two steps still show as a single "log".
        size_t logged = log().size(), sounds = host.sounds().size();
        bool cleared = false, totalled = false;
        // Sentinels: the first face-off cell starts at ClickNextColor and the penalty-minutes
        // total holds a marker, so the board going to RestColor and any rewrite of the totals can
        // be noticed; each is reported at most once.
        g.lblFOAway(1).BackColor = ClickNextColor;
        g.lblPIMA(1).Caption = "not totalled";
        // Side effects are checked before the step's own name is pushed, so an effect appears just
        // ahead of the first step that sees it; a log line written after the clock deal but before
        // the readCard hook reads "clock log readCard" only if it came before the deal, else
        // "clock readCard log".
        auto mark = [&](const std::string& name) {
            if (log().size() != logged) steps.push_back("log"), logged = log().size();
            if (host.sounds().size() != sounds) steps.push_back("sound"), sounds = host.sounds().size();
            if (!totalled && g.lblPIMA(1).Caption != "not totalled") steps.push_back("totals"), totalled = true;
            if (!cleared && g.lblFOAway(1).BackColor == RestColor) steps.push_back("clear"), cleared = true;
            steps.push_back(name);
        };
        // The original handlers are kept so each wrapper can record its name and then still deal
        // the card or run the clock.
        auto card = fac.cmdFlip2.Click, clock = fac.cmdFlip.Click;
        fac.cmdFlip2.Click = [&mark, card] { mark("card"), card(); };
        fac.cmdFlip.Click = [&mark, clock] { mark("clock"), clock(); };

        play::Play p;
        p.side = side;
        p.player = "K. Sato";
        p.before = [&] { mark("before"); };
        p.afterClear = [&] { mark("afterClear"); };
        p.readCard = [&] { mark("readCard"); };
        p.count = [&] { mark("count"); };
        p.highlight = [&] { mark("highlight"); };
        play::Run(app(), shape, p);
        // A closing mark flushes effects that come after the last hook, such as the totals of a
        // hit after "count"; its own "end" entry is then dropped.
        mark("end");
        steps.pop_back();
        // The real handlers go back so later plays in the same test don't record into this
        // finished list.
        fac.cmdFlip2.Click = card;
        fac.cmdFlip.Click = clock;
        return steps;
    }
};

// An empty list gives "", and each later element gets one leading space.
std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += (s.empty() ? "" : " ") + x;
    return s;
}

TEST_F(PlayShapeTest, EachKindOfPlayKeepsItsOrderOfSteps) {
    // Sound is on so the "sound" entry can appear; plays that make none, such as the penalty
    // check, the loose-puck tie and AST / MAJ, have no "sound" in their row.
    app().state().SoundOn = 1;
    startGame();
    struct Case {
        const char* what;
        const play::Shape& shape;
        const char* steps;
    };
    // "card card" means two deals (a goal, a forced dump-in); "clock" marks plays that run the
    // clock, and in those rows "log" comes after "readCard", while the other plays log before any
    // deal.
    const Case cases[] = {
        {"a hit", play::kHit, "before log sound clear afterClear card readCard count totals highlight"},
        {"a shot", play::kShot, "before log sound clear afterClear card readCard count highlight"},
        {"a goal", play::kGoal, "before log sound count totals clear afterClear card card readCard highlight"},
        {"a held puck", play::kHeld, "before log sound count totals clear afterClear readCard highlight"},
        {"a save to a skater", play::kPuckDrop, "before log sound count totals clear afterClear readCard highlight"},
        {"a minor", play::kMinor, "sound before log card readCard count totals highlight"},
        {"a major", play::kMajor, "sound before card readCard log count totals highlight"},
        {"a misconduct", play::kMisconduct, "before log sound clear afterClear readCard count totals highlight"},
        {"a penalty check", play::kPenaltyCheck, "before log clear afterClear card readCard count highlight"},
        {"the loose-puck tie", play::kLPTie, "before clear afterClear card readCard count highlight"},
        {"AST / MAJ", play::kAstMaj, "before card readCard count highlight"},
        {"a forced dump-in", play::kDefDumpIn, "clear before afterClear card card readCard log count highlight"},
        {"a takeaway", play::kTake, "before sound clear afterClear clock readCard log count totals highlight"},
        {"an interception", play::kDefInterception, "clear before afterClear clock readCard log count totals highlight"},
        {"a pass", play::kPass, "before sound clear afterClear clock readCard log count highlight"},
    };
    // Every case acts for the away team, the default side of order().
    for (const Case& c : cases) EXPECT_EQ(Join(order(c.shape)), c.steps) << c.what;
}

TEST_F(PlayShapeTest, APlayLoggedFirstCarriesTheClockOfThePlayAClockPlayTheClockAfterIt) {
    FrmGame& g = startGame();
    // A hit is logged before any deal, so it carries the board's 20:00; the take is logged after
    // its clock deal moved the board to 19:40, and that same time shows on lblTime(0).
    order(play::kHit, Side::Home);
    EXPECT_TRUE(log().ends_with("P-1 20:00 Northfield: HIT K. Sato\r\n"));
    order(play::kTake);
    EXPECT_TRUE(log().ends_with("P-1 19:40 Harbor City: TAKE K. Sato\r\n"));
    EXPECT_EQ(app().state().EventText, "Harbor City: TAKE K. Sato");
    EXPECT_EQ(g.lblTime(0).Caption, "19:40");

    // A play's own event text replaces the usual one.
    play::Play p;
    // Setting eventText replaces the usual "team: KIND player" text in the log line.
    p.eventText = "Harbor City: SHOT3 M. Okafor";
    play::Run(app(), play::kShot, p);
    EXPECT_TRUE(log().ends_with("P-1 19:40 Harbor City: SHOT3 M. Okafor\r\n"));
}

TEST_F(PlayShapeTest, SoundsFollowTheActingTeamAndOnlyWithSoundOn) {
    startGame();
    struct Case {
        const play::Shape& shape;
        Side side;
        const char* file;  // nullptr: none
    };
    const Case cases[] = {
        {play::kPass, Side::Home, "pass.wav"},       {play::kTake, Side::Away, "crowdA.wav"},
        {play::kTake, Side::Home, "crowdH.wav"},     {play::kGiveaway, Side::Away, "crowdH.wav"},
        {play::kRebound, Side::Home, "crowdH.wav"},  {play::kWide, Side::Home, "shotH.wav"},
        {play::kGoal, Side::Away, "siren.wav"},      {play::kHeld, Side::Away, "whistle.wav"},
        {play::kAssistCredit, Side::Away, nullptr},  {play::kPenaltyCheck, Side::Home, nullptr},
        {play::kLPTie, Side::Away, nullptr},
    };
    // Each table runs twice: with SoundOn 0 no case may play anything, and with 1 the listed file
    // must be the only sound.
    for (int on : {0, 1}) {
        app().state().SoundOn = static_cast<uint8_t>(on);
        for (const Case& c : cases) {
            // Records are cleared so each case sees just its own sound.
            host.clearRecords();
            play::Play p;
            p.side = c.side;
            p.player = "X";
            play::Run(app(), c.shape, p);
            std::vector<std::string> expected;
            // The expected path is the program folder, then "/sounds/", then the file; the table
            // shows a giveaway by the away team and a rebound by the home team both playing
            // crowdH.wav.
            if (on && c.file) expected.push_back(folder() + "/sounds/" + c.file);
            EXPECT_EQ(host.sounds(), expected) << c.shape.name << " " << static_cast<int>(c.side) << " on " << on;
        }
    }
}

TEST_F(PlayShapeTest, LineThreeTurnsRedWhenItsStrategyLineMeetsATeamsOption) {
    FrmGame& g = startGame();
    // The picks index the option array below in order, so FC2 sets optFC2.
    enum Pick { FC0, FC1, FC2, FC3 };
    auto forecheckers = [&](Side s, Pick p) {
        FrmGame::SideCells t = g.side(s);
        ui::OptionButton* o[] = {&t.optFC0, &t.optFC1, &t.optFC2, &t.optFC3};
        o[p]->Value = true;
    };
    struct Case {
        const char* line3;
        const char* line2;
        Pick defenders, attackers;  // forecheckers of the home and the away team
        const char* physical;       // the defenders' physical play: "Low", "Med", "High"
        bool extraSkater;           // the defending team plays with an extra skater
        play::Strategy kind;
        bool red;
    };
    using play::Strategy;
    const Case cases[] = {
        {"DEF FC=0 or 1: defender acts", "", FC1, FC2, "Med", false, Strategy::Full, true},
        {"DEF FC=0 or 1: defender acts", "", FC0, FC2, "Med", false, Strategy::Full, true},
        {"DEF FC=0 or 1: defender acts", "", FC2, FC0, "Med", false, Strategy::Full, false},
        {"DEF FC=0 -1", "", FC1, FC2, "Med", false, Strategy::Full, false},
        {"DEF FC=3 +2", "", FC3, FC2, "Med", false, Strategy::Pass, true},
        {"DEF PHY=LOW", "", FC2, FC2, "Low", false, Strategy::Full, true},
        {"DEF PHY=HIGH", "", FC2, FC2, "Low", false, Strategy::Full, false},
        {"DEF PHY=HIGH", "", FC2, FC2, "High", false, Strategy::Shot, false},
        {"DEF FC=1", "", FC1, FC2, "Med", false, Strategy::Shot, true},
        {"FC OFF=1 +1", "", FC2, FC1, "Med", false, Strategy::Full, true},
        {"FC OFF=1 +1", "", FC1, FC2, "Med", false, Strategy::Full, false},
        {"FC OFF=0 or 1", "", FC2, FC0, "Med", false, Strategy::Full, true},
        {"FC OFF=3", "", FC2, FC3, "Med", false, Strategy::Shot, false},
        {"def fc=0", "", FC0, FC2, "Med", false, Strategy::Full, false},
        {"DEF FC=0", "Forced Dump In if LW", FC2, FC2, "Med", true, Strategy::Pass, true},
        {"DEF FC=0", "Forced Dump In if LW", FC2, FC2, "Med", true, Strategy::Full, false},
        {"DEF FC=0", "Forced Dump In if LW", FC2, FC2, "Med", false, Strategy::Pass, false},
        {"DEF FC=3", "Takeaway if LD", FC2, FC2, "Med", true, Strategy::Pass, true},
        {"DEF FC=0", "Takeaway if LD", FC2, FC2, "Med", true, Strategy::Pass, false},
        {"DEF FC=0", "Wide shot if DEF C", FC2, FC2, "Med", true, Strategy::Shot, true},
        {"DEF FC=0", "Blocked if RD", FC2, FC2, "Med", true, Strategy::Shot, true},
        {"DEF FC=0", "Blocked if RD", FC2, FC2, "Med", true, Strategy::Pass, false},
    };
    // The away team acts in every case, so the home team's forecheckers, physical play and
    // extra-skater frame are the defenders' options.
    for (const Case& c : cases) {
        forecheckers(Side::Home, c.defenders);
        forecheckers(Side::Away, c.attackers);
        (std::string(c.physical) == "Low" ? g.optLowH : std::string(c.physical) == "High" ? g.optHighH : g.optMedH).Value = true;
        g.fraExtraSkaterH.Visible = c.extraSkater;
        g.lblCom(2).Caption = c.line2;
        g.lblCom(3).Caption = c.line3;
        // The line starts in the colour opposite to the expected one, so a check that leaves the
        // colour untouched fails the case.
        g.lblCom(3).BackColor = c.red ? RestColor : AlertColor;
        // Matches shown by the table: "DEF FC=0 or 1" turns red for home FC0 or FC1 but not FC2;
        // "DEF FC=0 -1" stays at rest with FC1; lower-case "def fc=0" stays at rest with FC0; a
        // line-2 condition such as "Forced Dump In if LW" needs both the extra skater and the
        // matching strategy kind.
        play::CheckStrategy(g, Side::Away, c.kind);
        EXPECT_EQ(g.lblCom(3).BackColor, c.red ? AlertColor : RestColor) << c.line3 << " / " << c.line2;
    }

    // A play without a strategy check leaves the line's colour alone; a home play makes
    // the away team the defenders.
    g.lblCom(3).BackColor = AlertColor;
    // Strategy::None leaves AlertColor in place.
    play::CheckStrategy(g, Side::Away, play::Strategy::None);
    EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);
    g.fraExtraSkaterH.Visible = false;
    g.lblCom(3).Caption = "DEF FC=3";
    forecheckers(Side::Away, FC3);
    forecheckers(Side::Home, FC2);
    // With the home team acting, the away team's FC3 meets "DEF FC=3"; the same line checked for
    // an away play looks at the home FC2 and goes back to rest.
    play::CheckStrategy(g, Side::Home, play::Strategy::Full);
    EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);
    play::CheckStrategy(g, Side::Away, play::Strategy::Full);
    EXPECT_EQ(g.lblCom(3).BackColor, RestColor);
}

}  // namespace
