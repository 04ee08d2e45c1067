#pragma once
// The game-wide module variables, with the original's names. They outlive the windows:
// most keep their values from one game to the next.
#include <cstdint>
#include <string>

struct GameState {
    // Game options.
    uint8_t SoundOn = 0;
    uint8_t InjuriesOn = 0;

    // Special teams: the power-play / penalty-kill unit in use (0 none, 1 or 2) and
    // whether the current spell has been counted.
    int16_t AwayPPUnit = 0, HomePPUnit = 0, AwayPKUnit = 0, HomePKUnit = 0;
    int16_t AwayPPCounted = 0, HomePPCounted = 0, AwaySHCounted = 0, HomeSHCounted = 0;
    // The forward unit and defence unit last put on the ice.
    int16_t AwayForLine = 0, AwayDefPair = 0, HomeForLine = 0, HomeDefPair = 0;
    int16_t LineOnIce = 0;
    // Game log and summaries: the play just logged; the elapsed period time of the
    // current goal or penalty ("12:05"), taken once per stoppage.
    std::string EventText, EventTime;
    int16_t SummaryLineState = 0;  // 0 open, 1 one assist, 2 closed
    int16_t EventTimeTaken = 0;
    int16_t EventRingIndex = 0;
    int16_t PenaltyPending = 0;
    int16_t ReportPrinted = 0;
};
