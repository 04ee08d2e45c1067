#pragma once
// The orientation a report needs, set before it prints. It belongs to the program's own
// printer and applies to the jobs it starts from then on: the printer's settings outside
// the program are never touched. Printing is always one-sided.
#include <cstdint>

namespace ui {
class Form;
}

constexpr int16_t DMORIENT_PORTRAIT = 1;
constexpr int16_t DMORIENT_LANDSCAPE = 2;
constexpr int32_t DMDUP_SIMPLEX = 1;

// window: the window about to be printed (its program's printer is the one set). Each
// records its request in the printer's PrintOrientation first, printer or none.
void SetPrinterLandscape(ui::Form& window);
void SetPrinterPortrait(ui::Form& window);
void SetPrinterLayout(int32_t duplex, int16_t orientation, ui::Form& window);
