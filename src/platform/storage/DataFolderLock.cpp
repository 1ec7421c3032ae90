#include "platform/storage/DataFolderLock.h"

#include "platform/storage/FileRead.h"
#include "platform/storage/MoveAside.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr const char* kLockFileName = "skyfling.lock";
// Only its owner may open it: whoever can open a file can hold a lock on it.
constexpr mode_t kLockFileMode = 0600;

long readHolder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) {
        return 0;
    }
    const long pid = std::strtol(text, nullptr, 10);
    return pid > 0 ? pid : 0;
}

// The id is only for the message of a game kept out, so a full disk never stops this one.
void writeHolder(int fd) {
    const std::string text = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        const ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
        static_cast<void>(written);
    }
}

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& directory) : file_(directory / kLockFileName) {
    // A file moved out of the way is made afresh once; one planted again at once is left there.
    if (!tryLock()) {
        tryLock();
    }
}

DataFolderLock::~DataFolderLock() {
    // Closing lets the lock go. The file stays: removing it could let two games lock two files.
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool DataFolderLock::tryLock() {
    bool writable = true;
    int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kLockFileMode);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A folder that takes no new file: a lock file already there can still be locked read-only.
        writable = false;
        fd = ::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    }
    if (fd < 0) {
        // O_NOFOLLOW answers a symbolic link with ELOOP; a directory refuses to be opened for writing.
        if (errno == ELOOP || errno == EISDIR) {
            reason_ = std::string("not a regular file (") +
                      (errno == ELOOP ? "a symbolic link" : "a directory") + ")";
            moveUnreadableAside(file_, reason_);
            return false;
        }
        reason_ = file_.string() + ": " + std::strerror(errno);
        return true;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason_ = "not a regular file (" + kindOfFile(info.st_mode) + ")";
        ::close(fd);
        moveUnreadableAside(file_, reason_);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            status_ = Status::Taken;
            holder_ = readHolder(fd);
        } else {
            reason_ = file_.string() + " cannot be locked: " + std::strerror(errno);
        }
        ::close(fd);
        return true;
    }
    if (writable) {
        writeHolder(fd);
    }
    fd_ = fd;
    status_ = Status::Held;
    reason_.clear();
    return true;
}

} // namespace platform
