#include "platform/storage/PreferencesStore.h"

#include "platform/core/Log.h"
#include "platform/storage/FileRead.h"
#include "platform/storage/MoveAside.h"
#include "platform/storage/NewFile.h"
#include "platform/storage/PersistStorage.h"

#include <cerrno>
#include <cstdio>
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
// Temporary files are "<key file>.tmp-<random>"; the bare ".tmp" is how older versions named them.
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kTempInfix = ".pref.tmp";
constexpr std::size_t kMaxFileName = 200;
// New key files as before; copies of a text nobody could read only for their owner.
constexpr mode_t kNewFileMode = 0644;
constexpr mode_t kPrivateFileMode = 0600;

bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::string errorText() {
    return std::strerror(errno);
}

// The permission bits of the regular file at `path`, if there is one.
std::optional<mode_t> permissionsOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return info.st_mode & 07777;
}

void syncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Temporary file, fsync, rename over the old file: the old or the new value survives a kill, whole.
// The new file keeps the permissions of the one it replaces (`mode` when there is none).
bool replaceDurably(const std::filesystem::path& directory, const std::string& fileName,
                    std::string_view bytes, mode_t mode) {
    const std::filesystem::path finalPath = directory / fileName;
    const std::filesystem::path tempPath =
        directory / (fileName + std::string(kTempSuffix) + "-" + randomTag());
    if (!writeNewFile(tempPath, bytes, permissionsOf(finalPath).value_or(mode))) {
        return false;
    }
    if (::rename(tempPath.c_str(), finalPath.c_str()) != 0) {
        log("Could not replace " + finalPath.string() + ": " + errorText());
        ::unlink(tempPath.c_str());
        return false;
    }
    return true;
}

// Ours and left over by a write that a kill interrupted: the value it held never counted.
bool isStaleTemporary(const std::string& name) {
    return name.ends_with(std::string(kTempInfix)) ||
           name.find(std::string(kTempInfix) + "-") != std::string::npos;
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

PreferencesStore::PreferencesStore(std::filesystem::path directory, Writer writer)
    : directory_(std::move(directory)), writerKind_(writer) {
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    usable_ = std::filesystem::is_directory(directory_, error);
    if (!usable_) {
        log("Could not create the data directory " + directory_.string());
    } else {
        removeStaleTemporaries();
    }
    if (writerKind_ == Writer::OwnThread) {
        writer_ = std::thread([this] { writerLoop(); });
    }
}

PreferencesStore::~PreferencesStore() {
    flush();
    if (writerKind_ == Writer::InTurn) {
        return;
    }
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

std::optional<std::string> PreferencesStore::readFile(const std::string& fileName) const {
    const std::filesystem::path path = directory_ / fileName;
    FileRead read = readRegularFile(path, kMaxValueBytes);
    switch (read.status) {
    case FileRead::Status::Read:
        return std::move(read.contents);
    case FileRead::Status::Missing:
        return std::nullopt;
    case FileRead::Status::NotRegular:
    case FileRead::Status::TooLarge:
    case FileRead::Status::Failed:
        break;
    }
    // Out of the way rather than left to be replaced by the next set, so nothing in it is lost.
    moveUnreadableAside(path, read.reason);
    return std::nullopt;
}

StoredValue PreferencesStore::peek(const std::filesystem::path& directory, std::string_view key) {
    StoredValue found;
    const std::optional<std::string> fileName = fileNameForKey(key);
    if (!fileName) {
        return found;
    }
    found.file = directory / *fileName;
    FileRead read = readRegularFile(found.file, kMaxValueBytes);
    if (read.ok()) {
        found.value = std::move(read.contents);
    } else if (read.status != FileRead::Status::Missing) {
        found.error = read.reason;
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
    if (value.size() > kMaxValueBytes) {
        log("Refused to store " + std::to_string(value.size()) + " bytes under the preference key \"" +
            std::string(key) + "\": values are at most " + std::to_string(kMaxValueBytes) + " bytes");
        return;
    }
    cache_[*fileName] = std::string(value);
    {
        std::lock_guard lock(mutex_);
        // A newer value of a key still waiting replaces it: only the last one needs to reach the disk.
        pending_[std::move(*fileName)] = std::string(value);
        requeueUnwritten();
    }
    if (writerKind_ == Writer::InTurn) {
        std::lock_guard io(ioMutex_);
        writePending();
        return;
    }
    wake_.notify_one();
}

void PreferencesStore::requeueUnwritten() {
    // Values whose write failed go round again, unless a newer value of their key is already waiting.
    for (auto& [fileName, value] : unwritten_) {
        pending_.try_emplace(fileName, std::move(value));
    }
    unwritten_.clear();
}

void PreferencesStore::deleteAll() {
    std::lock_guard io(ioMutex_);
    {
        std::lock_guard lock(mutex_);
        pending_.clear();
        unwritten_.clear();
    }
    cache_.clear();
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory_, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.ends_with(kSuffix) || isStaleTemporary(name)) {
            std::error_code removeError;
            std::filesystem::remove(it->path(), removeError);
            if (removeError) {
                log("Could not delete " + it->path().string() + ": " + removeError.message());
            }
        }
    }
    syncDirectory(directory_);
    persistStorage();
}

bool PreferencesStore::flush() {
    if (writerKind_ == Writer::InTurn) {
        std::lock_guard io(ioMutex_);
        {
            std::lock_guard lock(mutex_);
            requeueUnwritten();
        }
        writePending();
        return unwritten_.empty();
    }
    std::unique_lock lock(mutex_);
    if (!unwritten_.empty()) {
        requeueUnwritten();
        wake_.notify_one();
    }
    idle_.wait(lock, [this] { return pending_.empty() && !busy_; });
    return unwritten_.empty();
}

std::vector<std::string> PreferencesStore::unwrittenFiles() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& entry : unwritten_) {
        names.push_back((directory_ / entry.first).string());
    }
    return names;
}

