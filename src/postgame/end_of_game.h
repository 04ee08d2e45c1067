#pragma once
// What the end of a game shares between the game flow, the end-of-game window, the box
// score's own commands and the save windows.
#include <string>

class Program;

// The end-of-game window gets its caption (its load works out the stars and the goalies
// of record), then the three-stars window is shown.
void ShowEndOfGameWindows(Program& app, const std::string& gameOverCaption);

// The game-played marks: "1" for every skater and goalie row with ice time, away skaters,
// home skaters, away goalies, home goalies in turn; a mark once "1" stays.
void SetGamePlayedMarks(Program& app);

// Opens the save window of the next team to save: the away team's, or the home team's
// when the away team's statistics were saved already.
void OpenSaveChain(Program& app, const std::string& awayName, bool awaySaved);

// Drops the game's stores in the order "Main Menu" does; without the game log and the box
// score for the box score's own "Exit", which unloads the box score itself.
void DropGameStores(Program& app, bool logAndBoxScore);

// The box score's hidden "Save Stats" and "Exit", the twins of the end-of-game window's
// "Save Game Statistics" and "Main Menu".
void BoxScoreSaveStats(Program& app);
void BoxScoreExit(Program& app);
