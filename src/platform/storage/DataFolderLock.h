#pragma once
// One game per data folder. A game holds an advisory lock (flock) on "skyfling.lock" in its data
// folder for as long as it runs, so a second game on the same folder learns at its start that the
// folder is taken, instead of playing on and losing one of the two games' progress when both save.
// The kernel lets the lock go when the process ends, however it ends: the file a killed game leaves
// behind never blocks the next. Commands that only read the folder (save show) take no lock.
//
// The file holds the holder's process id, for the message of the game it keeps out. A lock file that
// is no plain file (a link, a pipe, a directory) is moved aside like an unreadable key file and made
// afresh. In a folder where no file can be made nothing can be saved either, and the game plays
// unlocked.

#include <filesystem>
#include <string>

namespace platform {

class DataFolderLock {
public:
    enum class Status {
        /// This game holds the folder.
        Held,
        /// Another process holds it.
        Taken,
        /// No lock could be had (a read-only folder, a file system without locks): see reason().
        Unavailable,
    };

    /// Takes the lock of `directory`, which must exist, without waiting for it.
    explicit DataFolderLock(const std::filesystem::path& directory);
    /// Lets the folder go.
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Status status() const { return status_; }
    /// The lock file.
    const std::filesystem::path& file() const { return file_; }
    /// When Taken, the holder's process id as it wrote it down (0 when it could not be read).
    long holder() const { return holder_; }
    /// When Unavailable, why.
    const std::string& reason() const { return reason_; }

private:
    // One attempt; false when the file was in the way and has been moved aside for another.
    bool tryLock();

    std::filesystem::path file_;
    int fd_ = -1;
    Status status_ = Status::Unavailable;
    long holder_ = 0;
    std::string reason_;
};

} // namespace platform
