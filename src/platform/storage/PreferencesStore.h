#pragma once
// The preferences store: string values by key, one UTF-8 file per key in the data directory.
//
// A set is visible to gets at once (an in-memory cache) and is written by a writer thread (or, in a
// build without threads, before setString returns, the same way): a new
// temporary file under a random name (created exclusively, never through a link), fsync, rename over
// the old file, fsync of the directory. A kill at any instant therefore leaves either the previous or
// the new value, whole; temporary files such a kill leaves behind are removed when the store opens.
// Queued writes of one key are coalesced, so only the newest value of a burst reaches the disk. A write
// that fails (full disk, read-only or vanished folder) leaves no file behind and keeps the value in
// memory: it is tried again at the next set and at flush, and flush says whether everything reached
// the disk. A replaced file keeps its permissions. All calls come from one thread (the main thread).
//
// Key names: every byte outside [A-Za-z0-9_-] is written in the file name as %XX (two upper-case hex
// digits), and ".pref" is appended, so no key can name another directory, a hidden file or the log.
// The empty key, and keys whose encoded name would exceed 200 bytes, are refused: hasKey is false,
// getString gives the fallback and setString logs and stores nothing.
//
// Key files are read without following links or waiting on pipes, and only when they are regular files
// of at most kMaxValueBytes. A key file that exists but cannot be read so (another user's, a directory,
// a link, a pipe, too large) is renamed to "<file>.unreadable-<seconds>" and logged, so that the next
// set of the key cannot replace bytes nobody has read.

#include "platform/core/Threads.h"

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform {

/// The default data directory: $XDG_DATA_HOME/skyfling, else ~/.local/share/skyfling.
std::filesystem::path defaultDataDirectory();

/// What a store's directory holds under a key, read without opening the store.
struct StoredValue {
    /// The file that holds the key (empty for a refused key name).
    std::filesystem::path file;
    /// The stored value; nothing when there is none or it could not be read.
    std::optional<std::string> value;
    /// Why a file that exists could not be read; empty otherwise.
    std::string error;
};

/// String values by key, persisted atomically, one file per key, written off the calling thread.
class PreferencesStore {
public:
    /// The largest value stored or read; a save text is under two kilobytes.
    static constexpr std::size_t kMaxValueBytes = 1u << 20;

    /// Where values are written: on a writer thread of the store's, or by the caller before each
    /// set returns (the browser, which has no threads to spare).
    enum class Writer { OwnThread, InTurn };

    /// Opens (creating if needed) the store in `directory` and starts its writer thread, if it has one.
    explicit PreferencesStore(std::filesystem::path directory,
                              Writer writer = kOwnThreads ? Writer::OwnThread : Writer::InTurn);
    /// Flushes every queued write, then stops the writer thread.
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    /// Whether the data directory exists (it could be created or was there).
    bool usable() const;
    /// The data directory.
    const std::filesystem::path& directory() const { return directory_; }

    /// Whether a value is stored (or queued) under `key`.
    bool hasKey(std::string_view key);
    /// The value under `key`, or `fallback` when there is none.
    std::string getString(std::string_view key, std::string_view fallback = {});
    /// Stores `value` under `key`; gets see it at once, the disk soon after. Values that failed to
    /// reach the disk before are tried again too. Values over kMaxValueBytes are refused and logged.
    void setString(std::string_view key, std::string_view value);
    /// Deletes every key (queued writes included); blocks until a write in progress has finished.
    void deleteAll();
    /// Tries again every value whose write failed, then blocks until every queued write has been tried.
    /// True when every value set so far is on the disk.
    bool flush();
    /// The files whose latest value is only in memory, because its write failed.
    std::vector<std::string> unwrittenFiles();

    /// Writes `contents` durably to a new file "<label>-<timestamp>.txt" beside the keys (not a key:
    /// deleteAll leaves it) with the permissions of the file of `copiedKey` (owner-only when there is
    /// none), and returns its path, or nothing when it could not be written.
    std::optional<std::filesystem::path> keepAside(std::string_view label, std::string_view contents,
                                                   std::string_view copiedKey);

    /// Reads the value under `key` in `directory` and changes nothing: no directory, file or thread
    /// is created, and an unreadable file stays where it is.
    static StoredValue peek(const std::filesystem::path& directory, std::string_view key);

    /// The file name that holds `key`, or nothing for a refused key name.
    static std::optional<std::string> fileNameForKey(std::string_view key);

private:
    void writerLoop();
    // Writes what is pending as one batch; ioMutex_ must be held.
    void writePending();
    std::optional<std::string> readFile(const std::string& fileName) const;
    void removeStaleTemporaries();
    // Moves unwritten_ back into pending_; mutex_ must be held.
    void requeueUnwritten();

    std::filesystem::path directory_;
    bool usable_ = false;
    // Main-thread view of every key looked at so far: a value, or nothing for "no such key".
    std::unordered_map<std::string, std::optional<std::string>> cache_;

    // Shared with the writer thread. ioMutex_ is held while the writer touches files, so deleteAll can
    // wait for a write in flight; it is always taken before mutex_.
    std::mutex ioMutex_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<std::string, std::string> pending_;
    // Latest values whose write failed, waiting for the next set or flush.
    std::map<std::string, std::string> unwritten_;
    bool busy_ = false;
    bool stopping_ = false;
    Writer writerKind_;
    std::thread writer_;
};

} // namespace platform
