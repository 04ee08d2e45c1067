#pragma once
// Plays a sound of the "sounds" folder without waiting; a new sound cuts off one still
// playing. A missing file plays nothing and reports nothing.
#include <string>

namespace ui {
class App;
}

// path: the full path of a ".wav" file. Blanks at its end are ignored: the horn is asked
// for as "horn.wav ".
void PlayWav(ui::App& app, const std::string& path);
