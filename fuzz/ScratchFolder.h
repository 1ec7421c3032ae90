#pragma once
// A folder of its own under the system's temporary folder for a fuzz target's files, removed with
// everything in it when the target ends.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& label) {
        std::string name =
            (std::filesystem::temp_directory_path() / ("skyfling-fuzz-" + label + "-XXXXXX")).string();
        if (::mkdtemp(name.data()) == nullptr) {
            std::abort();
        }
        path_ = name;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
