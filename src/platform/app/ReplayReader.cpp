/*
 * Reads replay text in chunks, hands it out a line at a time and turns the lines into frames.
 * ReplayStream reads the header as it is made, then one frame for each successful call of next();
 * the first error stays and ends the reading, while a last frame cut short leaves a warning and no
 * error. ReplayFileReader runs one stream over the file to check and count its frames, rewinds,
 * and plays through a second; parseReplay gathers a stream's frames in memory.
 */
#include "platform/app/ReplayReader.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Lines are gathered this many bytes at a time.
constexpr std::size_t kChunkBytes = 1u << 16;
static_assert(kChunkBytes > 2 * kMaxReplayLineBytes, "a whole line always fits beside what is left");

} // namespace

ReplayStream::ReplayStream(Source source, std::string sourceName)
    : source_(std::move(source)), name_(std::move(sourceName)), buffer_(kChunkBytes, '\0') {
    readHeader();
}

bool ReplayStream::fail(const std::string& message) {
    // The first message is kept, so a caller may report its own after nextLine has failed with a
    // more exact one.
    if (ok()) {
        error_ = name_ + ":" + std::to_string(std::max(lineNumber_, 1)) + ": " + message;
    }
    return false;
}

// The line is a view into buffer_, good until the next call, which may move the bytes.
bool ReplayStream::nextLine(std::string_view& line, bool& cut) {
    while (ok()) {
        const char* from = buffer_.data() + start_;
        const auto* newline = static_cast<const char*>(std::memchr(from, '\n', end_ - start_));
        if (newline != nullptr || (drained_ && start_ < end_)) {
            const std::size_t length =
                newline != nullptr ? static_cast<std::size_t>(newline - from) : end_ - start_;
            line = std::string_view(from, length);
            cut = newline == nullptr;
            start_ += newline != nullptr ? length + 1 : length;
            // Windows line ends, as an editor there may have saved the file.
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            ++lineNumber_;
            return true;
        }
        if (end_ - start_ > kMaxReplayLineBytes) {
            ++lineNumber_;
            return fail("a line longer than " + std::to_string(kMaxReplayLineBytes) +
                        " bytes, which no recording writes");
        }
        if (drained_) {
            return false;
        }
        // Whatever is left of a line moves to the front, and more comes in behind it.
        std::memmove(buffer_.data(), from, end_ - start_);
        end_ -= start_;
        start_ = 0;
        // With at most 256 bytes left over there is room to read into, so 0 can mean the end of
        // the text and not a full buffer. With 100 left over, the source is asked for 65436.
        const std::size_t got = source_(std::span<char>(buffer_.data() + end_, buffer_.size() - end_));
        end_ += got;
        drained_ = got == 0;
    }
    return false;
}

bool ReplayStream::readHeader() {
    std::string_view line;
    bool cut = false;
    if (!nextLine(line, cut) || (version_ = replayVersionOf(withoutByteOrderMark(line))) == 0) {
        return fail("not a replay file (expected \"" + std::string(kReplayFormat) + "\")");
    }
    if (!nextLine(line, cut) || !parseReplaySeed(line, header_.seed)) {
        // Set by hand because a text that ends early would leave the count at the line before.
        lineNumber_ = 2;
        return fail("expected \"seed N\" with N a whole number from 0 to 2^64-1");
    }
    if (version_ >= 3 && (!nextLine(line, cut) || !parseReplaySize(line, header_.width, header_.height))) {
        lineNumber_ = 3;
        return fail("expected \"size W H\" with sides from 64 to 16384 pixels");
    }
    // A number cut short may still read as one (a seed of 12 for 1234).
    return !cut || fail("the recording ends inside its first lines");
}

bool ReplayStream::next(ReplayFrame& frame) {
    std::string_view line;
    bool cut = false;
    while (nextLine(line, cut)) {
        if (cut) {
            // Even a line that reads as a frame may hold a number cut short.
            warning_ = name_ + ":" + std::to_string(lineNumber_) +
                       ": the last frame is cut short (the recording stopped while writing it); the " +
                       std::to_string(frames_) + " whole frames before it are played";
            return false;
        }
        // Blank lines are passed over but still counted, so messages name the line an editor
        // shows.
        if (line.empty()) {
            continue;
        }
        const std::optional<ReplayFrame> read = parseReplayFrame(line, version_);
        if (!read) {
            return fail("bad frame \"" + std::string(line) + "\" (expected " +
                        (version_ == 1 ? "DELTA TOUCHES X Y KEYS"
                                       : "DELTA TOUCHES X Y KEYS PAD STICKX STICKY INUSE") +
                        " with a delta of 0 to 1 s)");
        }
        frame = *read;
        ++frames_;
        return true;
    }
    return false;
}

std::optional<Replay> parseReplay(std::string_view text, const std::string& sourceName, std::string& error) {
    ReplayStream stream(
        [&text](std::span<char> into) {
            // Takes what it hands out off the front of `text`, so an empty rest gives 0, the end.
            const std::size_t n = std::min(into.size(), text.size());
            std::copy_n(text.data(), n, into.data());
            text.remove_prefix(n);
            return n;
        },
        sourceName);
    Replay replay;
    ReplayFrame frame;
    while (stream.next(frame)) {
        replay.frames.push_back(frame);
    }
    if (!stream.ok()) {
        error = stream.error();
        return std::nullopt;
    }
    replay.seed = stream.header().seed;
    replay.width = stream.header().width;
    replay.height = stream.header().height;
    replay.warning = stream.warning();
    return replay;
}

ReplayFileReader::ReplayFileReader(const std::filesystem::path& path)
    : name_(path.string()), file_(path, kMaxReplayBytes, FileOrigin::Named) {
    // The lambda holds `this`, and stream_ keeps a copy of it, so the reader must stay at its
    // address while it plays.
    const auto fromFile = [this](std::span<char> into) { return file_.readSome(into); };
    if (!file_.ok()) {
        error_ = "cannot read replay " + name_ + ": " + file_.reason();
        if (file_.status() == FileRead::Status::TooLarge) {
            error_ += ", more than any recording holds (over 40 hours of frames)";
        }
        return;
    }
    // Every line is checked before the first frame plays.
    ReplayStream check(fromFile, name_);
    ReplayFrame frame;
    while (check.next(frame)) {
        ++frameCount_;
    }
    // The file is asked again because a failed read could pass for the end of the text; rewinding
    // is tried once both are in order.
    if (!check.ok() || !file_.ok() || !file_.rewind()) {
        error_ = !check.ok() ? check.error() : "cannot read replay " + name_ + ": " + file_.reason();
        return;
    }
    header_ = check.header();
    warning_ = check.warning();
    // A fresh stream, as the checking one has run to its end; it reads the header again before the
    // frames.
    stream_.emplace(fromFile, name_);
}

bool ReplayFileReader::next(ReplayFrame& frame) {
    // Stops at the count found when checking, so lines added to the file since are not played.
    if (!stream_ || played_ == frameCount_) {
        return false;
    }
    if (!stream_->next(frame)) {
        log("The replay " + name_ + " changed while it played (" +
            (stream_->ok() ? std::string("it is shorter now") : stream_->error()) + "); it ends here");
        // Without the stream, later calls return false at the top and the message is logged once.
        stream_.reset();
        return false;
    }
    ++played_;
    return true;
}

} // namespace platform
