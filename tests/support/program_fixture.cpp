#include "support/program_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "platform/files/files.h"

namespace testing_support {

ProgramTest::ProgramTest() {
    savedCwd_ = files::CurrentFolder();
    savedProgramFolder_ = files::ProgramFolder();
    files::SetProgramFolder(folder_.path());
    files::SetCurrentFolder(folder_.path());
    host.onUnscripted = [](const std::string& what) { ADD_FAILURE() << what; };
    app_ = std::make_unique<Program>(host);
    app_->random().seed(12345);
}

ProgramTest::~ProgramTest() {
    app_.reset();
    files::SetCurrentFolder(savedCwd_);
    files::SetProgramFolder(savedProgramFolder_);
    files::SetShippedFolder("");
}

void ProgramTest::copyFromProgramFolder(const std::string& name) {
    std::string from = files::Join(ProgramDir(), name);
    std::error_code ec;
    std::filesystem::copy(from, files::Join(folder(), name),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << "cannot copy " << from << ": " << ec.message();
}

}  // namespace testing_support