void PreferencesStore::removeStaleTemporaries() {
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory_, error), end; !error && it != end;
         it.increment(error)) {
        // unlink removes a planted link itself, never what it points at.
        if (isStaleTemporary(it->path().filename().string()) && ::unlink(it->path().c_str()) == 0) {
            log("Removed " + it->path().string() + ", left over by an interrupted save");
        }
    }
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
        writePending();
        idle_.notify_all();
    }
}

void PreferencesStore::writePending() {
    std::map<std::string, std::string> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
        busy_ = !batch.empty();
    }
    std::map<std::string, std::string> failed;
    if (!batch.empty()) {
        // A data directory removed while the game runs is made again rather than losing the save.
        std::error_code ignored;
        std::filesystem::create_directories(directory_, ignored);
        for (auto& [fileName, value] : batch) {
            if (!replaceDurably(directory_, fileName, value, kNewFileMode)) {
                log("The latest value of " + (directory_ / fileName).string() +
                    " is kept in memory and written again at the next save");
                failed.emplace(fileName, std::move(value));
            }
        }
        syncDirectory(directory_);
        persistStorage();
    }
    std::lock_guard lock(mutex_);
    for (auto& [fileName, value] : failed) {
        if (!pending_.contains(fileName)) {
            unwritten_[fileName] = std::move(value);
        }
    }
    for (const auto& entry : batch) {
        if (!failed.contains(entry.first)) {
            unwritten_.erase(entry.first);
        }
    }
    busy_ = false;
}

std::optional<std::filesystem::path>
PreferencesStore::keepAside(std::string_view label, std::string_view contents, std::string_view copiedKey) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base;
    for (const char ch : label) {
        base += keptAsIs(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    base += '-';
    base += stamp;
    // The copy is as private as the file it copies; without one, readable by its owner only.
    mode_t mode = kPrivateFileMode;
    if (const std::optional<std::string> copied = fileNameForKey(copiedKey)) {
        mode = permissionsOf(directory_ / *copied).value_or(kPrivateFileMode);
    }
    std::lock_guard io(ioMutex_);
    const std::filesystem::path tempPath = directory_ / (base + std::string(kTempInfix) + "-" + randomTag());
    if (!writeNewFile(tempPath, contents, mode)) {
        return std::nullopt;
    }
    // Two copies kept within one second get a counter, so none overwrites another.
    const std::optional<std::filesystem::path> kept =
        renameToFreeName(tempPath, (directory_ / base).string(), ".txt");
    if (!kept) {
        log("Could not keep " + tempPath.string() + " aside: " + errorText());
        ::unlink(tempPath.c_str());
        return std::nullopt;
    }
    syncDirectory(directory_);
    persistStorage();
    return kept;
}

} // namespace platform
