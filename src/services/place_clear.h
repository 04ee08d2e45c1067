#pragma once
// Places a small window where it leaves another window's working controls in sight. It
// tries twelve places: beside that window (right, left, below, above; level with the
// controls named, or with the window when none is), at the screen's corners (the lower ones
// first), then just under or over the controls named. Of those wholly on the screen and
// clear of every control named, it takes the one that covers least of the window, the
// earlier on a tie. Where none is, the window is centred on the screen (whole on it where it
// fits), over the controls named or not. The places are where the host shows the window and
// its controls, which an enlarged window draws larger.
#include <vector>

namespace ui {
class Control;
class Form;
class Host;
}  // namespace ui

// Sets what.Left and what.Top. `clear` are controls of `beside`.
void PlaceClear(ui::Form& what, const ui::Form& beside, const std::vector<const ui::Control*>& clear, ui::Host& host);
