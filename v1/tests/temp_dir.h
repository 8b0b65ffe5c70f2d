// A fresh directory under the system's temporary directory, removed with its
// content when the test ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Owns its directory for the lifetime of the object. The static write and read take full paths,
// such as those file() returns.
class TempDir {
  public:
    TempDir() {
        const auto base = std::filesystem::temp_directory_path();
        // create_directory returns false for a name already taken, so the next number is tried;
        // other errors throw and end the loop.
        for (int i = 0;; ++i) {
            m_path = base / ("tq1-test-" + std::to_string(::getpid()) + "-" + std::to_string(i));
            if (std::filesystem::create_directory(m_path)) break;
        }
    }
    ~TempDir() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would delete the directory while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return (m_path / name).string(); }

    static void write(const std::string& path, const std::string& bytes) {
        // Binary mode, so that CR and LF reach the file unchanged.
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::filesystem::path m_path;
};
