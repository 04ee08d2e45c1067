// Every window of the program's one list shows through the Qt host (offscreen) on the real
// program folder: its widgets are made, it paints, and hiding it again leaves no window
// behind. Its name is its accessor's, so a window can be found by the name it shows.
#include <gtest/gtest.h>

#include <QWidget>

#include "app/program.h"
#include "app/window_headers.h"
#include "support/look_fixture.h"

namespace {

struct Window {
    const char* accessor;
    std::function<ui::Form&(Program&)> touch;
    std::function<bool(Program&)> loaded;
};

const std::vector<Window>& everyWindow() {
    static const std::vector<Window> windows = {
#define RK_WINDOW(Class, accessor, header) \
    {#accessor, [](Program& p) -> ui::Form& { return p.accessor(); }, [](Program& p) { return p.isLoaded<Class>(); }},
#include "app/window_list.inc"
#undef RK_WINDOW
    };
    return windows;
}

TEST(EveryWindow, ShowsPaintsAndHidesThroughTheQtHostUnderItsAccessorsName) {
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    ASSERT_GE(everyWindow().size(), 22u);
    for (const Window& w : everyWindow()) {
        SCOPED_TRACE(w.accessor);
        ui::Form* form = nullptr;
        // No window's timer runs: the credits' would end the program while the loop still
        // goes on, on a machine slow enough.
        app.dispatch([&] {
            form = &w.touch(app);
            qt_testing::StopTimers(app);
            form->Show();
        });
        // An ended program runs no event: the window was never opened.
        ASSERT_NE(form, nullptr) << "the program has ended";
        EXPECT_EQ(form->name(), w.accessor);
        EXPECT_EQ(&w.touch(app), form);  // one window per accessor
        QWidget* shown = host.windowOf(*form);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->objectName().toStdString(), w.accessor);
        EXPECT_FALSE(shown->windowIcon().isNull());  // the program's icon
        // Windows kept out of the taskbar are tool windows to the desktop.
        EXPECT_EQ((shown->windowFlags() & Qt::WindowType_Mask) == Qt::Tool, !form->ShowInTaskbar);
        const QImage image = shown->grab().toImage();
        look::Keep(image, std::string(w.accessor) + ".png");
        EXPECT_FALSE(image.isNull());
        EXPECT_GT(image.width(), 0);
        app.dispatch([&] { form->Hide(); });
        EXPECT_FALSE(shown->isVisible());
        EXPECT_TRUE(w.loaded(app));
    }
}

}  // namespace
