#pragma once
// The diagnostic log: plain lines, no levels or prefixes, to stderr and to the log file.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Writes one diagnostic line (a line feed is added) to stderr, the log file and any listeners.
void log(std::string_view line);

/// Opens (appending) the log file; lines written before are not repeated in it. Refuses a symbolic
/// link, a pipe or anything else that is not a regular file, and says why in `error`.
bool openLogFile(const std::filesystem::path& path, std::string& error);

/// Closes the log file, if one is open.
void closeLogFile();

/// Turns the copy on stderr on or off (tests keep their output quiet).
void setLogToStderr(bool enabled);

/// Receives every line written while it is installed; tests use it to check log texts.
class LogListener {
public:
    explicit LogListener(std::function<void(std::string_view)> onLine);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    std::function<void(std::string_view)> onLine_;
};

} // namespace platform
