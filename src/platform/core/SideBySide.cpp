/*
 * Spreads numbered pieces over helper threads and the caller: each claims the next index from a
 * shared atomic counter until the count is reached. An exception is caught where its piece ran,
 * since one escaping a helper would end the process. The first is kept under a mutex and rethrown
 * once the helpers are joined.
 */
#include "platform/core/SideBySide.h"

#include "platform/core/Threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

unsigned sideBySideThreads() {
    if (!kOwnThreads) {
        return 1;
    }
    return std::max(2u, std::thread::hardware_concurrency() / 2);
}

void runSideBySide(std::size_t count, const std::function<void(std::size_t)>& work, unsigned threads) {
    std::atomic<std::size_t> next{0};
    std::mutex failedMutex;
    std::exception_ptr failed;
    const auto runPieces = [&] {
        for (std::size_t piece = next++; piece < count; piece = next++) {
            try {
                work(piece);
            } catch (...) {
                const std::lock_guard lock(failedMutex);
                if (!failed) {
                    failed = std::current_exception();
                }
            }
        }
    };
    std::vector<std::thread> helpers;
    // The caller works too, so one helper fewer is needed: 3 pieces on 8 threads give 2 helpers,
    // no pieces give 0.
    const std::size_t wanted = std::min<std::size_t>(count, std::max(threads, 1u)) - (count > 0 ? 1 : 0);
    for (std::size_t i = 0; i < wanted; ++i) {
        try {
            helpers.emplace_back(runPieces);
        } catch (const std::system_error&) {
            // No thread to spare: those already made and this one share the rest.
            break;
        }
    }
    runPieces();
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (failed) {
        std::rethrow_exception(failed);
    }
}

} // namespace platform
