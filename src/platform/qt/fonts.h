#pragma once
// The original's font faces mapped to installed, metric-compatible ones.
#include <QFont>

#include "platform/ui/font.h"

namespace rkqt {

// For widgets: sized in pixels as the points were at 96 dpi, so text fits the layout
// whatever the desktop's dpi setting.
QFont screenFont(const ui::Font& f);
// The same drawn zoom times larger, for a window whose contents are enlarged.
QFont screenFont(const ui::Font& f, double zoom);
// For the printer: sized in points.
QFont printerFont(const ui::Font& f);
// The installed family a face maps to.
QString mappedFamily(const std::string& face);

}  // namespace rkqt
