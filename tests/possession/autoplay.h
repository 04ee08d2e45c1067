#pragma once
// Plays a game as a user would, from the drop of the puck to the end of the game: at each
// step it clicks one of the controls the board has lit for the next click (the choice
// from a seeded random source): a label beside a lit rating cell, a result on the goalie's
// card, a lit WIDE label, an AST credit, "LP TIE" on a tied loose puck, "AST / MAJ" when
// the card asks for it; after a penalty check a call or the faceoff; FO after a stoppage,
// NEXT PERIOD when a period is over, End Game once overtime offers it. When the shootout
// window opens it chooses the goalies, picks the shooters, shoots and records each result
// as the read-out says, then "Finished". A shot's read-out that falls in no lit row of the
// goalie's card is a fault: the driver stops there instead of guessing. Message boxes are
// answered as a user answers them; the test sets that up on its host (Announcements).
// Habits add what a user does besides: the lines changed, the goalie pulled late, the injury
// chart read and closed.
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/ui/ui.h"

class FrmShootout;

namespace autoplay {

// What the user does beyond the lit plays; none by default, so a seed plays the same game.
struct Habits {
    // The change-lines picture clicked when it shows (mostly), "Auto Line" now and then.
    bool changeLines = false;
    // A team behind late in the third period pulls its goalie for an extra skater.
    bool pullGoalie = false;
    // Now and then a team starts the third period with its other goalie in net.
    bool changeGoalie = false;
    // The injury chart, when it opens, is read and closed (its next opening deals a card).
    bool closeInjuryChart = false;
};

class Driver {
public:
    Driver(Program& app, uint64_t seed, Habits habits = {})
        : app_(app), random_(seed), habits_(habits), habitRandom_(seed * 7919 + 1) {}

    // One step; false when nothing is left to do (the game is over). `done` names it.
    bool step(std::string& done);

    // The clickable choices now, by name ("lblPassAway(3)"), for a failure's message.
    std::vector<std::string> choices();

    // Why the last step could not be played as the rules say ("" when it could): step()
    // then returns false without clicking.
    const std::string& fault() const { return fault_; }
    // How often each kind of choice was clicked ("lblPass", "lblGoal", "FO" ...).
    const std::map<std::string, long>& kinds() const { return kinds_; }
    static std::string Kind(const std::string& name);

private:
    struct Choice {
        ui::Control* control;
        std::string name;
    };
    std::vector<Choice> collect();
    std::vector<Choice> collectShootout(FrmShootout& so);
    bool shootoutStep(FrmShootout& so, std::string& done);
    void click(const Choice& c, std::string& done);
    bool habitStep(std::string& done);
    bool pullGoalie(Side s, std::string& done);

    Program& app_;
    std::mt19937_64 random_;
    // The calls made since the last penalty check: one stoppage calls each at most once.
    std::set<std::string> called_;
    int overtimes_ = 0;
    std::string fault_;
    std::map<std::string, long> kinds_;
    Habits habits_;
    // The habits draw from a source of their own: the plays' choices stay the seed's.
    std::mt19937_64 habitRandom_;
    std::string linesChangedAt_;  // the clock of the last line change, one a clock reading
    std::array<bool, 2> pulled_{}, relieved_{};
};

// After the game, as a user saves it: the stars closed, "Save Game Statistics" on the
// game-over window. Then each team's save window, away first: the file chosen, the team
// confirmed, "Save Stats". Each gives "" or what stood in the way.
std::string StartSave(Program& app);
std::string SaveTeam(Program& app, Side side, const std::string& file);

}  // namespace autoplay
