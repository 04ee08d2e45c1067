#include "support/temp_folder.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

TempFolder::TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "rinkora-test-XXXXXX").string();
    char* p = mkdtemp(tmpl.data());
    path_ = p ? p : tmpl;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(file(name), std::ios::binary);
    out << bytes;
    return file(name);
}

std::string TempFolder::read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

DiskFullAfter::DiskFullAfter(unsigned long bytes) {
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    saved_[0] = old.rlim_cur;
    saved_[1] = old.rlim_max;
    // Past the limit the kernel sends SIGXFSZ, which would end the process; ignored, the
    // write fails with EFBIG instead.
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit now{static_cast<rlim_t>(bytes), old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &now);
}

DiskFullAfter::~DiskFullAfter() {
    rlimit old{static_cast<rlim_t>(saved_[0]), static_cast<rlim_t>(saved_[1])};
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler_);
}

std::string ProgramDir() {
    const char* s = std::getenv("RK_PROGRAM_DIR");
    return s ? s : RK_PROGRAM_DIR_DEFAULT;
}

std::string SourceDir() {
    const char* s = std::getenv("RK_SOURCE_DIR");
    return s ? s : RK_SOURCE_DIR_DEFAULT;
}

}  // namespace testing_support
