#pragma once
// Drives a team selection window as the user does: a click on a file, a click on a team.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/team_selection.h"

namespace league_test {

inline int IndexOf(const std::vector<std::string>& items, const std::string& item, int occurrence = 0) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item && occurrence-- == 0) return static_cast<int>(i);
    return -1;
}

inline void ChooseFile(TeamSelection& w, const std::string& name) {
    int i = IndexOf(w.filData.items(), name);
    if (i < 0) {
        ADD_FAILURE() << name << " is not in the file list";
        return;
    }
    w.filData.userSelect(i);
}

inline void ChooseTeam(TeamSelection& w, const std::string& name, int occurrence = 0) {
    int i = IndexOf(w.lstTeams.items(), name, occurrence);
    if (i < 0) {
        ADD_FAILURE() << name << " is not in the team list";
        return;
    }
    w.lstTeams.userSelect(i);
}

}  // namespace league_test
