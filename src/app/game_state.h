#pragma once
// The game-wide module variables, with the original's names. They outlive the windows:
// most keep their values from one game to the next.
#include <cstdint>
#include <string>

struct GameState {
    // Game options.
    uint8_t SoundOn = 0;
    uint8_t InjuriesOn = 0;
};
