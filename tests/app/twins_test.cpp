// The away and home twins by side: each side reaches its own window, and a peek by side
// finds a loaded twin without loading the other.
#include <gtest/gtest.h>

#include <functional>

#include "app/program.h"
#include "app/window_headers.h"
#include "support/program_fixture.h"

namespace {

struct Twin {
    const char* bySide;
    std::function<ui::Form&(Program&, Side)> touch;
    std::function<ui::Form*(Program&, Side)> peek;
    const char* away;
    const char* home;
};

const Twin kTwins[] = {
#define RK_TWIN(Base, bySide, away, home)                                         \
    {#bySide, [](Program& p, Side s) -> ui::Form& { return p.bySide(s); },        \
     [](Program& p, Side s) -> ui::Form* { return p.peek<Base>(s); }, #away, #home},
#include "app/twin_list.inc"
#undef RK_TWIN
};

class TwinTest : public testing_support::ProgramTest {};

TEST_F(TwinTest, EachSideReachesItsOwnWindowAndAPeekLoadsNothing) {
    for (const Twin& t : kTwins) {
        SCOPED_TRACE(t.bySide);
        EXPECT_EQ(t.peek(app(), Side::Away), nullptr);
        EXPECT_EQ(t.peek(app(), Side::Home), nullptr);
        ui::Form& home = t.touch(app(), Side::Home);
        EXPECT_EQ(home.name(), t.home);
        EXPECT_EQ(t.peek(app(), Side::Home), &home);
        EXPECT_EQ(t.peek(app(), Side::Away), nullptr);
        ui::Form& away = t.touch(app(), Side::Away);
        EXPECT_EQ(away.name(), t.away);
        EXPECT_EQ(t.peek(app(), Side::Away), &away);
        EXPECT_EQ(&t.touch(app(), Side::Home), &home);
    }
}

}  // namespace
