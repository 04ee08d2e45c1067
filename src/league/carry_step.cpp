#include "league/carry_step.h"

#include "platform/data/database.h"
#include "platform/ui/host.h"
#include "league/rows.h"

bool CarryStep(ui::Form& window, const std::string& what, const std::string& file, const std::function<void()>& step) {
    const std::string failed = "The " + what + " could not be made in \"" + file + "\": ";
    const std::string unchanged = "\r\nNothing was changed in that file.";
    try {
        step();
        return true;
    } catch (const rows::NoRecords&) {
        window.MsgBox("No Records Found", ui::vbOKOnly, "Error");
    } catch (const rows::Refused& e) {
        window.MsgBox(failed + e.what() + unchanged, ui::vbExclamation, "Error");
    } catch (const data::Error& e) {
        window.MsgBox(failed + e.description + unchanged, ui::vbExclamation, "Error");
    }
    return false;
}
