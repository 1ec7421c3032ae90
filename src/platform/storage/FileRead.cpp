#include "platform/storage/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string kindOf(mode_t mode) {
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

FileRead failure(FileRead::Status status, std::string reason) {
    FileRead result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

} // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return failure(FileRead::Status::Missing, std::strerror(errno));
        }
        // O_NOFOLLOW answers a symbolic link with ELOOP.
        if (errno == ELOOP) {
            return failure(FileRead::Status::NotRegular, "not a regular file (a symbolic link)");
        }
        return failure(FileRead::Status::Failed, std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const std::string reason = std::strerror(errno);
        ::close(fd);
        return failure(FileRead::Status::Failed, reason);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return failure(FileRead::Status::NotRegular, "not a regular file (" + kindOf(info.st_mode) + ")");
    }
    FileRead result;
    result.status = FileRead::Status::Read;
    char buffer[16384];
    // One byte past the limit is enough to know the file is too large.
    while (result.contents.size() <= limit) {
        const std::size_t wanted = std::min(sizeof buffer, limit + 1 - result.contents.size());
        const ssize_t n = ::read(fd, buffer, wanted);
        if (n < 0 && errno == EINTR) {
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
        return failure(FileRead::Status::TooLarge, "larger than " + std::to_string(limit) + " bytes");
    }
    return result;
}

} // namespace platform
