#pragma once
// The game-wide module variables, with the original's names. They outlive the windows and
// come in three parts: the options, the values of one game (GameValues, set again when a
// game starts) and what carries from one game to the next. GameState is all three, so a
// variable still reads by its own name: app.state().AwayPPUnit. A team's share of the
// away/home pairs is reached by side: app.state().side(s).PPUnit. Each group names the code
// that owns it (writes it).
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "app/side.h"

// The game options: the Options menu and the game start set them; no game resets them.
struct GameOptions {
    uint8_t SoundOn = 0;     // 1 = in-game sounds play
    uint8_t InjuriesOn = 0;  // 1 = injuries in play

    bool operator==(const GameOptions&) const = default;
};

// The values of one game, at their starting values. The game screen's load sets them all
// again in one assignment (state.game() = {}); Reset Game does too, but keeps ReportPrinted.
struct GameValues {
    // Special teams (lines and special teams; counted flags: the power-play count).
    // 0 none, 1 or 2 the unit in use.
    int16_t AwayPPUnit = 0, HomePPUnit = 0, AwayPKUnit = 0, HomePKUnit = 0;
    // The current power play / short-handed spell has been counted.
    int16_t AwayPPCounted = 0, HomePPCounted = 0, AwaySHCounted = 0, HomeSHCounted = 0;
    bool anyCounted() const { return AwayPPCounted != 0 || HomePPCounted != 0 || AwaySHCounted != 0 || HomeSHCounted != 0; }
    void clearCounted() { AwayPPCounted = HomePPCounted = AwaySHCounted = HomeSHCounted = 0; }

    // Scoring summary's last line (game log and summaries): 0 open, 1 one assist, 2 closed.
    int16_t SummaryLineState = 2;

    // The forward unit (1..4 lines, 5, 6 PP units, 7, 8 PK units) and defence unit
    // (1..3 pairs, 4, 5 PP, 6, 7 PK) last put on (lines and special teams).
    int16_t AwayForLine = 1, AwayDefPair = 1, HomeForLine = 1, HomeDefPair = 1;
    // 1 = an even-strength line has played since the last change (highlighting, periods,
    // line changes).
    int16_t LineOnIce = 0;

    // Game log and summaries: the stoppage's event time is already taken; the last event
    // ring box written, 0..10.
    int16_t EventTimeTaken = 0;
    int16_t EventRingIndex = 0;

    // Penalties: a minor or major was just called; the next recount counts a new power play.
    int16_t PenaltyPending = 0;

    // End of game: the game report was printed.
    int16_t ReportPrinted = 0;

    bool operator==(const GameValues&) const = default;
};

// Everything else: no game start sets these. They start at 0 or "" when the program starts
// and keep their values from one game to the next, save what the game screen's unload
// clears (the goalies of record, and the misconduct cells with the penalty boxes).
struct CarriedValues {
    // Goals: the team whose open goal line takes assists: 1 away, 2 home, 0 none (a
    // penalty-shot goal takes none).
    int16_t AssistTeam = 0;

    // Game log and summaries: the play just logged, the elapsed time of the current goal
    // or penalty.
    std::string EventText, EventTime;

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

    bool operator==(const CarriedValues&) const = default;
};

// One team's share of the away/home pairs: references into the variables themselves, named
// as they are without "Away" or "Home" (side(Side::Home).PPUnit is HomePPUnit).
template <bool Const>
struct SideStateOf {
    template <class T>
    using Cell = std::conditional_t<Const, const T, T>;

    Cell<int16_t> &PPUnit, &PKUnit, &PPCounted, &SHCounted, &ForLine, &DefPair;
    Cell<std::string> &Misconduct1, &Misconduct2, &Misconduct3;
    Cell<std::string> &TieGoalie, &PrevGoalie, &PulledGoalie;
    Cell<int16_t> &ShooterSO1, &ShooterSO2, &ShooterSO3;

    // The team plays a power-play unit / a penalty-kill unit.
    bool onPowerPlay() const { return PPUnit > 0; }
    bool shortHanded() const { return PKUnit > 0; }
    std::array<Cell<std::string>*, 3> misconducts() const { return {&Misconduct1, &Misconduct2, &Misconduct3}; }
    std::array<Cell<int16_t>*, 3> shooters() const { return {&ShooterSO1, &ShooterSO2, &ShooterSO3}; }
};

struct GameState : GameOptions, GameValues, CarriedValues {
    // The three parts, each as a whole: state.game() = {} starts a game's values afresh.
    GameOptions& options() { return *this; }
    GameValues& game() { return *this; }
    CarriedValues& carried() { return *this; }
    const GameOptions& options() const { return *this; }
    const GameValues& game() const { return *this; }
    const CarriedValues& carried() const { return *this; }

    using SideState = SideStateOf<false>;
    SideState side(Side s) { return sideOf<SideState>(*this, s); }
    SideStateOf<true> side(Side s) const { return sideOf<SideStateOf<true>>(*this, s); }

    bool operator==(const GameState&) const = default;

private:
    // The one place that pairs each away variable with its home twin.
    template <class View, class Self>
    static View sideOf(Self& st, Side s) {
        if (s == Side::Away)
            return {st.AwayPPUnit,      st.AwayPKUnit,      st.AwayPPCounted,    st.AwaySHCounted,
                    st.AwayForLine,     st.AwayDefPair,     st.AwayMisconduct1,  st.AwayMisconduct2,
                    st.AwayMisconduct3, st.AwayTieGoalie,   st.AwayPrevGoalie,   st.AwayPulledGoalie,
                    st.AwayShooterSO1,  st.AwayShooterSO2,  st.AwayShooterSO3};
        return {st.HomePPUnit,      st.HomePKUnit,      st.HomePPCounted,    st.HomeSHCounted,
                st.HomeForLine,     st.HomeDefPair,     st.HomeMisconduct1,  st.HomeMisconduct2,
                st.HomeMisconduct3, st.HomeTieGoalie,   st.HomePrevGoalie,   st.HomePulledGoalie,
                st.HomeShooterSO1,  st.HomeShooterSO2,  st.HomeShooterSO3};
    }
};
