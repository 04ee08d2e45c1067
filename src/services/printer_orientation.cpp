#include "services/printer_orientation.h"

#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/printer.h"

void SetPrinterLandscape(ui::Form& window) {
    ui::Printer& printer = window.app().printer();
    printer.PrintOrientation = DMORIENT_LANDSCAPE;
    SetPrinterLayout(DMDUP_SIMPLEX, printer.PrintOrientation, window);
}

void SetPrinterPortrait(ui::Form& window) {
    ui::Printer& printer = window.app().printer();
    printer.PrintOrientation = DMORIENT_PORTRAIT;
    SetPrinterLayout(DMDUP_SIMPLEX, printer.PrintOrientation, window);
}

void SetPrinterLayout(int32_t duplex, int16_t orientation, ui::Form& window) {
    ui::Printer& printer = window.app().printer();
    // No printer installed: nothing to set.
    if (printer.DeviceName().empty()) return;
    // Only the two known values are passed on; anything else would leave the printer in
    // a state no report asked for.
    if (orientation == DMORIENT_PORTRAIT || orientation == DMORIENT_LANDSCAPE) printer.Orientation = orientation;
    if (duplex >= 1 && duplex <= 3) printer.Duplex = duplex;
}
