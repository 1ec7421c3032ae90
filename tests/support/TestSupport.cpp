#include "TestSupport.h"

#include <atomic>
#include <unistd.h>

namespace testsupport {

ScratchDir::ScratchDir(const std::string& label) {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("skyfling-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path projectDir() {
    // This file sits in tests/support.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

std::filesystem::path testDataDir() {
    return projectDir() / "tests" / "data";
}

} // namespace testsupport
