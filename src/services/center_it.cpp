/*
 * Sets Left and Top so that the item's centre falls on the centre of its window or of the screen.
 */
#include "services/center_it.h"

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"

void CenterIt(ui::Control& what, const ui::Form& frm) {
    // For example, a 1000-wide control in a 5000-wide window gets Left 2000.
    what.Left = (frm.Width() - what.Width) / 2;
    what.Top = (frm.Height() - what.Height) / 2;
}

void CenterIt(ui::Form& what, const ui::ScreenSize& screen) {
    what.Left = (screen.width - what.Width()) / 2;
    what.Top = (screen.height - what.Height()) / 2;
}
