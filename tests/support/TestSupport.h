#pragma once
// Helpers shared by the test programs.

#include "platform/core/Log.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <vector>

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

/// Captures the log lines written while it lives, keeping them off stderr.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    /// Whether some line holds `part`.
    bool contains(std::string_view part) const;
    std::vector<std::string> lines;

private:
    platform::LogListener listener_;
};

/// Lowers the largest file this process may write, as a full disk would stop it, until it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

/// The whole file, byte for byte (empty when it cannot be read).
std::string readRaw(const std::filesystem::path& path);

/// The project's source tree (the folder holding src/ and tests/).
std::filesystem::path projectDir();

/// The folder of reference tables computed independently of the game's code.
std::filesystem::path testDataDir();

} // namespace testsupport
