#pragma once
// Centres a control in a window, or a window on the screen. The window's outer size is
// used (border included), so a control sits off by half the border, as it always did.
namespace ui {
class Control;
class Form;
struct ScreenSize;
}  // namespace ui

void CenterIt(ui::Control& what, const ui::Form& frm);
void CenterIt(ui::Form& what, const ui::ScreenSize& screen);
