#include "platform/storage/PreferencesStore.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kSuffix = ".pref";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kMaxFileName = 200;

bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::string errorText() {
    return std::strerror(errno);
}

// Writes all of `bytes` to `path` and fsyncs it; the file is created or truncated.
bool writeDurably(const std::filesystem::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("Could not open " + path.string() + " for writing: " + errorText());
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            log("Could not write " + path.string() + ": " + errorText());
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced) {
        log("Could not sync " + path.string() + ": " + errorText());
    }
    return ::close(fd) == 0 && synced;
}

void syncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Temporary file, fsync, rename over the old file: the old or the new value survives a kill, whole.
bool replaceDurably(const std::filesystem::path& directory, const std::string& fileName,
                    std::string_view bytes) {
    const std::filesystem::path finalPath = directory / fileName;
    const std::filesystem::path tempPath = directory / (fileName + std::string(kTempSuffix));
    if (!writeDurably(tempPath, bytes)) {
        return false;
    }
    if (::rename(tempPath.c_str(), finalPath.c_str()) != 0) {
        log("Could not replace " + finalPath.string() + ": " + errorText());
        return false;
    }
    return true;
}

// A key file that exists but cannot be opened (say, owned by another user) is renamed out of the way
// rather than left to be replaced by the next set, so its bytes are never lost.
void moveUnreadableAside(const std::filesystem::path& path) {
    const std::string reason = errorText();
    const std::filesystem::path aside = path.string() + ".unreadable-" + std::to_string(std::time(nullptr));
    if (::rename(path.c_str(), aside.c_str()) == 0) {
        log("Could not read " + path.string() + " (" + reason + "); it was moved to " + aside.string());
    } else {
        log("Could not read " + path.string() + " (" + reason + ")");
    }
}

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return ".";
}

} // namespace

std::filesystem::path defaultDataDirectory() {
    // Relative values of XDG_DATA_HOME are invalid by the XDG rules and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "skyfling";
    }
    return std::filesystem::path(homeDirectory()) / ".local" / "share" / "skyfling";
}

PreferencesStore::PreferencesStore(std::filesystem::path directory) : directory_(std::move(directory)) {
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    usable_ = std::filesystem::is_directory(directory_, error);
    if (!usable_) {
        log("Could not create the data directory " + directory_.string());
    }
    writer_ = std::thread([this] { writerLoop(); });
}

PreferencesStore::~PreferencesStore() {
    flush();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

bool PreferencesStore::usable() const {
    return usable_;
}

std::optional<std::string> PreferencesStore::fileNameForKey(std::string_view key) {
    if (key.empty()) {
        return std::nullopt;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name;
    name.reserve(key.size() + kSuffix.size());
    for (const char ch : key) {
        const auto c = static_cast<unsigned char>(ch);
        if (keptAsIs(c)) {
            name += ch;
        } else {
            name += '%';
            name += kHex[c >> 4];
            name += kHex[c & 0x0F];
        }
    }
    name += kSuffix;
    if (name.size() > kMaxFileName) {
        return std::nullopt;
    }
    return name;
}

namespace {

// The whole file, or nothing with errno set (ENOENT when there is no such file).
std::optional<std::string> readWhole(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string contents;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            log("Could not read " + path.string() + ": " + errorText());
            break;
        }
        if (n == 0) {
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return contents;
}

} // namespace

std::optional<std::string> PreferencesStore::readFile(const std::string& fileName) const {
    const std::filesystem::path path = directory_ / fileName;
    std::optional<std::string> contents = readWhole(path);
    if (!contents && errno != ENOENT) {
        moveUnreadableAside(path);
    }
    return contents;
}

StoredValue PreferencesStore::peek(const std::filesystem::path& directory, std::string_view key) {
    StoredValue found;
    const std::optional<std::string> fileName = fileNameForKey(key);
    if (!fileName) {
        return found;
    }
    found.file = directory / *fileName;
    found.value = readWhole(found.file);
    if (!found.value && errno != ENOENT) {
        found.error = errorText();
    }
    return found;
}

bool PreferencesStore::hasKey(std::string_view key) {
    const std::optional<std::string> fileName = fileNameForKey(key);
    if (!fileName) {
        return false;
    }
    auto cached = cache_.find(*fileName);
    if (cached == cache_.end()) {
        cached = cache_.emplace(*fileName, readFile(*fileName)).first;
    }
    return cached->second.has_value();
}

std::string PreferencesStore::getString(std::string_view key, std::string_view fallback) {
    if (!hasKey(key)) {
        return std::string(fallback);
    }
    return *cache_.at(*fileNameForKey(key));
}

void PreferencesStore::setString(std::string_view key, std::string_view value) {
    std::optional<std::string> fileName = fileNameForKey(key);
    if (!fileName) {
        log("Refused to store the preference key \"" + std::string(key) + "\": not a usable name");
        return;
    }
    cache_[*fileName] = std::string(value);
    {
        std::lock_guard lock(mutex_);
        // A newer value of a key still waiting replaces it: only the last one needs to reach the disk.
        pending_[std::move(*fileName)] = std::string(value);
    }
    wake_.notify_one();
}

void PreferencesStore::deleteAll() {
    std::lock_guard io(ioMutex_);
    {
        std::lock_guard lock(mutex_);
        pending_.clear();
    }
    cache_.clear();
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory_, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const bool keyFile = name.ends_with(kSuffix);
        const bool tempFile = name.ends_with(std::string(kSuffix) + std::string(kTempSuffix));
        if (keyFile || tempFile) {
            std::error_code removeError;
            std::filesystem::remove(it->path(), removeError);
            if (removeError) {
                log("Could not delete " + it->path().string() + ": " + removeError.message());
            }
        }
    }
    syncDirectory(directory_);
}

void PreferencesStore::flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_.empty() && !busy_; });
}

void PreferencesStore::writerLoop() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            if (pending_.empty() && stopping_) {
                return;
            }
        }
        // The file lock comes first so that deleteAll, holding it, sees either this whole batch on disk
        // or none of it still queued.
        std::lock_guard io(ioMutex_);
        std::map<std::string, std::string> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(pending_);
            busy_ = !batch.empty();
        }
        if (!batch.empty()) {
            for (const auto& [fileName, value] : batch) {
                replaceDurably(directory_, fileName, value);
            }
            syncDirectory(directory_);
        }
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        idle_.notify_all();
    }
}

std::optional<std::filesystem::path> PreferencesStore::keepAside(std::string_view label,
                                                                 std::string_view contents) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::lock_guard io(ioMutex_);
    std::string base;
    for (const char ch : label) {
        base += keptAsIs(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    base += '-';
    base += stamp;
    // Two copies kept within one second get a counter, so none overwrites another.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string name = base;
        if (attempt > 0) {
            name += '-';
            name += std::to_string(attempt);
        }
        name += ".txt";
        const std::filesystem::path path = directory_ / name;
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            continue;
        }
        if (!replaceDurably(directory_, name, contents)) {
            return std::nullopt;
        }
        syncDirectory(directory_);
        return path;
    }
    return std::nullopt;
}

} // namespace platform
