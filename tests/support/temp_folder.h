#pragma once
// A fresh folder under the system's temporary folder, removed with its contents.
#include <string>

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes bytes to a file of the folder and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

private:
    std::string path_;
};

// While it lives, no file this process writes grows past `bytes`: a write beyond fails as
// on a full disk (the file-size limit of the process, which binds root too).
class DiskFullAfter {
public:
    explicit DiskFullAfter(unsigned long bytes);
    ~DiskFullAfter();
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

private:
    unsigned long saved_[2];
    void (*handler_)(int);
};

// The source tree's folder (RK_SOURCE_DIR, or the build's own).
std::string SourceDir();
// The built program folder (RK_PROGRAM_DIR, or the build's own).
std::string ProgramDir();

}  // namespace testing_support
