#include "services/play_wav.h"

#include "platform/files/files.h"
#include "platform/ui/app.h"

void PlayWav(ui::App& app, const std::string& path) {
    std::string file = path;
    while (!file.empty() && file.back() == ' ') file.pop_back();
    // No default sound stands in for a missing file: silence.
    if (file.empty() || !files::FileExists(file)) return;
    app.host().playSound(file);
}
