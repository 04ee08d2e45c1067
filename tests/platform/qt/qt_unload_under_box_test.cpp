// A window unloaded while a box, a dialog or DoEvents runs its own event loop over it: a
// timer or another event may unload any window at any time, the splash's timer while the
// start's box is still up among them. What runs the loop lives on, and the window it stood
// on is freed only once the loop is over.
#include <QAbstractButton>
#include <QTest>
#include <QTimer>

#include "qt_fixture.h"

namespace qt_testing {
namespace {

class UnloadUnderALoop : public QtFront {
protected:
    // The window's own timer unloads it at its first tick.
    void unloadByItsTimer() {
        AllControls& f = frm();
        f.tmrTick.Tick = [&f] {
            f.tmrTick.Enabled = false;
            f.Unload();
        };
        f.tmrTick.Interval = 1;
        f.tmrTick.Enabled = true;
    }
    // Inside the loop: the window has gone from the screen, and whatever Qt still had to
    // delete has been deleted.
    void waitForTheUnload() {
        EXPECT_TRUE(waitUntil([&] { return !app.isLoaded<AllControls>(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(shown.isNull()) << "the window went while the loop over it still ran";
        EXPECT_FALSE(shown->isVisible());
    }
    void showTheWindow() {
        showAll();
        shown = window();
        shown->activateWindow();
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == shown; }));
    }

    QPointer<QWidget> shown;
};

TEST_F(UnloadUnderALoop, AMessageBoxStaysUpModalOverWhereItWasAndAnswers) {
    showTheWindow();
    const QRect under = shown->frameGeometry();
    bool asked = false;
    host.answerMessageBox = [&](QMessageBox& box) -> QAbstractButton* {
        asked = true;
        box.show();
        EXPECT_EQ(box.parentWidget(), shown.data());  // placed over the window
        waitForTheUnload();
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &box);
        EXPECT_TRUE(under.contains(box.frameGeometry().center()));
        EXPECT_EQ(box.text(), "Still there?");
        for (QAbstractButton* b : box.buttons())
            if (b->text() == "&No") return b;
        return nullptr;
    };
    int answer = 0;
    app.dispatch([&] {
        unloadByItsTimer();
        answer = app.MsgBox("Still there?", ui::vbYesNo);
    });
    EXPECT_TRUE(asked);
    EXPECT_EQ(answer, ui::vbNo);
    // Once the box has gone the window goes too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

TEST_F(UnloadUnderALoop, TheFileDialogStaysUpModalAndGivesTheChoice) {
    showTheWindow();
    host.answerFileDialog = [&](QFileDialog& d) {
        d.setWindowModality(Qt::ApplicationModal);  // as its exec shows it
        d.show();
        EXPECT_EQ(d.parentWidget(), shown.data());
        waitForTheUnload();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &d);
        return QString::fromStdString(folder.file("Settings.RKA"));
    };
    ui::FileDialogRequest request;
    request.initialDir = folder.path();
    std::optional<std::string> chosen;
    app.dispatch([&] {
        unloadByItsTimer();
        chosen = app.host().openFileDialog(request);
    });
    EXPECT_EQ(chosen, folder.file("Settings.RKA"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

// The box's own loop, no answer coming: the window under it goes, then the program ends
// (as the credits' timer ends it) while the box is still up.
TEST_F(UnloadUnderALoop, TheProgramsEndWhileTheBoxIsUpTakesTheBoxDownAndEndsTheLoop) {
    showTheWindow();
    host.answerMessageBox = nullptr;
    bool returned = false;
    QTimer::singleShot(0, [&] {
        app.dispatch([&] {
            unloadByItsTimer();
            app.MsgBox("Still there?");
            returned = true;
        });
    });
    QPointer<QWidget> box;
    QTimer end;
    QObject::connect(&end, &QTimer::timeout, [&] {
        if (!QApplication::activeModalWidget() || app.isLoaded<AllControls>()) return;
        end.stop();
        box = QApplication::activeModalWidget();
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(shown.isNull());
        app.dispatch([&] { app.End(); });
    });
    end.start(1);
    // Only a loop that never ends meets the guard.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(kPatience);
    EXPECT_EQ(host.exec(), 0);
    guard.stop();
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(returned);
    EXPECT_TRUE(box.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

// A click whose handler hands control to the event loop while the window's timer unloads
// it: the label's own event goes on once the handler returns.
TEST_F(UnloadUnderALoop, DoEventsInAClickOfTheWindowItsTimerUnloads) {
    showTheWindow();
    AllControls& f = frm();
    bool ran = false;
    f.lblTitle.Click = [&] {
        ran = true;
        unloadByItsTimer();
        // Only DoEvents runs the loop here, as in a handler of the program.
        QElapsedTimer waited;
        waited.start();
        while (app.isLoaded<AllControls>() && waited.elapsed() < kPatience) app.DoEvents();
        EXPECT_FALSE(app.isLoaded<AllControls>());
        // Whatever the loop was to delete, it has had its chance.
        app.DoEvents();
        EXPECT_FALSE(shown.isNull()) << "the window went inside its own click";
    };
    QTest::mouseClick(host.widgetOf(f.lblTitle), Qt::LeftButton);
    EXPECT_TRUE(ran);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

}  // namespace
}  // namespace qt_testing
