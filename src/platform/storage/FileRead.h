#pragma once
// Reading a file that someone else may have put in our way. The open never waits on a FIFO or a
// device, and in the data folder it follows no symbolic link; only a regular file is read, and never
// more than the limit plus one byte, so a link to /dev/zero, a pipe or a huge file costs neither a
// hang nor the memory.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

/// What a file that is not a regular file is, for a message: "a directory", "a pipe", "a device", ...
std::string kindOfFile(mode_t mode);

/// Who chose the file, which decides whether a symbolic link to it is followed. Either way only a
/// regular file is read: never a pipe (a process substitution is one), a device or a directory.
enum class FileOrigin {
    /// A file of the data folder, where someone else may have put a link: a link is never followed.
    DataFolder,
    /// A file the player named (a layout, a replay, a save to check) or one the game ships: a link is
    /// followed, as any program follows a link a person gives it.
    Named,
};

/// A text file a person may have edited: without the UTF-8 byte-order mark some editors put first.
std::string_view withoutByteOrderMark(std::string_view text);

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
FileRead readRegularFile(const std::filesystem::path& path, std::size_t limit,
                         FileOrigin origin = FileOrigin::DataFolder);

/// The same file read in parts straight into the caller's buffers (a large cache is never held twice):
/// opened under the same rules, and refused when it is larger than `limit` bytes.
class RegularFileReader {
public:
    RegularFileReader(const std::filesystem::path& path, std::size_t limit,
                      FileOrigin origin = FileOrigin::DataFolder);
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;

    /// Read when the file is open and within the limit; otherwise why not, as readRegularFile says it.
    FileRead::Status status() const { return status_; }
    const std::string& reason() const { return reason_; }
    bool ok() const { return status_ == FileRead::Status::Read; }
    /// The file's size when it was opened.
    std::uint64_t size() const { return size_; }
    /// Fills all of `into` with the next bytes; false (and no more reading) at an error or the end.
    bool read(std::span<char> into);
    /// Reads up to into.size() next bytes and says how many; 0 at the end (the size the file had
    /// when it was opened, however it has grown since) and after an error (status() says so).
    std::size_t readSome(std::span<char> into);
    /// Reads from the first byte again; false when the file is not open.
    bool rewind();

private:
    void fail(const std::string& why);

    int fd_ = -1;
    FileRead::Status status_ = FileRead::Status::Failed;
    std::string reason_;
    std::uint64_t size_ = 0;
    std::uint64_t offset_ = 0;
};

} // namespace platform
