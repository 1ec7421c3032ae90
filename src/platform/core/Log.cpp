#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool toStderr = true;
    std::vector<const std::function<void(std::string_view)>*> listeners;
};

LogState& state() {
    static LogState instance;
    return instance;
}

} // namespace

void log(std::string_view line) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.toStderr) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    if (s.file.is_open()) {
        s.file << line << '\n';
        s.file.flush();
    }
    for (const auto* listener : s.listeners) {
        (*listener)(line);
    }
}

bool openLogFile(const std::filesystem::path& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.file.close();
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void closeLogFile() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.file.close();
}

void setLogToStderr(bool enabled) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

LogListener::LogListener(std::function<void(std::string_view)> onLine) : onLine_(std::move(onLine)) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.listeners.push_back(&onLine_);
}

LogListener::~LogListener() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::erase(s.listeners, &onLine_);
}

} // namespace platform
