/*
 * Changes a test's surroundings in constructors (a folder, the file size limit, log output) and
 * undoes that in the matching destructors. The limit, signal handler and stderr switch belong to
 * the whole process, so nested size limits must end in reverse order. The free functions keep no
 * state.
 */
#include "TestSupport.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace testsupport {

ScratchDir::ScratchDir(const std::string& label) {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("skyfling-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an earlier run could bear this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    // With an error code a failed removal cannot throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // SIGXFSZ kills the process by default; ignored, an oversized write fails with EFBIG instead.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    // Only the soft limit drops, since an unprivileged process could not raise the hard one again.
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
}

LogCapture::LogCapture() : listener_([this](std::string_view line) { lines.emplace_back(line); }) {
    platform::setLogToStderr(false);
}

LogCapture::~LogCapture() {
    platform::setLogToStderr(true);
}

bool LogCapture::contains(std::string_view part) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

std::string readRaw(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path projectDir() {
    // This file sits in tests/support.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

std::filesystem::path testDataDir() {
    return projectDir() / "tests" / "data";
}

} // namespace testsupport
