/*
 * Reads regular files within a size limit, either whole into a string or piece by piece into
 * buffers the caller owns. Both ways open through one helper, which checks the type of the opened
 * descriptor and turns each refusal into a status with a reason. The whole-file read counts the
 * bytes that really arrive, while the piecewise reader takes the size at opening as its bound and
 * keeps its place between calls. A descriptor of -1 marks that reader as closed, and its later
 * reads then deliver nothing.
 */
#include "platform/storage/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string kindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a plain file";
}

// The result is a view into the caller's text, so that text must outlive it. Only one leading mark
// is dropped: the five bytes EF BB BF 7B 7D become the two bytes "{}".
std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

namespace {

FileRead failure(FileRead::Status status, std::string reason) {
    FileRead result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

// Opens `path` for reading when it is a regular file (never waiting on a FIFO, and in the data folder
// never through a link); -1, with `outcome` saying why, otherwise.
int openRegular(const std::filesystem::path& path, FileOrigin origin, FileRead& outcome, struct stat& info) {
    const int links = origin == FileOrigin::DataFolder ? O_NOFOLLOW : 0;
    // O_NONBLOCK makes opening a FIFO with no writer return at once, and it changes nothing for
    // regular files.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | links | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            outcome = failure(FileRead::Status::Missing, std::strerror(errno));
        } else if (errno == ELOOP && origin == FileOrigin::DataFolder) {
            // O_NOFOLLOW answers a symbolic link with ELOOP.
            outcome = failure(FileRead::Status::NotRegular, "not a regular file (a symbolic link)");
        } else {
            outcome = failure(FileRead::Status::Failed, std::strerror(errno));
        }
        return -1;
    }
    // Asking the descriptor rather than the path means the type and size belong to the very file
    // that was opened, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        // The reason is taken before the close, which may change errno.
        outcome = failure(FileRead::Status::Failed, std::strerror(errno));
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        outcome =
            failure(FileRead::Status::NotRegular, "not a regular file (" + kindOfFile(info.st_mode) + ")");
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string tooLarge(std::size_t limit) {
    return "larger than " + std::to_string(limit) + " bytes";
}

} // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::size_t limit, FileOrigin origin) {
    FileRead result;
    struct stat info {};
    const int fd = openRegular(path, origin, result, info);
    if (fd < 0) {
        return result;
    }
    result.status = FileRead::Status::Read;
    char buffer[16384];
    // One byte past the limit is enough to know the file is too large.
    while (result.contents.size() <= limit) {
        // With a limit of 100, a file of 100 bytes gives 100, then a request for 1 more meets the
        // end and it is accepted; a file of 101 bytes fills the request and is refused below.
        const std::size_t wanted = std::min(sizeof buffer, limit + 1 - result.contents.size());
        const ssize_t n = ::read(fd, buffer, wanted);
        if (n < 0 && errno == EINTR) {
            // The signal came before any byte was transferred, so trying again loses nothing.
            continue;
        }
        if (n < 0) {
            const std::string reason = std::strerror(errno);
            ::close(fd);
            return failure(FileRead::Status::Failed, reason);
        }
        if (n == 0) {
            break;
        }
        result.contents.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (result.contents.size() > limit) {
        return failure(FileRead::Status::TooLarge, tooLarge(limit));
    }
    return result;
}

RegularFileReader::RegularFileReader(const std::filesystem::path& path, std::size_t limit,
                                     FileOrigin origin) {
    FileRead outcome;
    struct stat info {};
    fd_ = openRegular(path, origin, outcome, info);
    if (fd_ < 0) {
        status_ = outcome.status;
        reason_ = std::move(outcome.reason);
        return;
    }
    // The sign is tested first, because a negative size would turn into a huge number in the cast.
    if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > limit) {
        status_ = FileRead::Status::TooLarge;
        reason_ = tooLarge(limit);
        ::close(fd_);
        fd_ = -1;
        return;
    }
    status_ = FileRead::Status::Read;
    size_ = static_cast<std::uint64_t>(info.st_size);
}

RegularFileReader::~RegularFileReader() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// Gathers short reads until the buffer is full. An empty buffer succeeds even when the file is
// closed, since nothing was asked for.
bool RegularFileReader::read(std::span<char> into) {
    std::size_t done = 0;
    while (fd_ >= 0 && done < into.size()) {
        const std::size_t n = readSome(into.subspan(done));
        if (n == 0) {
            // The file is shorter than it was: nothing after this can be trusted.
            ::close(fd_);
            fd_ = -1;
            break;
        }
        done += n;
    }
    return done == into.size();
}

std::size_t RegularFileReader::readSome(std::span<char> into) {
    // Taking the smaller value keeps the unsigned subtraction from wrapping. With size 10 and
    // offset 8, a 5-byte buffer gets at most 2 bytes, and the call after that returns 0.
    const std::uint64_t left = size_ - std::min(offset_, size_);
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(into.size(), left));
    while (fd_ >= 0 && wanted > 0) {
        const ssize_t n = ::read(fd_, into.data(), wanted);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            fail(std::strerror(errno));
            break;
        }
        offset_ += static_cast<std::uint64_t>(n);
        return static_cast<std::size_t>(n);
    }
    return 0;
}

bool RegularFileReader::rewind() {
    if (fd_ < 0 || ::lseek(fd_, 0, SEEK_SET) != 0) {
        return false;
    }
    // The offset must go back together with the descriptor's position, or readSome would count the
    // bytes left wrongly. The size stays as it was at opening.
    offset_ = 0;
    return true;
}

void RegularFileReader::fail(const std::string& why) {
    status_ = FileRead::Status::Failed;
    reason_ = why;
    ::close(fd_);
    fd_ = -1;
}

} // namespace platform
