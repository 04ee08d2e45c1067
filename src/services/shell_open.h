#pragma once
// Opening a document or a web address with the desktop.
#include <string>

namespace ui {
class App;
}

constexpr int SW_SHOWNORMAL = 1;

// Opens file (a web address or a document's path) with the desktop. Only the verb "Open"
// is offered and no parameters are passed on, so no caller can make it run a command;
// anything but an http(s) address or an existing file is refused. True when the desktop
// took it; otherwise a message box names what could not be opened.
bool ShellOpen(ui::App& app, const std::string& file, const std::string& verb = "Open",
               const std::string& parameters = "", const std::string& directory = "",
               int showMode = SW_SHOWNORMAL);

// Opens a document (a full path) from the program folder; true when the desktop took it.
// Callers ignore the result.
bool StartDoc(ui::App& app, const std::string& docName);
