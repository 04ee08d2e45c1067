#include "app/program.h"

#include "platform/files/files.h"

Program::Program(ui::Host& host) : ui::App(host, kProgramTitle) { host.setProgramIcon(path("pictures/icon.png")); }

// The windows go first: their destructors may still reach the state and the random source.
Program::~Program() { destroyWindows(); }

std::string Program::programFolder() const { return files::ProgramFolder(); }

std::string Program::path(const std::string& relative) const { return files::Join(files::ShippedFolder(), relative); }
