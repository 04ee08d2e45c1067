/*
 * Only sets the window's flag; nothing else about the window is changed.
 */
#include "services/remove_close_menu.h"

#include "platform/ui/form.h"

void RemoveCloseMenu(ui::Form& window) { window.CloseCommandRemoved = true; }
