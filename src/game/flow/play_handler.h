#pragma once
// The shape every play of a game follows. A play is one click on a rating cell, a caption
// label or a play button of the game screen; each logs itself, plays its sound, puts the
// board back at rest, deals the next card, shows what the card says, counts itself in the
// box score and lights what to click next. The plays differ only in the order and the
// choice of those steps, so each is a row of data (a Shape) and the play's own work comes
// in as the steps of a Play. Run() walks the steps of the play's kind (play_handler.cpp):
// one order for the plays that deal without the clock, one for the clock plays.
#include <array>
#include <functional>
#include <string>

#include "app/side.h"

class Program;
class FrmGame;

namespace play {

// Where the play's game-log line comes: before anything else, after the deal, or never.
enum class Log { None, First, AfterDeal };
// When the board goes back to its rest colours.
enum class Clear { None, First, BeforeDeal, AfterCounts };
// What the play deals: nothing, one card, two cards, or one card with a clock flip.
enum class Deal { None, Card, TwoCards, Clock };
// Which strategy lines of instruction line 3 the play tests (table in play_handler.cpp).
// Giveaway: the lines that end in the giving team's forechecking option.
enum class Strategy { None, Full, Pass, Shot, Giveaway };
// When the special-teams percentages are computed again.
enum class Percentages { None, First, AfterLineDraws, AtEnd };

// The play's sound by the acting team: {away, home}; nullptr plays nothing.
using Sound = std::array<const char*, 2>;
constexpr Sound Silent{nullptr, nullptr};
constexpr Sound Same(const char* file) { return {file, file}; }
constexpr Sound OwnCrowd{"crowdA.wav", "crowdH.wav"};
constexpr Sound OtherCrowd{"crowdH.wav", "crowdA.wav"};

// One row of the table of plays.
struct Shape {
    const char* name;  // in capitals, as the game log names the play
    Log log = Log::First;
    Sound sound = Silent;
    bool soundFirst = false;  // a penalty call's whistle, before anything else
    Clear clear = Clear::BeforeDeal;
    Deal deal = Deal::Card;
    bool lineDraws = false;   // both teams' automatic line draws
    bool statsTotal = false;  // the box score's totals after the counts
    bool shotScore = false;   // the per-period figures copied after the counts
    Strategy strategy = Strategy::None;
    Percentages percentages = Percentages::None;
};

// The plays, twins alike. The play's own subsystem fills in its event text, card fields,
// counts and highlights through the steps of its Play.
inline constexpr Shape kPass{.name = "PASS", .log = Log::AfterDeal, .sound = Same("pass.wav"), .deal = Deal::Clock,
                             .lineDraws = true, .strategy = Strategy::Pass, .percentages = Percentages::First};
inline constexpr Shape kIce{.name = "ICE", .log = Log::AfterDeal, .sound = Same("pass.wav"), .deal = Deal::Clock,
                            .lineDraws = true, .percentages = Percentages::AfterLineDraws};
inline constexpr Shape kLoosePuck{.name = "LP", .log = Log::AfterDeal, .sound = Same("pass.wav"), .deal = Deal::Clock,
                                  .lineDraws = true, .strategy = Strategy::Full,
                                  .percentages = Percentages::AfterLineDraws};
inline constexpr Shape kTake{.name = "TAKE", .log = Log::AfterDeal, .sound = OwnCrowd, .deal = Deal::Clock,
                             .lineDraws = true, .statsTotal = true, .strategy = Strategy::Full,
                             .percentages = Percentages::AfterLineDraws};
inline constexpr Shape kDefInterception{.name = "DEF", .log = Log::AfterDeal, .clear = Clear::First,
                                        .deal = Deal::Clock, .statsTotal = true, .strategy = Strategy::Full};
inline constexpr Shape kDefWideShot{.name = "DEF", .log = Log::AfterDeal, .clear = Clear::First, .statsTotal = true};
inline constexpr Shape kDefDumpIn{.name = "DEF", .log = Log::AfterDeal, .clear = Clear::First, .deal = Deal::TwoCards};
inline constexpr Shape kAssistPass{.name = "AST", .sound = Same("pass.wav")};
inline constexpr Shape kAssistCredit{.name = "AST", .statsTotal = true};
inline constexpr Shape kBlock{.name = "BLK", .sound = Same("block.wav"), .statsTotal = true};
inline constexpr Shape kHit{.name = "HIT", .sound = Same("hit.wav"), .statsTotal = true};
inline constexpr Shape kWide{.name = "WIDE", .sound = {"shotA.wav", "shotH.wav"}, .statsTotal = true};
inline constexpr Shape kGiveaway{.name = "GIVE", .sound = OtherCrowd, .statsTotal = true};
inline constexpr Shape kShot{.name = "SHOT", .sound = Same("shot.wav"), .strategy = Strategy::Shot};
inline constexpr Shape kRebound{.name = "REB", .sound = OwnCrowd, .clear = Clear::AfterCounts, .statsTotal = true,
                                .shotScore = true};
inline constexpr Shape kGoal{.name = "GOAL", .sound = Same("siren.wav"), .clear = Clear::AfterCounts,
                             .deal = Deal::TwoCards, .statsTotal = true, .shotScore = true};
inline constexpr Shape kEmptyNetGoal{.name = "GOAL", .sound = Same("siren.wav"), .clear = Clear::AfterCounts,
                                     .statsTotal = true, .shotScore = true};
inline constexpr Shape kHeld{.name = "HELD", .sound = Same("whistle.wav"), .clear = Clear::AfterCounts,
                             .deal = Deal::None, .statsTotal = true, .shotScore = true,
                             .percentages = Percentages::AtEnd};
inline constexpr Shape kOutOfPlay{.name = "OOP", .sound = Same("whistle.wav"), .clear = Clear::AfterCounts,
                                  .deal = Deal::None, .statsTotal = true, .shotScore = true,
                                  .percentages = Percentages::AtEnd};
// DC, DLD, DLW, DRD, DRW: the save drops the puck to a skater; the possession highlight
// comes before the log line (the play's before step) and again after the rest state.
inline constexpr Shape kPuckDrop{.name = "SAVE", .sound = OwnCrowd, .clear = Clear::AfterCounts, .deal = Deal::None,
                                 .lineDraws = true, .statsTotal = true, .shotScore = true};
inline constexpr Shape kPenaltyCheck{.name = "PEN"};
inline constexpr Shape kMinor{.name = "MIN", .sound = Same("whistle.wav"), .soundFirst = true, .clear = Clear::None,
                              .statsTotal = true};
inline constexpr Shape kMajor{.name = "MAJ", .log = Log::AfterDeal, .sound = Same("whistle.wav"), .soundFirst = true,
                              .clear = Clear::None, .statsTotal = true};
inline constexpr Shape kMisconduct{.name = "MIS", .sound = Same("whistle.wav"), .deal = Deal::None,
                                   .statsTotal = true};
inline constexpr Shape kLPTie{.name = "LP TIE", .log = Log::None};
inline constexpr Shape kAstMaj{.name = "AST / MAJ", .log = Log::None, .clear = Clear::None};

// One click: the acting team, the player concerned and the play's own steps, each
// optional. Steps run at their places in the shape.
struct Play {
    Side side = Side::Away;
    std::string player;
    // The log line's text; empty: the acting team's name, ": ", the play's name, " " and
    // the player ("Harbor City: PASS M. Okafor").
    std::string eventText;
    std::function<void()> before;      // the play's work before its log line
    std::function<void()> afterClear;  // right after the rest state: the possession highlight
    std::function<void()> readCard;    // instruction and action lines from the new card
    std::function<void()> count;       // the play's box-score counts
    std::function<void()> highlight;   // what to click next
};

void Run(Program& app, const Shape& shape, const Play& play);

// The pieces of the shape, for plays whose own steps need them.
// Both teams' automatic line draws; with "3 Forwards, 3 Defense" checked a team draws
// again while its next forward line would be line 4.
void DrawLines(Program& app);
// Instruction line 3 red when its strategy line applies to a team's chosen option; the
// defending team is the one without the puck after the play.
void CheckStrategy(FrmGame& game, Side attacking, Strategy kind);
// The test alone: whether one of the kind's strategy lines applies. A play that marks line
// 3 by steps of its own between the rest colour and the test uses it.
bool StrategyApplies(FrmGame& game, Side attacking, Strategy kind);
// Once overtime has reached "15:00" with "Shootout" checked and the score level: the horn,
// the announcement, and NEXT PERIOD pressed, which starts the shootout. A five-minute
// overtime has already ended the game there, so no shootout follows it.
void ShootoutTest(Program& app);
// The play's sound, when sound is on.
void PlaySound(Program& app, const Sound& sound, Side acting);

}  // namespace play
