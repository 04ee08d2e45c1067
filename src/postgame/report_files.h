#pragma once
// The report files: every report the program saves goes through the one report writer,
// frmSaveLogs. A save command prepares its text in a box of its own window, names its
// kind and a default file name, and shows the writer; the writer reads the text only when
// the user presses "Save".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Program;

// The eight kinds; the value is the one GameState::ReportKind holds.
enum class Report : int16_t {
    ScoringText = 0,
    PenaltyText = 1,
    GameLogText = 2,
    BoxScoreHtml = 3,
    PenaltyHtml = 4,
    ScoringHtml = 5,
    StandingsHtml = 6,
    TeamStatsHtml = 7,
};

// What the writer does with a kind: the folder under the program folder, the extension,
// the first words of its confirmation, and where its text stands.
struct ReportInfo {
    const char* folder;
    const char* extension;
    const char* confirmation;
    std::string (*text)(Program& app);
};
// The kind ReportKind names, or nothing when it names none of the eight.
std::optional<ReportInfo> FindReport(int16_t kind);

// What every save command does last: ReportKind := kind, the writer's name box := the
// default name (which loads the writer), the writer shown beside the other windows.
// The league tools' reports (the standings, the team statistics) hand their text over
// with the request: the writer keeps it, so "Save" writes the report as it was prepared
// even after the tool that prepared it has closed.
void OpenReportWriter(Program& app, Report kind, const std::string& defaultName,
                      const std::optional<std::string>& text = std::nullopt);

// The default name of a game's reports: the game screen's away name, "_", the home name,
// "-" and the report's word ("Score", "Pen", "Summary", "Stats"), made fit for a file name.
std::string GameReportName(Program& app, std::string_view word);

// The characters a report's file name cannot hold here or on the computers the reports are
// copied to: both folder separators, the ones file systems reserve, and control characters.
bool IsBadFileNameChar(char c);
// A name with every such character turned into "_".
std::string CleanFileName(std::string_view name);
