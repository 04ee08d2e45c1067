#pragma once
// Plays a game as a user would: at each step it presses FO after a stoppage, NEXT PERIOD
// when a period is over, or clicks one of the play labels whose cells the board has lit
// (the choice from a seeded random source). Only labels whose plays are connected are
// clicked, so the driver grows with the plays. Message boxes are answered as a user
// answers them (OK); the test sets that up on its host.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/ui/ui.h"

namespace autoplay {

class Driver {
public:
    Driver(Program& app, uint64_t seed) : app_(app), random_(seed) {}

    // One step; false when nothing is left to do (the game is over). `done` names it.
    bool step(std::string& done);

    // The clickable choices now, by name ("lblPassAway(3)"), for a failure's message.
    std::vector<std::string> choices();

private:
    struct Choice {
        ui::Array<ui::Label>* labels;
        int position;
        std::string name;
    };
    std::vector<Choice> collect();

    Program& app_;
    std::mt19937_64 random_;
};

}  // namespace autoplay
