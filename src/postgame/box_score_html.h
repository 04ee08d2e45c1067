#pragma once
// The box score as one HTML page fragment: the report heading, the matchup, the stars
// once they are chosen, the goals and shots by period, and per team (away first) a skater
// table and a goalie table. Every value is the current text of a box-score cell, with the
// characters HTML treats specially written as entities; the markup is the report's own.
#include <string>

class FrmStats;
class Program;

std::string BoxScoreHtml(FrmStats& box);

// The box score's "Save Stats to HTML": the page into the box score's report buffer, then
// the report writer with the default name away_home-Stats.
void SaveBoxScoreHtml(Program& app);
