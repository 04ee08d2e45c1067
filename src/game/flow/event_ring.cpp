#include "game/flow/event_ring.h"

#include "game/flow/frm_event_sum.h"

namespace {
// The ring's texts rest in the colour of button text; the newest play is red.
constexpr ui::Color kRestText = ui::sys::ButtonText;
constexpr ui::Color kNewestText = ui::vbRed;
}  // namespace

int NextEventRingBox(int last) { return last + 1 > kEventRingBoxes ? 1 : last + 1; }

void WriteEventRing(FrmEventSum& log, int box, const std::string& text) {
    log.txtSum(box).Text = text;
    for (int i = 1; i <= kEventRingBoxes; ++i) log.txtSum(i).ForeColor = kRestText;
    log.txtSum(box).ForeColor = kNewestText;
}
