#pragma once
// "Team Results": one line per saved game of one team, in the order of the file's RESULTS
// rows. The statistics viewer and the standings both fill it; it shows whichever filled
// it last and stays open, beside them, until the user closes it.
#include <string>

#include "app/program.h"
#include "platform/data/database.h"
#include "platform/ui/ui.h"

class FrmResults : public ui::Form {
public:
    explicit FrmResults(Program& app);

    ui::ListBox lstGames{this, "lstGames"};

    // The window whose list this is (the last to fill it), when it asked to be one: the
    // list closes with it.
    const ui::Form* opener = nullptr;
};

// Fills the results window with the games of the team keyed `id` in the open file and
// shows it, captioned "Team Results : " and `team`: a line "OPP --- WONLOSS --- SCORE" for
// every RESULTS row of that key, in table order (a Null column adds nothing to its line;
// a Null key is no team's). A table without rows says "No Records Found" and leaves the
// window as it was; false then. An empty `id` names no team: the list is empty. The list
// belongs to `opener` from then on, when one is given (see CloseTeamResults).
bool ListTeamResults(Program& app, data::Database& db, const std::string& id, const std::string& team,
                     const ui::Form* opener = nullptr);
// Closes the results window when `opener` filled it last: the list of a window that has
// closed would otherwise stay behind it, out of sight under the main menu.
void CloseTeamResults(Program& app, const ui::Form& opener);
