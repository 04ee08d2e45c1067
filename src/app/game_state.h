#pragma once
// The game-wide module variables, with the original's names. They outlive the windows:
// every one starts at 0 or "" when the program starts, and most keep their values from one
// game to the next. Each group names the code that owns it (writes it); the game screen's
// load step and Reset Game set the cells marked "reset" again.
#include <cstdint>
#include <string>

struct GameState {
    // Game options: the Options menu and the game start.
    uint8_t SoundOn = 0;     // 1 = in-game sounds play
    uint8_t InjuriesOn = 0;  // 1 = injuries in play

    // Special teams (lines and special teams; counted flags: the power-play count).
    // reset: 0 none, 1 or 2 the unit in use.
    int16_t AwayPPUnit = 0, HomePPUnit = 0, AwayPKUnit = 0, HomePKUnit = 0;
    // reset: the current power play / short-handed spell has been counted.
    int16_t AwayPPCounted = 0, HomePPCounted = 0, AwaySHCounted = 0, HomeSHCounted = 0;

    // Scoring summary's last line (game log and summaries). reset to 2: 0 open,
    // 1 one assist, 2 closed.
    int16_t SummaryLineState = 0;
    // Goals: the team whose open goal line takes assists: 1 away, 2 home, 0 none (a
    // penalty-shot goal takes none).
    int16_t AssistTeam = 0;

    // The forward unit (1..4 lines, 5, 6 PP units, 7, 8 PK units) and defence unit
    // (1..3 pairs, 4, 5 PP, 6, 7 PK) last put on (lines and special teams). reset to 1.
    int16_t AwayForLine = 0, AwayDefPair = 0, HomeForLine = 0, HomeDefPair = 0;
    // reset: 1 = an even-strength line has played since the last change (highlighting,
    // periods, line changes).
    int16_t LineOnIce = 0;

    // Game log and summaries: the play just logged, the elapsed time of the current goal
    // or penalty.
    std::string EventText, EventTime;
    int16_t EventTimeTaken = 0;  // reset: the stoppage's event time is already taken
    int16_t EventRingIndex = 0;  // reset: last event ring box written, 0..10

    // Penalties: reset: a minor or major was just called; the next recount counts a new
    // power play.
    int16_t PenaltyPending = 0;

    // End of game: reset by the load only: the game report was printed.
    int16_t ReportPrinted = 0;

    // Faceoff: a faceoff waits to be credited by the next pass.
    int16_t FaceoffPending = 0;
    // Faceoff, possession, shots, goals, penalties: a penalty shot / breakaway is under way.
    int16_t PenaltyShot = 0, BreakawayShot = 0;
    // Shots: shot column 0..5 of the shot being resolved.
    int16_t ShotColumn = 0;
    // Deck window's clock flip: 1 when 80 seconds or less remain in the period.
    int16_t LateClock = 0;

    // Penalties: penalty names and the player given a misconduct.
    std::string MajorName, MinorName, MisconductName;
    // Penalties: players serving a misconduct.
    std::string AwayMisconduct1, AwayMisconduct2, AwayMisconduct3;
    std::string HomeMisconduct1, HomeMisconduct2, HomeMisconduct3;

    // Faceoff, goals, end of game: the goalies of record.
    std::string WinningGoalie, LosingGoalie, AwayTieGoalie, HomeTieGoalie;
    // Board and goals: the goalie in net before a change; the goalie taken out for an
    // extra skater.
    std::string AwayPrevGoalie, HomePrevGoalie, AwayPulledGoalie, HomePulledGoalie;

    // Shootout: the chosen shooters' ratings and the attempt counter.
    int16_t AwayShooterSO1 = 0, AwayShooterSO2 = 0, AwayShooterSO3 = 0;
    int16_t HomeShooterSO1 = 0, HomeShooterSO2 = 0, HomeShooterSO3 = 0;
    int16_t ShootoutAttempt = 0;

    // Report files and saving: which report the report writer saves; the game's
    // statistics were saved.
    int16_t ReportKind = 0, StatsSaved = 0;

    bool operator==(const GameState&) const = default;
};
