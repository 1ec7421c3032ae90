#pragma once
// Opens web addresses in the desktop's browser through its opener program (xdg-open on Linux).
// The program is started directly with an argument vector (posix_spawnp), never through a shell,
// so nothing in an address is ever read as a command. Only https addresses made of printable
// characters without spaces are opened; anything else is refused and logged. When the opener cannot
// be started (none installed) that is logged and the game carries on.
//
// Each opener started is waited for on a thread of its own, so that none is left behind as a
// zombie, and its exit says whether a browser took the address: the game never waits for it (a
// browser started by the opener may run on after the game has ended). In the browser the page opens
// the address in a new tab instead, after the same check.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class UrlOpener {
public:
    explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    /// Whether an address is one the opener will pass on.
    static bool acceptable(std::string_view address);
    /// Starts the opener on the address; false (with a log line) when refused or not started.
    bool open(std::string_view address);

    /// How the opener started by the latest open() did: still running, ended well, or ended with a
    /// failure (a non-zero exit: no browser took the address). None before a first start.
    enum class Outcome : std::uint8_t { None, Running, Opened, Failed };
    Outcome latest() const;

private:
    std::string program_;
    // Shared with the thread that waits for the latest opener, which may outlive this object.
    std::shared_ptr<std::atomic<Outcome>> latest_;
};

} // namespace platform
