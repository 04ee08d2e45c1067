#pragma once
// The folders an installed program works in, as mechanism: the folder of the files it only
// reads, which may lie apart from the program folder, and the user's data folder that the
// environment names. Which folders a start chooses, and what it tells the user, is the
// program's own (app/start_folders.h).
#include <string>

namespace files {

// The folder of the files the program only reads: the program folder unless set apart.
const std::string& ShippedFolder();
// "" puts it back to the program folder.
void SetShippedFolder(std::string folder);
// Whether the shipped files lie apart from the program folder, as they do installed.
bool ShippedApart();

// The user's data folder: $XDG_DATA_HOME, or ~/.local/share where that is unset, empty or
// not an absolute path. "" when there is no home folder either.
std::string DataHomeOf(const char* xdgDataHome, const char* home);
// The same from this process's environment (the password file's home where HOME is unset
// or not an absolute path).
std::string DataHome();

}  // namespace files
