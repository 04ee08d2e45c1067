/*
 * Checks the About window: its captions, the version text, and the start sound. A scripted random
 * fraction picks the sound, where 0.2 gives the first file and 0.7 the second. OK serves as both
 * the Enter and the Esc button. The system-information button is hidden. The web label opens the
 * site link, and both OK and the close box unload the window.
 */
#include <gtest/gtest.h>

#include "app/version.h"
#include "services/web_links.h"
#include "shell/frm_about.h"
#include "shell_fixture.h"

namespace {

using About = ShellTest;

TEST_F(About, ShowsNameVersionAndDescriptionAndPlaysOneOfTwoSounds) {
    makeSounds({"about1.wav", "about2.wav"});
    // Records are cleared on each pass, so the sound check sees only the sound played by this
    // showing.
    for (auto [fraction, sound] : {std::pair{0.2, "about1.wav"}, {0.7, "about2.wav"}}) {
        host.clearRecords();
        app().random().script({fraction});
        run([&] { app().frmAbout().Show(); });
        FrmAbout& a = app().frmAbout();
        EXPECT_EQ(a.Caption, "About Rinkora");
        EXPECT_EQ(a.lblTitle.Caption, "Rinkora");
        // The project's version, as the package names it.
        EXPECT_EQ(a.lblVersion.Caption, std::string("Version ") + version::kText);
        EXPECT_EQ(a.lblDescription.Caption, "Velquard simulation of the sport of hockey");
        EXPECT_EQ(host.sounds(), std::vector<std::string>{inFolder(std::string("sounds/") + sound)});
        run([&] { a.cmdOK.press(); });
        EXPECT_FALSE(app().isLoaded<FrmAbout>());
    }
}

TEST_F(About, OkIsEnterAndEscTheCloseBoxClosesAndSystemInfoIsNotOffered) {
    run([&] { app().frmAbout().Show(); });
    FrmAbout& a = app().frmAbout();
    EXPECT_TRUE(a.cmdOK.Default);
    EXPECT_TRUE(a.cmdOK.Cancel);
    EXPECT_FALSE(a.cmdSysInfo.Visible);
    // Besides being invisible, the button sits at or below the bottom of the client area.
    EXPECT_GE(a.cmdSysInfo.Top, a.ScaleHeight);
    a.lblWeb.userClick();
    EXPECT_EQ(host.shellOpens(), std::vector<std::string>{weblinks::kWebSite});
    // True means the close box may close this window, which then unloads.
    EXPECT_TRUE(a.userClose());
    EXPECT_FALSE(app().isLoaded<FrmAbout>());
}

}  // namespace
