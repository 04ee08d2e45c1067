#pragma once
// The referee's signal for a penalty by its name: the first letters of the name are
// compared, case and all, with each signal's penalty; the last that matches shows, and a
// name that matches none shows the referee without a signal.
#include <string_view>

class FrmPen;
namespace ui {
class Image;
}

namespace goals {

ui::Image& MinorSignal(FrmPen& pen, std::string_view minor);
ui::Image& MajorSignal(FrmPen& pen, std::string_view major);

}  // namespace goals
