#pragma once
// Takes the Close command off a window's title bar: the user can no longer close it
// there, only through the window's own buttons or menus.
namespace ui {
class Form;
}

void RemoveCloseMenu(ui::Form& window);
