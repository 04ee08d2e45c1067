#include <gtest/gtest.h>

#include "../shell/shell_fixture.h"
#include "platform/ui/ui.h"
#include "services/center_it.h"
#include "services/place_clear.h"
#include "services/play_wav.h"
#include "services/remove_close_menu.h"
#include "services/shell_open.h"
#include "shell/frm_about.h"

namespace {

using Services = ShellTest;

TEST_F(Services, PlayWavPlaysExistingFilesIgnoresTrailingBlanksAndIsSilentOtherwise) {
    makeSounds({"horn.wav", "pass.wav"});
    PlayWav(app(), inFolder("sounds/horn.wav "));  // asked for with a blank after the extension
    PlayWav(app(), inFolder("sounds/nothere.wav"));
    PlayWav(app(), inFolder("sounds/pass.wav"));
    PlayWav(app(), "");
    EXPECT_EQ(host.sounds(), (std::vector<std::string>{inFolder("sounds/horn.wav"), inFolder("sounds/pass.wav")}));
}

TEST_F(Services, PlayWavWithoutASoundsFolderIsSilent) {
    PlayWav(app(), inFolder("sounds/start.wav"));
    EXPECT_TRUE(host.sounds().empty());
}

TEST_F(Services, ShellOpenOpensAddressesAndExistingDocumentsOnly) {
    makeFile("doc.pdf");
    struct Case {
        std::string file, verb, parameters;
        bool opened;
        const char* message;  // what the user is told, "" for nothing
    } cases[] = {
        {"https://rinkora.example/", "Open", "", true, ""},
        {"http://rinkora.example/forum/", "open", "", true, ""},
        {inFolder("doc.pdf"), "Open", "", true, ""},
        {inFolder("missing.pdf"), "Open", "", false, "This document could not be found:"},
        {"https://rinkora.example/", "Print", "", false, ""},
        {inFolder("doc.pdf"), "Open", "--evil", false, ""},
        {"javascript:alert(1)", "Open", "", false, "This document could not be found:"},
        {"https://", "Open", "", false, "This document could not be found:"},
    };
    host.alwaysAnswer("Open it by hand", ui::vbOK);
    for (const Case& c : cases) {
        host.clearRecords();
        EXPECT_EQ(ShellOpen(app(), c.file, c.verb, c.parameters), c.opened) << c.file << " " << c.verb;
        EXPECT_EQ(host.shellOpens().size(), c.opened ? 1u : 0u) << c.file;
        if (*c.message) {
            ASSERT_EQ(host.boxes().size(), 1u) << c.file;
            EXPECT_EQ(host.boxes()[0].prompt, std::string(c.message) + "\r\n\r\n" + c.file +
                                                  "\r\n\r\nOpen it by hand, or install a program that opens it.");
        } else {
            EXPECT_TRUE(host.boxes().empty()) << c.file;
        }
    }
    // A desktop with nothing to open it gives false and names what it could not open.
    host.shellOpenResult = false;
    host.clearRecords();
    EXPECT_FALSE(ShellOpen(app(), "https://rinkora.example/"));
    EXPECT_FALSE(StartDoc(app(), inFolder("doc.pdf")));
    ASSERT_EQ(host.boxes().size(), 2u);
    EXPECT_NE(host.boxes()[0].prompt.find("No web browser could be started for this address:\r\n\r\nhttps://rinkora.example/"),
              std::string::npos);
    EXPECT_NE(host.boxes()[1].prompt.find("No program on this computer could open this document:\r\n\r\n" + inFolder("doc.pdf")),
              std::string::npos);
}

TEST_F(Services, RemoveCloseMenuLeavesTheWindowOnlyItsOwnWayOut) {
    run([&] { app().frmAbout().Show(); });
    RemoveCloseMenu(app().frmAbout());
    EXPECT_FALSE(app().frmAbout().userClose());
    EXPECT_TRUE(app().isLoaded<FrmAbout>());
    run([&] { app().frmAbout().cmdOK.press(); });
    EXPECT_FALSE(app().isLoaded<FrmAbout>());
}

TEST_F(Services, CenterItUsesTheOuterSizeOfTheWindow) {
    FrmAbout& f = app().frmAbout();  // a bordered window with a title bar
    ui::Label& l = f.lblTitle;
    l.Width = 1000;
    l.Height = 200;
    CenterIt(l, f);
    EXPECT_DOUBLE_EQ(l.Left, (f.ScaleWidth + 2 * ui::kBorderTwips - 1000) / 2);
    EXPECT_DOUBLE_EQ(l.Top, (f.ScaleHeight + 2 * ui::kBorderTwips + ui::kTitleBarTwips - 200) / 2);
    CenterIt(f, ui::ScreenSize{15360, 11520});
    EXPECT_DOUBLE_EQ(f.Left, (15360 - f.Width()) / 2);
    EXPECT_DOUBLE_EQ(f.Top, (11520 - f.Height()) / 2);
}

// A window that fills the screen, as a maximized board does, with a button in each corner
// of its client area.
class Filled : public ui::Form {
public:
    explicit Filled(ui::App& a, ui::ScreenSize screen) : ui::Form(a) {
        SetFrame({.caption = "Board", .width = screen.width - 2 * ui::kBorderTwips,
                  .height = screen.height - 2 * ui::kBorderTwips - ui::kTitleBarTwips});
        const double w = 1200, h = 600, right = ScaleWidth - w, bottom = ScaleHeight - h;
        ui::Design(lowerRight, {.at = {right, bottom, w, h}});
        ui::Design(lowerLeft, {.at = {0, bottom, w, h}});
        ui::Design(upperRight, {.at = {right, 0, w, h}});
        ui::Design(upperLeft, {.at = {0, 0, w, h}});
    }
    ui::CommandButton lowerRight{this, "lowerRight"}, lowerLeft{this, "lowerLeft"}, upperRight{this, "upperRight"},
        upperLeft{this, "upperLeft"};
};

// A pop-up smaller than a quarter of the screen.
class Popup : public ui::Form {
public:
    explicit Popup(ui::App& a) : ui::Form(a) { SetFrame({.caption = "Penalty", .width = 3000, .height = 1500}); }
};

// Over a window that leaves no room beside it, every place covers as much of it: the pop-up
// takes the first of the screen's corners (lower right, lower left, upper right, upper
// left) that keeps clear of the controls named, whatever else it covers; with every corner
// taken it is centred on the screen.
TEST_F(Services, PlaceClearPassesByEveryCornerOverAControlNamed) {
    const ui::ScreenSize screen = host.screenSize;
    Filled board(app(), screen);
    Popup popup(app());
    const double right = screen.width - popup.Width(), bottom = screen.height - popup.Height();
    const ui::ShownPlace shown = host.shownPlace(board);
    ASSERT_EQ(shown.width, screen.width);
    ASSERT_EQ(shown.height, screen.height);
    struct Case {
        std::vector<const ui::Control*> clear;
        double left, top;
    } cases[] = {
        {{}, right, bottom},  // over the lower right button, which is not named
        {{&board.lowerRight}, 0, bottom},
        {{&board.lowerLeft, &board.lowerRight}, right, 0},
        {{&board.lowerRight, &board.lowerLeft, &board.upperRight}, 0, 0},
        {{&board.lowerRight, &board.lowerLeft, &board.upperRight, &board.upperLeft}, (screen.width - popup.Width()) / 2,
         (screen.height - popup.Height()) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clear.size());
        popup.Left = popup.Top = -1;
        PlaceClear(popup, board, c.clear, host);
        EXPECT_EQ(popup.Left, c.left);
        EXPECT_EQ(popup.Top, c.top);
        for (const ui::Control* k : c.clear) {
            const double left = shown.clientLeft + k->Left, top = shown.clientTop + k->Top;
            EXPECT_FALSE(popup.Left < left + k->Width && left < popup.Left + popup.Width() &&
                         popup.Top < top + k->Height && top < popup.Top + popup.Height()) << k->displayName();
        }
    }
}

}  // namespace
