#pragma once
// Opens a small window where it leaves another window's working controls in sight: beside
// that window where the screen has room, otherwise over as little of it as the screen
// allows; never over the controls named, and always whole on the screen. The places are
// where the host shows the window and its controls, which an enlarged window draws larger.
#include <vector>

namespace ui {
class Control;
class Form;
class Host;
}  // namespace ui

// Sets what.Left and what.Top. `clear` are controls of `beside`. Where no place on the
// screen leaves them clear, the window is centred on the screen.
void PlaceClear(ui::Form& what, const ui::Form& beside, const std::vector<const ui::Control*>& clear, ui::Host& host);
