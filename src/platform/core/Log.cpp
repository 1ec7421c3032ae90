/*
 * Sends each log line to stderr, an optional file and the installed listeners, in that order. All
 * of them hang off one shared state, and every public call takes its mutex, so lines and
 * configuration changes from different threads are handled one at a time.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    // A value of -1 means that no file is open.
    int file = -1;
    bool toStderr = true;
    std::vector<const std::function<void(std::string_view)>*> listeners;
};

LogState& state() {
    // Built on first use, so logging works even during the start-up of other static objects.
    static LogState instance;
    return instance;
}

void closeFile(LogState& s) {
    if (s.file >= 0) {
        ::close(s.file);
        s.file = -1;
    }
}

} // namespace

void log(std::string_view line) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.toStderr) {
        // The explicit length is needed because a string_view need not end in a zero byte.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    if (s.file >= 0) {
        std::string whole(line);
        whole += '\n';
        // One write per line: appends from this process never interleave, and a full disk loses the
        // line, not the game.
        while (::write(s.file, whole.data(), whole.size()) < 0 && errno == EINTR) {
        }
    }
    // The mutex is still held here and is not recursive, so a listener must not call log or
    // install or remove a listener.
    for (const auto* listener : s.listeners) {
        (*listener)(line);
    }
}

bool openLogFile(const std::filesystem::path& path, std::string& error) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // The old file is closed first, so a failed open leaves no log file at all.
    closeFile(s);
    // Never through a link planted in its place, and never blocking on a pipe.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return false;
    }
    struct stat info {};
    // Checks the descriptor already opened, not the path, so the answer is about the very file
    // that will be written.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "not a regular file";
        return false;
    }
    s.file = fd;
    return true;
}

void closeLogFile() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    closeFile(s);
}

void setLogToStderr(bool enabled) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

LogListener::LogListener(std::function<void(std::string_view)> onLine) : onLine_(std::move(onLine)) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // The list keeps the address of this member, which is why a listener cannot be copied and must
    // unregister before it goes.
    s.listeners.push_back(&onLine_);
}

LogListener::~LogListener() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::erase(s.listeners, &onLine_);
}

} // namespace platform
