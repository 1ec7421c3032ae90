#pragma once
// Independent pieces of start-up work (the sounds, the music's notes, the sprites) done side by side
// on a few threads. A few, not one a piece: every thread made and ended, and every large buffer it
// maps and unmaps, takes the process's memory-map lock, which the main thread needs at the same time
// for every library it loads and page it touches while it opens the window. A hundred short-lived
// threads made the window open several tens of milliseconds later.

#include <cstddef>
#include <functional>

namespace platform {

/// How many threads runSideBySide uses at most: half the machine's processors (at least two), so
/// the main thread and the system keep the rest; one (the caller's) in a build without threads.
unsigned sideBySideThreads();

/// Runs work(0) ... work(count - 1), each exactly once, on up to `threads` threads, the caller's among
/// them, and returns when all are done. Pieces are taken in order as threads come free, so which
/// thread runs which piece varies; the pieces must not depend on each other. When no thread can be
/// made the caller runs every piece itself. The first exception a piece throws is thrown again here,
/// after every other piece has run.
void runSideBySide(std::size_t count, const std::function<void(std::size_t)>& work,
                   unsigned threads = sideBySideThreads());

} // namespace platform
