#pragma once
// What the game writes into its three running texts: the scoring summary (frmScoreSum),
// the penalty summary (frmPenSum) and the game log (frmEventSum). The game screen calls
// these with what its scoreboard shows: the period and clock labels, the team labels and
// the goal counters. Every text only grows during a game; the game start and a reset
// begin it again.
#include <string>
#include <string_view>

#include "game/flow/summary_text.h"

class Program;

// The game screen's modeSummary: logs the play in EventText at the moment the period and
// clock labels show, into the next box of the ring and as a line of the game log.
void LogPlay(Program& app, const std::string& period, const std::string& clock);

// The game screen's modeScorePenTime: EventTime := the period time elapsed at the clock
// label, plus a random 1 to 20 seconds for the moment within the flip.
void TakeEventTime(Program& app, const std::string& clock);
// The elapsed time at a clock label ("20:00" .. "0:00") plus offset seconds, as
// minutes, ":" and two-digit seconds; never past the end of the period.
std::string EventTimeAt(std::string_view clock, int offsetSeconds);

// The opening of both summaries and of the game log at the start of a game. The summaries
// take the names given (the game screen's team labels), the game log those of the roster
// stores.
void WriteGameHeaders(Program& app, const std::string& away, const std::string& home);
// The summaries begun again after a reset: as at the start, but each HTML text opens with
// its title line alone. The game log is left as it is.
void RewriteSummaryHeaders(Program& app, const std::string& away, const std::string& home);

// A period without goals, when its period ("1", "2", "3" or "OT") is left: "None" in the
// scoring summary when the box score has both teams' goals of that period at "0".
void WriteScorelessPeriod(Program& app, const std::string& period);
// The header of the period just begun, by the new period label ("2", "3", or "4" at the end
// of the third), in both summaries; any other label writes nothing.
void WritePeriodHeaders(Program& app, const std::string& newPeriod);
// The game log's header of the period now shown ("2", "3", "OT"; "SO" gets none).
void WriteLogPeriod(Program& app, const std::string& period);

// The final-score block of the game log, the leading team's line first.
void WriteFinalScore(Program& app, const Scoreline& score);

// The running-score line, in both texts of the scoring summary.
void AppendRunningScore(Program& app, const Scoreline& score);
// Closes a goal's assist line left open, as the faceoff does: " (Unassisted)" when no
// assist was credited, ")" after one, each followed by the running score; a closed line
// gets nothing. SummaryLineState ends at 2.
void CloseScoringLine(Program& app, const Scoreline& score);
