/*
 * Gives a test its own directory under the system's temporary one, made on construction and
 * deleted on destruction, with binary reads and writes by relative path.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/uid_helper.h"

namespace dogear {

/// A fresh folder that is removed, with all that is in it, at the end of a test.
class TempFolder {
public:
    TempFolder() { std::filesystem::create_directories(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The overload that takes an error code does not throw on file errors, as a throw here
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }

    void Write(const std::filesystem::path& file, const std::string& text) const {
        std::filesystem::create_directories((path / file).parent_path());
        std::ofstream(path / file, std::ios::binary) << text;
    }

    [[nodiscard]] std::string Read(const std::filesystem::path& file) const {
        std::ifstream stream(path / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

private:
    // Set before the constructor's body runs, which needs it.
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("dogear-" + UidHelper::Create());
};

}  // namespace dogear
