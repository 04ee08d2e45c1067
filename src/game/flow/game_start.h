#pragma once
// The start of a game: "Drop the Puck!" on the home lineup sheet, once both lineups have
// passed their checks. The home starters go on the board, the game screen takes the team
// names and the teams' cards, the summaries and the game log get their opening headers,
// each team's first automatic line is drawn, the options take effect, the home anthem
// plays and the game screen is shown. The first faceoff is the user's next step.
#include <string>

class Program;

void DropThePuck(Program& app);

// The anthem file of a home anthem code, matched exactly ("USA", "Can", "gba"); "" for
// any other code, an empty one included.
std::string AnthemFile(const std::string& code);

// Both teams' rating cards at even strength for the players on the board, in the teams'
// colours (the board's modeRatingsEvenA, then modeRatingsEvenH).
void RefreshBoardCards(Program& app);
// Each team's first automatic line draw on its auto-line sheet (modeAutoLineA, then
// modeAutoLineH); the board does not change.
void DrawFirstLines(Program& app);
// The player and goalie card windows closed when they are shown.
void CloseCardWindows(Program& app);
