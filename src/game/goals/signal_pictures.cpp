// The referee's signal for a minor or a major call, shown in the announcement pop-up.
#include "game/goals/signal_pictures.h"

#include "app/program.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/goals/frm_pen.h"

namespace goals {
namespace {

// Pairs a penalty-name prefix with a pointer to one of FrmPen's image members, so the tables stay
// constexpr and are resolved against whichever form is passed.
struct Signal {
    std::string_view penalty;
    ui::Image FrmPen::*image;
};

// The signals both kinds of call share; "Holding the stick" comes after "Holding", so the
// longer name wins.
constexpr Signal kCalls[] = {
    {"Boarding", &FrmPen::imgBoarding},
    {"Charging", &FrmPen::imgCharging},
    {"Cross-checking", &FrmPen::imgCrossChecking},
    {"Elbowing", &FrmPen::imgElbowing},
    {"High sticking", &FrmPen::imgHighStick},
    {"Holding", &FrmPen::imgHolding},
    {"Unsportsmanlike conduct", &FrmPen::imgUnsportsmanlike},
    {"Hooking", &FrmPen::imgHooking},
    {"Interference", &FrmPen::imgInterference},
    {"Kneeing", &FrmPen::imgKneeing},
    {"Roughing", &FrmPen::imgRoughing},
    {"Slashing", &FrmPen::imgSlashing},
    {"Tripping", &FrmPen::imgTripping},
};
// Every entry here maps to imgRef, so a later match resets an earlier one from kCalls: "Holding
// the stick" first matches "Holding", then falls back to the plain referee.
constexpr Signal kMinorsOnly[] = {
    {"Diving", &FrmPen::imgRef},
    {"Clipping", &FrmPen::imgRef},
    {"Close hand on puck", &FrmPen::imgRef},
    {"Goaltender Interference", &FrmPen::imgRef},
    {"Holding the stick", &FrmPen::imgRef},
    {"Delay of Game", &FrmPen::imgRef},
};
constexpr Signal kMajorsOnly[] = {
    {"Fighting", &FrmPen::imgRef},
    {"Spearing", &FrmPen::imgSpearing},
};

// Scans the whole table without stopping; each prefix match overwrites chosen, so the last match
// wins, and chosen is left alone when none matches.
template <size_t N>
void Match(const Signal (&table)[N], std::string_view name, ui::Image FrmPen::*&chosen) {
    for (const Signal& s : table)
        if (name.starts_with(s.penalty)) chosen = s.image;
}

}  // namespace

ui::Image& MinorSignal(FrmPen& pen, std::string_view minor) {
    // Starts from the plain referee; the shared table is matched first, so the minors-only table
    // wins any overlap.
    ui::Image FrmPen::*chosen = &FrmPen::imgRef;
    Match(kCalls, minor, chosen);
    Match(kMinorsOnly, minor, chosen);
    return pen.*chosen;
}

ui::Image& MajorSignal(FrmPen& pen, std::string_view major) {
    ui::Image FrmPen::*chosen = &FrmPen::imgRef;
    Match(kCalls, major, chosen);
    Match(kMajorsOnly, major, chosen);
    return pen.*chosen;
}

}  // namespace goals

void FrmGame::modeMinorPic() {
    FrmPen& pen = app.frmPen();
    // The minor's name comes from the faceoff form's minor text; only the picture changes here,
    // while the caption and text keep what was last written.
    pen.picPen.Picture = goals::MinorSignal(pen, app.frmFAC().txtMinor.Text).Picture;
    pen.open();
}

void FrmGame::modeMajorPic() {
    FrmPen& pen = app.frmPen();
    // The major's name comes from the game state rather than the faceoff form.
    pen.picPen.Picture = goals::MajorSignal(pen, app.state().MajorName).Picture;
    pen.open();
}
