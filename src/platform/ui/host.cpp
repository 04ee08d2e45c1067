/*
 * Computes the model's own placement of a form, with no zoom, using its outer and client sizes.
 */
#include "platform/ui/host.h"

#include "platform/ui/form.h"

namespace ui {

ShownPlace DesignPlace(const Form& f) {
    // The side border is half the spare width, e.g. (4800 - 4680) / 2 = 60; the bottom border is
    // taken as equal, so all other spare height lies above the client area.
    const double border = (f.Width() - f.ScaleWidth) / 2;
    return {.left = f.Left,
            .top = f.Top,
            .width = f.Width(),
            .height = f.Height(),
            .clientLeft = f.Left + border,
            .clientTop = f.Top + f.Height() - f.ScaleHeight - border};
}

}  // namespace ui
