#pragma once
// How the league tools report a step on a data file that was not made: "No Records Found"
// for an empty table, otherwise the refusal or the file's error, each saying that nothing
// was changed.
#include <functional>
#include <stdexcept>
#include <string>

#include "league/rows.h"
#include "platform/ui/form.h"

// The box for a table that holds no row at all, titled "Error".
void NoRecordsFound(ui::App& app);
// `why` and the line that says the file was left as it was.
std::string NothingChanged(const std::string& why);

// Runs `step`; false, after `window` said why, when the file was not changed: "No Records
// Found" for rows::NoRecords, a rows::FullRefusal as it stands, and a rows::Refused or a
// data::Error after `failed`, the report's opening ("The team could not be renamed in
// \"League.mdb\": ").
bool CarryStep(ui::Form& window, const std::string& failed, const std::function<void()>& step);
// The same for the step `what` ("trade", "release", ...) on the file named `file`: "The
// trade could not be made in \"League.mdb\": ...".
bool CarryStep(ui::Form& window, const std::string& what, const std::string& file, const std::function<void()>& step);
