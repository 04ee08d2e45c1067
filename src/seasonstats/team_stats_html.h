#pragma once
// The statistics viewer's page as one HTML page fragment: the report heading, the team's
// name, its record, the skater table with its TOTALS row and the goalie table. Every value
// is the current text of a cell of the viewer, with the characters HTML treats specially
// written as entities; the markup is the report's own.
#include <string>

class FrmStatsView;

std::string TeamStatsHtml(FrmStatsView& view);
