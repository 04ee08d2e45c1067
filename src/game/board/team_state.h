#pragma once
// One team's share of the game-wide variables the board reads and writes.
#include <array>
#include <cstdint>
#include <string>

#include "app/game_state.h"
#include "app/side.h"

namespace board {

struct TeamState {
    std::string& prevGoalie;    // what stood in net before the latest change there
    std::string& pulledGoalie;  // the goalie taken out for an extra skater
    int16_t& ppUnit;            // above 0: on a power play
    int16_t& pkUnit;            // above 0: short-handed
    std::array<std::string*, 3> misconduct;
};

inline TeamState StateOf(GameState& st, Side s) {
    if (s == Side::Away)
        return {st.AwayPrevGoalie, st.AwayPulledGoalie, st.AwayPPUnit, st.AwayPKUnit,
                {&st.AwayMisconduct1, &st.AwayMisconduct2, &st.AwayMisconduct3}};
    return {st.HomePrevGoalie, st.HomePulledGoalie, st.HomePPUnit, st.HomePKUnit,
            {&st.HomeMisconduct1, &st.HomeMisconduct2, &st.HomeMisconduct3}};
}

}  // namespace board
