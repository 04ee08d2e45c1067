#include "app/program.h"

#include "platform/files/files.h"

Program::Program(ui::Host& host) : ui::App(host) {}

Program::~Program() = default;

std::string Program::programFolder() const { return files::ProgramFolder(); }

std::string Program::path(const std::string& relative) const { return files::Join(programFolder(), relative); }
