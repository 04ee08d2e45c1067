/*
 * Hands a web address or an existing file to the host's shell open. Any verb but "Open" and any
 * parameters are refused at once, with no message. When the host cannot open the target, a message
 * box names it. StartDoc is ShellOpen with fixed arguments.
 */
#include "services/shell_open.h"

#include "platform/files/files.h"
#include "platform/runtime/basic.h"
#include "platform/ui/app.h"

namespace {

bool isWebAddress(const std::string& s) {
    std::string low = rt::LCase(s);
    for (const char* scheme : {"http://", "https://"})
        if (low.rfind(scheme, 0) == 0 && low.size() > std::char_traits<char>::length(scheme)) return true;
    return false;
}

}  // namespace

bool ShellOpen(ui::App& app, const std::string& file, const std::string& verb, const std::string& parameters,
               const std::string& directory, int showMode) {
    if (!rt::EqualsNoCase(verb, "Open") || !parameters.empty()) return false;
    const bool web = isWebAddress(file);
    // A web address skips the file check and always goes on to the host.
    const bool exists = web || files::FileExists(file);
    if (exists && app.host().shellOpen(file)) return true;
    // Say what could not be opened, naming it, so the user can open it by hand.
    std::string why = !exists ? "This document could not be found:"
                      : web   ? "No web browser could be started for this address:"
                              : "No program on this computer could open this document:";
    // The message depends on the case: a file that is not there, an address the host would not
    // open, or an existing file it would not open.
    app.MsgBox(why + "\r\n\r\n" + file + "\r\n\r\nOpen it by hand, or install a program that opens it.",
               ui::vbExclamation);
    return false;
}

bool StartDoc(ui::App& app, const std::string& docName) {
    return ShellOpen(app, docName, "Open", "", files::ProgramFolder() + "/", SW_SHOWNORMAL);
}
