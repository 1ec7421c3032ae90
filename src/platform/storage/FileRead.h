#pragma once
// Reading a file that someone else may have put in our way. The open neither follows a symbolic link
// nor waits on a FIFO or a device; only a regular file is read, and never more than the limit plus one
// byte, so a link to /dev/zero, a pipe or a huge file costs neither a hang nor the memory.

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

struct FileRead {
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Failed;
    /// The whole file when status is Read.
    std::string contents;
    /// Why it was not read, for a message ("not a regular file (a directory)", "larger than ...").
    std::string reason;

    bool ok() const { return status == Status::Read; }
};

/// Reads the regular file at `path` if it holds at most `limit` bytes.
FileRead readRegularFile(const std::filesystem::path& path, std::size_t limit);

} // namespace platform
