#pragma once
// The pictures of the start-up windows, the main menu, the About box and the credits,
// files of the program folder's "pictures" folder.
#include <string>
#include <vector>

// Paths relative to the program folder ("pictures/splash.png").
const std::vector<std::string>& ShellPictures();
// Those of the shell's pictures that are missing or are no readable PNG picture.
std::vector<std::string> MissingPictures(const std::string& programFolder);
