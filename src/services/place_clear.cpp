#include "services/place_clear.h"

#include <algorithm>
#include <limits>

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"

namespace {

struct Box {
    double left, top, right, bottom;
};

double Overlap(const Box& a, const Box& b) {
    const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// A control's place on the screen, where the window shows it.
Box OnScreen(const ui::ShownPlace& f, const ui::Control& c) {
    double left = 0, top = 0;
    for (const ui::Control* p = &c; p; p = p->Container) {
        left += p->Left;
        top += p->Top;
    }
    left = f.clientLeft + left * f.zoom;
    top = f.clientTop + top * f.zoom;
    return {left, top, left + c.Width * f.zoom, top + c.Height * f.zoom};
}

}  // namespace

void PlaceClear(ui::Form& what, const ui::Form& beside, const std::vector<const ui::Control*>& clear, ui::Host& host) {
    const ui::ScreenSize screen = host.screen();
    // Where the user sees the window: enlarged, it and its controls are larger than designed.
    const ui::ShownPlace shown = host.shownPlace(beside);
    const double w = what.Width(), h = what.Height();
    const Box window{shown.left, shown.top, shown.left + shown.width, shown.top + shown.height};
    std::vector<Box> keep;
    Box band = window;  // what the user works at: level with it beside the window
    for (const ui::Control* c : clear) {
        const Box b = OnScreen(shown, *c);
        band = keep.empty() ? b
                            : Box{std::min(band.left, b.left), std::min(band.top, b.top), std::max(band.right, b.right),
                                  std::max(band.bottom, b.bottom)};
        keep.push_back(b);
    }
    const double x = std::clamp(band.left, 0.0, std::max(0.0, screen.width - w));
    const double y = std::clamp(band.top, 0.0, std::max(0.0, screen.height - h));
    const double right = screen.width - w, bottom = screen.height - h;
    // In order of preference: beside the window (right, left, below, above), then over it
    // at the screen's corners, the lower ones first, which keep the title and menu bars
    // in sight, then just under or over the controls kept clear.
    const struct {
        double left, top;
    } candidates[] = {{window.right, y},         {window.left - w, y},    {x, window.bottom},      {x, window.top - h},
                      {right, bottom},           {0, bottom},             {right, 0},              {0, 0},
                      {right, band.bottom},      {0, band.bottom},        {right, band.top - h},   {0, band.top - h}};
    double least = std::numeric_limits<double>::infinity();
    for (const auto& c : candidates) {
        const Box b{c.left, c.top, c.left + w, c.top + h};
        if (b.left < 0 || b.top < 0 || b.right > screen.width || b.bottom > screen.height) continue;
        if (std::any_of(keep.begin(), keep.end(), [&](const Box& k) { return Overlap(b, k) > 0; })) continue;
        const double covered = Overlap(b, window);
        if (covered < least) {
            least = covered;
            what.Left = c.left;
            what.Top = c.top;
        }
    }
    if (least == std::numeric_limits<double>::infinity()) {
        what.Left = std::max(0.0, (screen.width - w) / 2);
        what.Top = std::max(0.0, (screen.height - h) / 2);
    }
}
