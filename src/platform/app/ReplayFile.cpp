/*
 * Turns a recorded session into lines of text and back. replayHeader and formatReplayFrame make
 * the text that ReplayWriter appends; the parse functions take one line each and refuse values
 * outside the ranges given here. A reader calls them in file order: version, seed, size from
 * version 3 on, then frames with that version. ReplayWriter goes by its failure text: once that is
 * set, nothing more is written. Formatter and parser share one field order, so a change to either
 * needs the other changed.
 */
#include "platform/app/ReplayFile.h"

#include "platform/app/LaunchOptions.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// Version 1 held the pointer and the keys; version 2 adds the gamepad; version 3 the window's size.
// All three are read.
constexpr std::string_view kMagicV1 = "skyfling-replay 1";
constexpr std::string_view kMagicV2 = "skyfling-replay 2";
constexpr std::string_view kMagic = kReplayFormat;
// Touch positions are screen pixels; anything beyond this is not from a screen.
constexpr double kMaxCoordinate = 1.0e6;

// Runs of spaces count as one, so "seed  7" gives two words; a tab stays part of its word. The
// words point into the text of `line` and last as long as it does.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t stop = std::min(line.find(' ', start), line.size());
        found.push_back(line.substr(start, stop - start));
        at = stop;
    }
    return found;
}

// The whole word as a whole number of type T, nothing before or after it.
template <typename T> bool parseWhole(std::string_view word, T& value) {
    // "12x" stops at the x and is refused by the end test; a number too large for T comes back as
    // an error, and so does "-1" for an unsigned T.
    const auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), value);
    return status == std::errc{} && end == word.data() + word.size();
}

// The whole word as a real in [low, high]; NaN fails every comparison and so every range.
bool parseReal(std::string_view word, double low, double high, double& value) {
    // Every real we write is far shorter; copied to end in a zero for strtod.
    char text[64] = {};
    if (word.empty() || word.size() >= sizeof text) {
        return false;
    }
    std::copy(word.begin(), word.end(), text);
    char* end = nullptr;
    // Takes the hexadecimal form formatReplayFrame writes as well as plain decimals such as 0.5.
    value = std::strtod(text, &end);
    return end == text + word.size() && value >= low && value <= high;
}

} // namespace

int replayVersionOf(std::string_view firstLine) {
    return firstLine == kMagic ? 3 : firstLine == kMagicV2 ? 2 : firstLine == kMagicV1 ? 1 : 0;
}

bool parseReplaySeed(std::string_view line, std::uint64_t& seed) {
    const std::vector<std::string_view> parts = words(line);
    return parts.size() == 2 && parts[0] == "seed" && parseWhole(parts[1], seed);
}

bool parseReplaySize(std::string_view line, int& width, int& height) {
    const std::vector<std::string_view> parts = words(line);
    return parts.size() == 3 && parts[0] == "size" && parseWhole(parts[1], width) &&
           parseWhole(parts[2], height) && isWindowSize(width, height);
}

// Version 1 frames: DELTA TOUCHES X Y KEYS. Version 2 adds PAD STICKX STICKY INUSE.
std::optional<ReplayFrame> parseReplayFrame(std::string_view line, int version) {
    const std::vector<std::string_view> parts = words(line);
    // Version 3 changed the header alone, so its frame lines have the nine fields of version 2.
    const std::size_t fields = version == 1 ? 5 : 9;
    double delta = 0.0;
    double x = 0.0;
    double y = 0.0;
    int touches = 0;
    unsigned keys = 0;
    // The count is tested first because the tests after it index into parts. The upper limits on
    // keys fit 16 bits, so the narrowing below loses nothing.
    if (parts.size() != fields || !parseReal(parts[0], 0.0, kMaxReplayDelta, delta) ||
        !parseWhole(parts[1], touches) || !parseReal(parts[2], -kMaxCoordinate, kMaxCoordinate, x) ||
        !parseReal(parts[3], -kMaxCoordinate, kMaxCoordinate, y) || !parseWhole(parts[4], keys) ||
        touches < 0 || touches > 64 || keys > (version == 1 ? 0xFFu : 0xFFFFu)) {
        return std::nullopt;
    }
    ReplayFrame frame;
    frame.delta = static_cast<float>(delta);
    frame.input.touchCount = touches;
    frame.input.firstTouch = {static_cast<float>(x), static_cast<float>(y)};
    frame.input.keysHeld = static_cast<std::uint16_t>(keys);
    if (version == 1) {
        return frame;
    }
    unsigned pad = 0;
    double stickX = 0.0;
    double stickY = 0.0;
    unsigned inUse = 0;
    if (!parseWhole(parts[5], pad) || pad > 0xFFFFu || !parseReal(parts[6], -1.0, 1.0, stickX) ||
        !parseReal(parts[7], -1.0, 1.0, stickY) || !parseWhole(parts[8], inUse) || inUse > 1) {
        return std::nullopt;
    }
    frame.input.padHeld = static_cast<std::uint16_t>(pad);
    frame.input.padStick = {static_cast<float>(stickX), static_cast<float>(stickY)};
    frame.input.padInUse = inUse == 1;
    return frame;
}

