#include "shell/shell_open.h"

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
    if (!isWebAddress(file) && !files::FileExists(file)) return false;
    return app.host().shellOpen(file);
}

bool StartDoc(ui::App& app, const std::string& docName) {
    return ShellOpen(app, docName, "Open", "", files::ProgramFolder() + "/", SW_SHOWNORMAL);
}
