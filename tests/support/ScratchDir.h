#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

// A fresh folder under the system temp directory, removed with its contents.
// Its name is unique, so test programs of several checkouts may run at once.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix = "closecall-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace testsupport
