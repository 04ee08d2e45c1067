// A work sheet after a draw, shown through the Qt host offscreen: every cell lies inside
// the window. With RK_SCREENSHOTS set to a folder, the picture is saved there.
#include <gtest/gtest.h>

#include "app/program.h"
#include "game/lines/auto_line_draw.h"
#include "lineups/auto_line_sheet.h"
#include "support/look_fixture.h"

namespace {

TEST(AutoLineSheetLook, EveryCellShowsInsideTheSheet) {
    look::OnScreen screen;
    Program& app = screen.app;
    AutoLineSheet* sheet = nullptr;
    app.dispatch([&] {
        lines::Draw(app, Side::Away);
        sheet = &app.autoLines(Side::Away);
        sheet->Show();
    });
    AutoLineSheet::Cells* all[] = {&sheet->lblShft8,   &sheet->lblFacFlip, &sheet->lblShftToi, &sheet->lblFor1,
                                   &sheet->lblFor4,    &sheet->lblDef3,    &sheet->lblRemToiF, &sheet->lblLineF5,
                                   &sheet->lblLineD4,  &sheet->lblRand,    &sheet->lblNextFor, &sheet->lblNextDef};
    for (AutoLineSheet::Cells* cells : all)
        for (int i = 0; i <= 24; ++i) {
            if (!cells->exists(i)) continue;
            const ui::Label& l = (*cells)(i);
            EXPECT_LE(l.Left + l.Width, sheet->ScaleWidth) << l.displayName();
            EXPECT_LE(l.Top + l.Height, sheet->ScaleHeight) << l.displayName();
        }
    screen.keep(*sheet, "auto_line_sheet.png");
}

}  // namespace
