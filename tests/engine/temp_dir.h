// Test helpers for files: a temporary folder removed at the end, and names
// new on every call.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace test_files {

// A suffix new on every call, for names that must not have been logged
// before in this process (logOnce) when tests are repeated.
inline std::string uniqueSuffix() {
    static int n = 0;
    return std::to_string(::getpid()) + "_" + std::to_string(++n);
}

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
public:
    explicit TempDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("vq_" + name + "_" + uniqueSuffix())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string path() const { return path_.string(); }
    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

}  // namespace test_files