ReplayWriter::ReplayWriter(const std::filesystem::path& path, std::uint64_t seed, int width, int height)
    : path_(path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        failure_ = std::strerror(errno);
        return;
    }
    append(replayHeader(seed, width, height));
}

ReplayWriter::~ReplayWriter() {
    close();
}

// One write may take part of the bytes, so the rest is offered again from `done`. kept_ grows once
// the whole text is in: if 30 bytes of an 80-byte line fit before the disk fills, it still marks
// the end of the line before, and stop() cuts there.
void ReplayWriter::append(std::string_view bytes) {
    std::size_t done = 0;
    while (ok() && done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write of zero bytes sets no errno, so it gets words of its own.
            stop(n < 0 ? std::strerror(errno) : "nothing more could be written");
            return;
        }
        done += static_cast<std::size_t>(n);
    }
    kept_ += done;
}

void ReplayWriter::stop(const std::string& why) {
    failure_ = why;
    // The line that did not fit goes, so the file reads to its end (a pipe cannot be cut, and need not be).
    if (::ftruncate(fd_, static_cast<off_t>(kept_)) != 0 && errno != EINVAL) {
        failure_ += "; its last line is cut short";
    }
}

void ReplayWriter::write(const ReplayFrame& frame) {
    if (!ok()) {
        return;
    }
    append(formatReplayFrame(frame) + "\n");
    // append may have set the failure just now. Later calls leave at the top, which is why the log
    // gets this message once.
    if (ok()) {
        ++frames_;
        return;
    }
    log("The recording " + path_.string() + " stopped after " + std::to_string(frames_) +
        " frames: " + failure_ + "; the game plays on unrecorded");
}

bool ReplayWriter::close() {
    if (fd_ < 0) {
        return ok();
    }
    // Cleared before closing, so a second call, such as the destructor's, does not close the
    // descriptor again.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 && ok()) {
        failure_ = std::strerror(errno);
        log("The recording " + path_.string() + " could not be closed: " + failure_);
    }
    return ok();
}

std::string replayHeader(std::uint64_t seed, int width, int height) {
    return std::string(kMagic) + "\nseed " + std::to_string(seed) + "\nsize " + std::to_string(width) + " " +
           std::to_string(height) + "\n";
}

std::string formatReplayFrame(const ReplayFrame& frame) {
    const InputFrame& in = frame.input;
    char line[256];
    // %a gives a real's exact binary value: 0.5 becomes 0x1p-1. The nine fields stand in the order
    // parseReplayFrame reads them.
    std::snprintf(line, sizeof line, "%a %d %a %a %u %u %a %a %d", static_cast<double>(frame.delta),
                  in.touchCount, static_cast<double>(in.firstTouch.x), static_cast<double>(in.firstTouch.y),
                  static_cast<unsigned>(in.keysHeld), static_cast<unsigned>(in.padHeld),
                  static_cast<double>(in.padStick.x), static_cast<double>(in.padStick.y),
                  in.padInUse ? 1 : 0);
    return line;
}

} // namespace platform
