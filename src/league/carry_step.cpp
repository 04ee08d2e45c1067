/*
 * Wraps a step on a data file so that its failures become message boxes, with each caught error
 * kind given its own text; a false return tells the caller that the step stopped and what it
 * reported.
 */
#include "league/carry_step.h"

#include "platform/data/database.h"
#include "platform/ui/app.h"
#include "platform/ui/host.h"
#include "league/rows.h"
#include "league/tool_looks.h"

void NoRecordsFound(ui::App& app) { app.MsgBox("No Records Found", ui::vbOKOnly, looks::kErrorTitle); }

std::string NothingChanged(const std::string& why) { return why + "\r\nNothing was changed in that file."; }

bool CarryStep(ui::Form& window, const std::string& failed, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const rows::NoRecords&) {
        // An empty table shows only the fixed box, without the step's opening.
        NoRecordsFound(window.app());
    } catch (const rows::FullRefusal& e) {
        window.MsgBox(e.what(), ui::vbExclamation, looks::kErrorTitle);
    } catch (const rows::Refused& e) {
        window.MsgBox(NothingChanged(failed + e.what()), ui::vbExclamation, looks::kErrorTitle);
    } catch (const data::Error& e) {
        window.MsgBox(NothingChanged(failed + e.description), ui::vbExclamation, looks::kErrorTitle);
    }
    return false;
}

bool CarryStep(ui::Form& window, const std::string& what, const std::string& file, const std::function<void()>& step) {
    // The opening ends in a colon and a space, so the refusal or error text follows on the same
    // line.
    return CarryStep(window, "The " + what + " could not be made in \"" + file + "\": ", step);
}
