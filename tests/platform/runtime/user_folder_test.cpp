// The user's data folder, as the environment names it.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/user_folder.h"

namespace {

TEST(UserFolder, TheDataHomeComesFromTheEnvironmentOrTheHomeFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/data", "/home/ann", "/data"},
        {"/data/", "/home/ann", "/data/"},
        {nullptr, "/home/ann", "/home/ann/.local/share"},
        {"", "/home/ann", "/home/ann/.local/share"},
        {"data", "/home/ann", "/home/ann/.local/share"},  // a relative path is ignored
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {"", "relative", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(files::DataHomeOf(c.xdg, c.home), c.folder);
    }
}

}  // namespace
