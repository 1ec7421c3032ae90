#pragma once
// A recorded session: the seed, the window's size and, for every frame, the real delta and the input
// state. Playing it back through the same engine, in a window of the same size (touches are window
// pixels), gives the same run, frame for frame.

#include "platform/input/InputFrame.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ReplayFrame {
    float delta = 0.0f;
    InputFrame input;
};

struct Replay {
    std::uint64_t seed = 1;
    /// The window's size when recording began; 0 in files from before it was written down.
    int width = 0;
    int height = 0;
    std::vector<ReplayFrame> frames;
    /// Set when the text ended in the middle of its last frame, which is left out.
    std::string warning;
};

/// Writes a replay as text; reals are written so that they read back to the same bits. Every write is
/// checked: the first that fails (a full disk) stops the recording, says so once in the log and cuts
/// the file back to its last whole frame, and the game plays on.
class ReplayWriter {
public:
    /// Creates the file and writes the header; check ok() before use.
    ReplayWriter(const std::filesystem::path& path, std::uint64_t seed, int width, int height);
    /// Closes the file if close() did not.
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;
    /// Whether everything written so far is in the file.
    bool ok() const { return failure_.empty(); }
    /// Why the recording stopped ("No space left on device"); empty while it goes on.
    const std::string& failure() const { return failure_; }
    /// Appends one frame straight to the file, so a crash keeps everything up to the last frame.
    void write(const ReplayFrame& frame);
    /// Closes the file; false when it, or any write before, failed.
    bool close();

private:
    // Writes all of `bytes`; on failure stops the recording.
    void append(std::string_view bytes);
    // Records why and cuts the file back to its whole lines.
    void stop(const std::string& why);

    std::filesystem::path path_;
    int fd_ = -1;
    // The bytes of whole lines written so far.
    std::uint64_t kept_ = 0;
    std::uint64_t frames_ = 0;
    std::string failure_;
};

/// The first line of the replay text we write: the format's name and version.
inline constexpr std::string_view kReplayFormat = "skyfling-replay 3";

/// The first lines of replay text: the format's name and version, the seed and the window's size.
std::string replayHeader(std::uint64_t seed, int width, int height);

/// One frame as a line of replay text (no line feed); hexadecimal reals keep every bit.
std::string formatReplayFrame(const ReplayFrame& frame);

/// Longest real delta a frame may have; a replay that claims more is not one we wrote.
inline constexpr double kMaxReplayDelta = 1.0;

/// The format's version a replay's first line names (1 to 3), or 0 when it names none. Version 1 held
/// the pointer and the keys, version 2 adds the gamepad, version 3 the window's size.
int replayVersionOf(std::string_view firstLine);
/// The second line, "seed N".
bool parseReplaySeed(std::string_view line, std::uint64_t& seed);
/// The third line from version 3 on, "size W H", with sides --size could give.
bool parseReplaySize(std::string_view line, int& width, int& height);
/// One frame line of a replay of that version; nothing when it is not one we could have written.
std::optional<ReplayFrame> parseReplayFrame(std::string_view line, int version);

} // namespace platform
