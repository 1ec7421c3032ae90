/*
 * Checks a web address and hands it to the browser, or to the program named in program_. On the
 * desktop, open returns once that program has started; a detached thread waits for it to end and
 * records the result in an atomic it shares with latest(). So true from open means only that the
 * attempt began.
 */
#include "platform/system/UrlOpener.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

extern char** environ;

namespace platform {

bool UrlOpener::acceptable(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    if (address.size() <= kScheme.size() || address.substr(0, kScheme.size()) != kScheme) {
        return false;
    }
    return std::all_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Spaces, control characters and bytes from 0x7f up are refused, so other characters must
        // arrive percent-encoded.
        return byte > 0x20 && byte < 0x7f;
    });
}

bool UrlOpener::open(std::string_view address) {
    const std::string text(address);
    if (!acceptable(address)) {
        log("Refused to open a link that is not a plain https address: " + text);
        return false;
    }
#ifdef __EMSCRIPTEN__
    // A new tab of the page's own browser, with no way back to the game's page. The click that asked
    // for it was moments ago, so the browser still counts the opening as the player's.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, text.c_str());
    log("Opening " + text);
    return true;
#else
    // argv needs writable strings, hence the copies. No shell is involved, so characters such as &
    // or ; in the address stay plain text.
    std::string program = program_;
    std::string argument = text;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        log("Could not start " + program_ + " to open " + text + ": " + std::strerror(error));
        return false;
    }
    // Each launch gets its own result, so a slow earlier opener cannot overwrite that of a later
    // one. The thread holds a share and captures no this, so it may outlive the UrlOpener.
    latest_ = std::make_shared<std::atomic<Outcome>>(Outcome::Running);
    std::thread([pid, outcome = latest_, opener = program_] {
        int status = 0;
        pid_t done = -1;
        do {
            done = waitpid(pid, &status, 0);
        } while (done < 0 && errno == EINTR);
        // An opener killed by a signal, or one that exits with a nonzero status, counts as failed.
        const bool opened = done == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!opened) {
            log(opener + " could not open the address (no browser took it)");
        }
        outcome->store(opened ? Outcome::Opened : Outcome::Failed);
    }).detach();
    log("Opening " + text);
    return true;
#endif
}

UrlOpener::Outcome UrlOpener::latest() const {
    return latest_ == nullptr ? Outcome::None : latest_->load();
}

} // namespace platform
