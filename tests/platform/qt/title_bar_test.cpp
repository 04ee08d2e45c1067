// Every window of the program's one list through the Qt host, offscreen, on a screen as
// large as a desktop's: each button its title bar shows does what it says. Close goes
// through the window's own closing, maximize enlarges it, and a minimized window comes back.
// Desktops show a close and a minimize button on every window with a title bar, and a
// maximize button on every window they can resize, whatever the window asks for; a tool
// opened from the main menu must take that close, which brings the main menu back.
#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>
#include <QtGlobal>
#include <fstream>

#include "app/program.h"
#include "app/window_headers.h"
#include "league/tool_window.h"
#include "support/look_fixture.h"

namespace {

struct Window {
    const char* accessor;
    std::function<ui::Form&(Program&)> touch;
};

const std::vector<Window>& everyWindow() {
    static const std::vector<Window> windows = {
#define RK_WINDOW(Class, accessor, header) {#accessor, [](Program& p) -> ui::Form& { return p.accessor(); }},
#include "app/window_list.inc"
#undef RK_WINDOW
    };
    return windows;
}

// The offscreen desktop is one screen of 2560 x 1600: room for every window to grow.
void LargeScreen(const testing_support::TempFolder& folder) {
    const std::string config = folder.file("screen.json");
    std::ofstream(config) << R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 2560, "height": 1600,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.c_str());
}

bool Wait(const std::function<bool()>& pred) { return qt_testing::waitUntil(pred); }

TEST(TitleBars, EveryButtonAWindowsTitleBarShowsWorks) {
    testing_support::TempFolder config;
    LargeScreen(config);
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    screen.answerFirstButton();
    for (const Window& w : everyWindow()) {
        SCOPED_TRACE(w.accessor);
        ui::Form* form = nullptr;
        FrmMain& menu = app.frmMain();
        // The main menu first, as the user opens every window from it (a window loads
        // when first touched). No window's timer runs: the credits' would end the program
        // while the loop still goes on, on a machine slow enough.
        app.dispatch([&] {
            menu.Show();
            form = &w.touch(app);
            qt_testing::StopTimers(app);
            form->Show();
        });
        // An ended program runs no event: the window was never opened.
        ASSERT_NE(form, nullptr) << "the program has ended";
        QWidget* win = host.windowOf(*form);
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(Wait([&] { return win->isVisible(); }));
        // A tool opened from the main menu hides it while it is open.
        const bool fromMenu = dynamic_cast<ToolWindow*>(form) && !menu.Visible();
        const Qt::WindowFlags flags = win->windowFlags();
        const bool titleBar = form->BorderStyle != ui::vbBSNone && form->hasTitleBar();
        const bool resizable = win->minimumSize() != win->maximumSize();

        if (flags & Qt::WindowMaximizeButtonHint || (titleBar && resizable)) {
            QWidget* client = win->findChild<QWidget*>("client");
            ASSERT_NE(client, nullptr);
            const QSize size = win->size(), inside = client->size();
            win->setWindowState(Qt::WindowMaximized);
            EXPECT_TRUE(Wait([&] { return win->size().width() > size.width() && win->size().height() > size.height(); }))
                << "maximized from " << size.width() << "x" << size.height();
            // A window of fixed layout draws what it holds larger with it, or the larger
            // window would show nothing more. (A sizable window's contents follow the
            // desktop's resize, which the offscreen screen does not report to it.)
            if (form->BorderStyle == ui::vbFixedSingle) {
                EXPECT_TRUE(Wait([&] { return client->width() > inside.width() && client->height() > inside.height(); }));
            }
            win->setWindowState(Qt::WindowNoState);
            EXPECT_TRUE(Wait([&] { return win->size() == size && client->size() == inside; }))
                << win->size().width() << "x" << win->size().height();
        }
        if (titleBar) {
            win->setWindowState(Qt::WindowMinimized);
            // Without a minimize button of its own it comes straight back; with one, the
            // taskbar brings it back.
            if (flags & Qt::WindowMinimizeButtonHint) {
                EXPECT_TRUE(form->ShowInTaskbar);
                win->setWindowState(Qt::WindowNoState);
            }
            EXPECT_TRUE(Wait([&] { return !(win->windowState() & Qt::WindowMinimized) && win->isVisible(); }));
            EXPECT_TRUE(form->Visible());
        }
        if (flags & Qt::WindowCloseButtonHint || (titleBar && fromMenu)) {
            EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << "a tool opened from the main menu without a Close box";
            // The model takes a close from the title bar: QueryUnload and Unload decide.
            EXPECT_TRUE(form->ControlBox && !form->CloseCommandRemoved);
            // An unload frees the window: the guard reads null then.
            const QPointer<QWidget> closing = win;
            win->close();
            QCoreApplication::processEvents();
            // Closed, or kept by its own closing; never hidden while still shown in the model.
            EXPECT_EQ(closing && closing->isVisible(), form->Visible());
            if (fromMenu) {
                EXPECT_FALSE(form->loaded());
                EXPECT_TRUE(menu.Visible());
            }
        }
        app.dispatch([&] {
            for (ui::Form* f : app.forms()) f->Hide();
        });
    }
}

}  // namespace
