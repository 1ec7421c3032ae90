#pragma once
// Opens web addresses in the desktop's browser through its opener program (xdg-open on Linux).
// The program is started directly with an argument vector (posix_spawnp), never through a shell,
// so nothing in an address is ever read as a command. Only https addresses made of printable
// characters without spaces are opened; anything else is refused and logged. When the opener cannot
// be started (none installed) that is logged and the game carries on.
//
// Finished children are reaped, without waiting, at the next open and when the opener goes. In the
// browser the page opens the address in a new tab instead, after the same check.

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace platform {

class UrlOpener {
public:
    explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    /// Whether an address is one the opener will pass on.
    static bool acceptable(std::string_view address);
    /// Starts the opener on the address; false (with a log line) when refused or not started.
    bool open(std::string_view address);

private:
    void reap();

    std::string program_;
    std::vector<pid_t> children_;
};

} // namespace platform
