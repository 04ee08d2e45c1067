#pragma once
// How the roster tools (trade, release, signing, move) report a step on a data file that
// was not made: "No Records Found" for an empty roster table, otherwise the refusal or the
// file's error, each saying that nothing was changed.
#include <functional>
#include <string>

#include "platform/ui/form.h"

// Runs `step` of `what` ("trade", "release", ...) on the file named `file`; false, after
// `window` said why, when the file was not changed.
bool CarryStep(ui::Form& window, const std::string& what, const std::string& file, const std::function<void()>& step);
