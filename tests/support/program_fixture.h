#pragma once
// A whole program on the headless host, in a program folder of its own: what the tests
// drive as a user would. An unscripted message box fails the test with its text.
#include <gtest/gtest.h>

#include <memory>

#include "app/program.h"
#include "platform/ui/headless_host.h"
#include "support/temp_folder.h"

namespace testing_support {

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    // The program folder (also the current folder while the test runs).
    const std::string& folder() const { return folder_.path(); }
    // Copies a file of the build's program folder (RK_PROGRAM_DIR) into the test's folder.
    void copyFromProgramFolder(const std::string& name);

    TempFolder folder_;
    ui::HeadlessHost host;
    std::unique_ptr<Program> app_;
    Program& app() { return *app_; }

private:
    std::string savedCwd_;
    std::string savedProgramFolder_;
};

}  // namespace testing_support
