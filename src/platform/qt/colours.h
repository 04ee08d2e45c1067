#pragma once
// The model's colour numbers as real colours: &H00BBGGRR, and &H800000nn resolved to the
// desktop palette.
#include <QColor>

#include "platform/ui/color.h"

namespace rkqt {

QColor toQColor(ui::Color c);

}  // namespace rkqt
