#pragma once
// Helpers shared by the test programs.

#include <filesystem>
#include <string>

namespace testsupport {

/// A fresh empty directory under the system temp folder, removed again when the object goes.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& label);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The project's source tree (the folder holding src/ and tests/).
std::filesystem::path projectDir();

/// The folder of reference tables computed independently of the game's code.
std::filesystem::path testDataDir();

} // namespace testsupport
