#pragma once
// Reading replays a line at a time. A replay file is checked whole when it is opened, so a file the
// game cannot use is refused before anything starts, and then played a frame at a time from the disk:
// a recording of many hours costs no more memory than one of a minute. Every frame of a recording
// ends with its line end, so a last line without one was cut short (the game was killed, the disk
// filled): the frames before it play, and the reader says so.

#include "platform/app/ReplayFile.h"
#include "platform/storage/FileRead.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// The largest replay file read: 1 GiB. A frame takes 50 to 110 bytes, so that is more than 40 hours
/// at 120 frames a second, longer than anyone records; only what is not a recording is larger.
inline constexpr std::uint64_t kMaxReplayBytes = 1ull << 30;
/// The longest line a replay may hold; every line we write is under half of it.
inline constexpr std::size_t kMaxReplayLineBytes = 256;

/// The lines before the frames.
struct ReplayHeader {
    std::uint64_t seed = 1;
    /// The window's size when recording began; 0 in files from before it was written down.
    int width = 0;
    int height = 0;
};

/// Replay text from a source of bytes: the header as it is made, then a frame at a time.
class ReplayStream {
public:
    /// Puts up to into.size() next bytes of the text into `into` and says how many; 0 at its end.
    using Source = std::function<std::size_t(std::span<char>)>;

    /// Reads the header; `sourceName` goes before the line number in messages.
    ReplayStream(Source source, std::string sourceName);
    ReplayStream(const ReplayStream&) = delete;
    ReplayStream& operator=(const ReplayStream&) = delete;

    /// False from the first line that is not what a recording writes; error() says where and why.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const ReplayHeader& header() const { return header_; }
    /// Reads the next frame into `frame`; false at the end of the text, or at a bad line.
    bool next(ReplayFrame& frame);
    /// Once the text has ended in the middle of a line: which line, and how many frames came before.
    const std::string& warning() const { return warning_; }

private:
    // The next line, without its line end, into `line`; false at the end of the text. `cut` says
    // that the text ended before the line did.
    bool nextLine(std::string_view& line, bool& cut);
    bool fail(const std::string& message);
    bool readHeader();

    Source source_;
    std::string name_;
    std::string buffer_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool drained_ = false;
    int lineNumber_ = 0;
    int version_ = 0;
    ReplayHeader header_;
    std::uint64_t frames_ = 0;
    std::string error_;
    std::string warning_;
};

/// Parses replay text held whole (tests, fuzzing); on failure returns nothing and sets error to
/// "name:line: message".
std::optional<Replay> parseReplay(std::string_view text, const std::string& sourceName, std::string& error);

/// A replay file, checked whole when opened and played from the disk. Only a regular file of at most
/// kMaxReplayBytes is read (a link to one is followed).
class ReplayFileReader {
public:
    explicit ReplayFileReader(const std::filesystem::path& path);
    ReplayFileReader(const ReplayFileReader&) = delete;
    ReplayFileReader& operator=(const ReplayFileReader&) = delete;

    /// Whether the file is a replay the game can play; else error() says why, naming the line.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const ReplayHeader& header() const { return header_; }
    /// How many whole frames the file holds.
    std::uint64_t frameCount() const { return frameCount_; }
    /// When the file ends in the middle of a frame, as a recording stopped while writing it does:
    /// which line, and that the frames before it play.
    const std::string& warning() const { return warning_; }
    /// The next frame to play, in file order; false after the last.
    bool next(ReplayFrame& frame);

private:
    std::string name_;
    RegularFileReader file_;
    std::optional<ReplayStream> stream_;
    ReplayHeader header_;
    std::uint64_t frameCount_ = 0;
    std::uint64_t played_ = 0;
    std::string error_;
    std::string warning_;
};

} // namespace platform
