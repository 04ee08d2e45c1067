// The start's box about missing pictures, left up over the splash on the Qt host: the
// splash's and the banner's timers go on under it as they would without it, and the box
// stays up, over where it came, until it is answered.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <filesystem>

#include "shell/frm_intro.h"
#include "shell/frm_main.h"
#include "shell/frm_start.h"
#include "support/look_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(StartBox, LeftUpItOutlivesTheSplashAndTheBannerAndTheRoadGoesOnToTheMainMenu) {
    // The program folder's pictures, one of them gone.
    testing_support::TempFolder folder;
    fs::copy(fs::path(testing_support::ProgramDir()) / "pictures", fs::path(folder.path()) / "pictures",
             fs::copy_options::recursive);
    fs::remove(fs::path(folder.path()) / "pictures/glass.png");
    look::OnScreen screen(folder.path());
    Program& app = screen.app;
    // Each timer is sped up once its window is loaded; the box's own loop runs them.
    auto nextTimer = [&](ui::Timer& t) { app.dispatch([&] { t.Interval = 1; }); };

    QPointer<QWidget> splash;
    bool asked = false;
    screen.host.answerMessageBox = [&](QMessageBox& box) -> QAbstractButton* {
        asked = true;
        EXPECT_NE(box.text().toStdString().find("pictures/glass.png"), std::string::npos);
        box.show();
        splash = screen.window(app.frmIntro());
        EXPECT_EQ(box.parentWidget(), splash.data());
        const QRect under = splash->frameGeometry();

        nextTimer(app.frmIntro().Timer1);
        EXPECT_TRUE(qt_testing::waitUntil([&] { return app.isLoaded<FrmStart>(); }));
        EXPECT_FALSE(app.isLoaded<FrmIntro>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(splash.isNull() || splash->isVisible());
        EXPECT_TRUE(box.isVisible());
        EXPECT_TRUE(under.contains(box.frameGeometry().center()));

        nextTimer(app.frmStart().Timer1);
        EXPECT_TRUE(qt_testing::waitUntil([&] { return app.isLoaded<FrmMain>(); }));
        EXPECT_FALSE(app.isLoaded<FrmStart>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &box);
        return box.buttons().value(0);
    };
    app.start();
    ASSERT_TRUE(asked);
    ASSERT_TRUE(app.isLoaded<FrmMain>());
    EXPECT_TRUE(screen.window(app.frmMain())->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
    qt_testing::StopTimers(app);
}

}  // namespace
