#include "seasonstats/frm_sort_goalies.h"

FrmSortGoalies::FrmSortGoalies(Program& a)
    : SortGrid(a, {.caption = "Sortable Goalie Statistics",
                   .prompt = "Click On Data File To View Goalie Stats:",
                   .gridCaption = "GOALIES",
                   .query = data::GridQuery::GoalieStats,
                   .promptAt = {120, 120, 3375, 255},  // wide enough for its prompt in every font
                   .fileAt = {120, 360, 3255, 2040},
                   .newAt = {3600, 1080, 1575, 495},
                   .countAt = {3480, 2130, 1935, 255},
                   .statusAt = {8520, 2160, 3735, 255},
                   .gridAt = {120, 2400, 12135 + kTeamColumnWiden, 7575},
                   .columns = {{"       TEAM", "TEAM", kTeamColumnWidth},
                               {"         PLAYER", "PLAYER", 1995},
                               {"GAMES", "GAMES", 705},
                               {"  GA", "GA", 600},
                               {" SOG", "SOG", 600},
                               {"SVS", "SVS", 495},
                               {" SV%", "SV%", 600},
                               {" GAA", "GAA", 600},
                               {" PEN", "PEN", 600},
                               {" PIM", "PIM", 600},
                               {" AST", "AST", 600},
                               {"  EN", "EN", 600},
                               {"WINS", "WINS", 600},
                               {"LOSSES", "LOSSES", 855},
                               {"TIES", "TIES", 600}}}) {}
