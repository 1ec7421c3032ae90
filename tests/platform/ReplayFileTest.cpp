// Replay files keep every bit of deltas and positions, and bad files are refused with the line named.

#include "TestSupport.h"
#include "platform/app/ReplayReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sys/stat.h>

namespace {

// A replay file as the game reads it: checked whole, then played frame by frame.
std::optional<platform::Replay> readBack(const std::filesystem::path& path, std::string& error) {
    platform::ReplayFileReader reader(path);
    if (!reader.ok()) {
        // A refused file hands its message out through error; when the file is accepted, error
        // keeps whatever it held.
        error = reader.error();
        return std::nullopt;
    }
    platform::Replay replay;
    replay.seed = reader.header().seed;
    replay.width = reader.header().width;
    replay.height = reader.header().height;
    platform::ReplayFrame frame;
    while (reader.next(frame)) {
        replay.frames.push_back(frame);
    }
    // The reader counted the frames during its check, and playing must yield just as many. A
    // mismatch fails the calling test, but the replay is still returned.
    EXPECT_EQ(replay.frames.size(), reader.frameCount());
    return replay;
}

} // namespace

TEST(ReplayFile, RoundTripsEveryBit) {
    testsupport::ScratchDir dir("replay");
    const auto path = dir.path() / "run.replay";
    std::vector<platform::ReplayFrame> frames;
    for (int i = 0; i < 50; ++i) {
        platform::ReplayFrame f;
        // Deltas like 1/60.37 have no short decimal form, so a writer that rounded them would be
        // caught by the exact comparison below.
        f.delta = 1.0f / (60.0f + static_cast<float>(i) * 0.37f);
        f.input.touchCount = i % 3;
        f.input.firstTouch = {static_cast<float>(i) * 10.1f + 0.3f, 719.7f - static_cast<float>(i)};
        // Runs over ten key bits, and the pad below over nine: i = 28 gives 1036 % 1024 = 12, so
        // the patterns wrap and mix instead of just growing.
        f.input.keysHeld = static_cast<std::uint16_t>((i * 37) % 1024);
        f.input.padHeld = static_cast<std::uint16_t>((i * 11) % 512);
        // Sine and cosine stay within -1..1, the range the reader accepts for a stick.
        f.input.padStick = {std::sin(static_cast<float>(i)), -std::cos(static_cast<float>(i) * 0.7f)};
        f.input.padInUse = i % 4 != 0;
        frames.push_back(f);
    }
    {
        // The writer has its own scope, so the file is closed before it is read back. The seed
        // needs more than 32 bits, which shows up any narrowing on the way.
        platform::ReplayWriter writer(path, 987654321012345ull, 720, 1280);
        ASSERT_TRUE(writer.ok());
        for (const auto& f : frames) {
            writer.write(f);
        }
    }
    std::string error;
    const auto replay = readBack(path, error);
    ASSERT_TRUE(replay.has_value()) << error;
    EXPECT_EQ(replay->seed, 987654321012345ull);
    EXPECT_EQ(replay->width, 720);
    EXPECT_EQ(replay->height, 1280);
    ASSERT_EQ(replay->frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Compared with EXPECT_EQ, not with a tolerance: a replay must feed the game the very same
        // bits, since a small difference could grow over a run.
        EXPECT_EQ(replay->frames[i].delta, frames[i].delta);
        EXPECT_EQ(replay->frames[i].input, frames[i].input);
    }
}

TEST(ReplayFile, RefusesBadFilesNamingTheLine) {
    testsupport::ScratchDir dir("replay-bad");
    // Each case pairs a file's text with the line number its error must carry, counted from 1.
    // Blank lines are skipped but counted: after the version, the seed and two blank lines, the
    // delta 0x1.4p+2 (5 seconds) is refused at ":5:". The delta 0x1.0000000000001p+0 is one double
    // step above 1 and would round to 1.0f, so the limit has to be tested before the number is
    // narrowed to float. Likewise 0x1p+377 fits a double but no float.
    const struct {
        const char* text;
        const char* expectedInError;
    } cases[] = {
        {"", ":1:"},
        {"something else\n", ":1:"},
        {"skyfling-replay 1\nseed x\n", ":2:"},
        {"skyfling-replay 1\nseed -1\n", ":2:"},
        {"skyfling-replay 1\nseed 3 and more\n", ":2:"},
        {"skyfling-replay 1\nseed 3\n0x1p-7 0 0x0p+0 0x0p+0 0 junk\n", ":3:"},
        {"skyfling-replay 1\nseed 3\n0x1p-7 99999999999 0x0p+0 0x0p+0 0\n", ":3:"},
        {"skyfling-replay 1\nseed 3\n0x1p-7 0 0x0p+0 0x0p+0 0\ngarbage\n", ":4:"},
        {"skyfling-replay 1\nseed 3\n-0x1p-7 0 0x0p+0 0x0p+0 0\n", ":3:"},
        // Deltas that no recording writes: not a number, endless, negative, longer than a second.
        {"skyfling-replay 1\nseed 3\n0x1p-7 0 0x0p+0 0x0p+0 0\nnan 0 0x0p+0 0x0p+0 0\n", ":4:"},
        {"skyfling-replay 1\nseed 3\n-nan 0 0x0p+0 0x0p+0 0\n", ":3:"},
        {"skyfling-replay 1\nseed 3\ninf 0 0x0p+0 0x0p+0 0\n", ":3:"},
        {"skyfling-replay 1\nseed 3\n-0x1p-20 0 0x0p+0 0x0p+0 0\n", ":3:"},
        {"skyfling-replay 1\nseed 3\n0x1.0000000000001p+0 0 0x0p+0 0x0p+0 0\n", ":3:"},
        {"skyfling-replay 1\nseed 3\n\n\n0x1.4p+2 0 0x0p+0 0x0p+0 0\n", ":5:"},
        {"skyfling-replay 1\nseed 3\n0x1p-7 1 nan 0x0p+0 0\n", ":3:"},
        {"skyfling-replay 1\nseed 3\n0x1p-7 1 0x0p+0 -inf 0\n", ":3:"},
        {"skyfling-replay 1\nseed 3\n0x1p-7 1 0x1p+377 0x0p+0 0\n", ":3:"},
        // Version 1 had five fields and eight keys; version 2 has nine fields and a stick within -1..1.
        {"skyfling-replay 1\nseed 3\n0x1p-7 0 0x0p+0 0x0p+0 256\n", ":3:"},
        {"skyfling-replay 1\nseed 3\n0x1p-7 0 0x0p+0 0x0p+0 0 0 0x0p+0 0x0p+0 0\n", ":3:"},
        {"skyfling-replay 2\nseed 3\n0x1p-7 0 0x0p+0 0x0p+0 0\n", ":3:"},
        {"skyfling-replay 2\nseed 3\n0x1p-7 0 0x0p+0 0x0p+0 0 65536 0x0p+0 0x0p+0 0\n", ":3:"},
        {"skyfling-replay 2\nseed 3\n0x1p-7 0 0x0p+0 0x0p+0 0 0 0x1.0001p+0 0x0p+0 1\n", ":3:"},
        {"skyfling-replay 2\nseed 3\n0x1p-7 0 0x0p+0 0x0p+0 0 0 0x0p+0 nan 1\n", ":3:"},
        {"skyfling-replay 2\nseed 3\n0x1p-7 0 0x0p+0 0x0p+0 0 0 0x0p+0 0x0p+0 2\n", ":3:"},
        // Version 3 writes down the window's size, with the sides --size takes.
        {"skyfling-replay 3\nseed 3\n", ":3:"},
        {"skyfling-replay 3\nseed 3\n0x1p-7 0 0x0p+0 0x0p+0 0 0 0x0p+0 0x0p+0 0\n", ":3:"},
        {"skyfling-replay 3\nseed 3\nsize 1280\n", ":3:"},
        {"skyfling-replay 3\nseed 3\nsize 1280 x\n", ":3:"},
        {"skyfling-replay 3\nseed 3\nsize 63 720\n", ":3:"},
        {"skyfling-replay 3\nseed 3\nsize 1280 16385\n", ":3:"},
        {"skyfling-replay 3\nseed 3\nsize 1280 720\n0x1p-7 0 0x0p+0 0x0p+0 0\n", ":4:"},
        {"skyfling-replay 4\nseed 3\n", ":1:"},
    };
    for (const auto& c : cases) {
        const auto path = dir.path() / "bad.replay";
        // The same path serves all cases: opening it truncates the previous text, and the
        // temporary stream closes at the end of this statement, before the file is read.
        std::ofstream(path) << c.text;
        std::string error;
        EXPECT_FALSE(readBack(path, error).has_value()) << c.text;
        EXPECT_NE(error.find(c.expectedInError), std::string::npos) << error;
    }
    std::string error;
    // A file that cannot be opened takes the same way out as a bad one: no replay.
    EXPECT_FALSE(readBack(dir.path() / "missing", error).has_value());
}

TEST(ReplayFile, TakesDeltasUpToOneSecond) {
    std::string error;
    // Both ends of the range are allowed: 0x0p+0 is 0 seconds and 0x1p+0 exactly 1. The file name
    // passed along serves the messages; the text itself comes from memory.
    const auto replay = platform::parseReplay(
        "skyfling-replay 1\nseed 3\n0x0p+0 0 0x0p+0 0x0p+0 0\n0x1p+0 0 0x0p+0 0x0p+0 0\n", "edge.replay",
        error);
    ASSERT_TRUE(replay.has_value()) << error;
    ASSERT_EQ(replay->frames.size(), 2u);
    EXPECT_EQ(replay->frames[0].delta, 0.0f);
    EXPECT_EQ(replay->frames[1].delta, 1.0f);
}

TEST(ReplayFile, ReadsRecordingsMadeBeforeGamepadsWithNoPadInUse) {
    std::string error;
    // The position is hexadecimal floating point: 0x1.4p+9 is 1.25 * 512 = 640 and 0x1.68p+8 is
    // 1.40625 * 256 = 360. The last field, 17 = 16 + 1, has two bits set, one for each of the two
    // keys checked below.
    const auto replay = platform::parseReplay("skyfling-replay 1\nseed 3\n0x1p-7 1 0x1.4p+9 0x1.68p+8 17\n",
                                              "old.replay", error);
    ASSERT_TRUE(replay.has_value()) << error;
    // Nor was the window's size written down then.
    EXPECT_EQ(replay->width, 0);
    ASSERT_EQ(replay->frames.size(), 1u);
    const platform::InputFrame& input = replay->frames[0].input;
    EXPECT_EQ(input.touchCount, 1);
    EXPECT_EQ(input.firstTouch, (platform::Vec2{640.0f, 360.0f}));
    EXPECT_TRUE(input.keyHeld(platform::Key::Space));
    EXPECT_TRUE(input.keyHeld(platform::Key::P));
    EXPECT_EQ(input.padHeld, 0);
    EXPECT_FALSE(input.padInUse);
}

namespace {

// A frame that can be told from its neighbours by its input: frame 3 has one touch at (3.25,
// 300.5). The quarter and the half are exact in binary, so inputs can be compared with ==. The
// delta is the same for all frames and identifies none.
platform::ReplayFrame numberedFrame(int i) {
    platform::ReplayFrame f;
    f.delta = 1.0f / 120.0f;
    f.input.touchCount = i % 2;
    f.input.firstTouch = {static_cast<float>(i) + 0.25f, 300.5f};
    return f;
}

} // namespace

TEST(ReplayFile, ARecordingTheDiskStopsSaysSoOnceAndKeepsEveryWholeFrame) {
    testsupport::ScratchDir dir("replay-full");
    const auto path = dir.path() / "run.replay";
    testsupport::LogCapture log;
    int written = 0;
    {
        // Declared before the writer and so destroyed after it: the writer also closes under the
        // limit, and the limit is gone by the time the file is read back.
        const testsupport::FileSizeLimit limit(4000);
        platform::ReplayWriter writer(path, 7, 1280, 720);
        ASSERT_TRUE(writer.ok()) << writer.failure();
        for (int i = 0; i < 400; ++i) {
            writer.write(numberedFrame(i));
            // A frame counts when the writer is still well after taking it. The comparison with
            // the file further down holds only if a failed write is reported for the very frame
            // that did not fit, not some frames later.
            written += writer.ok() ? 1 : 0;
        }
        EXPECT_FALSE(writer.ok());
        EXPECT_NE(writer.failure().find("File too large"), std::string::npos) << writer.failure();
        // Closing reports the earlier failure again, so a caller that looks at nothing but close()
        // still learns that the recording is incomplete.
        EXPECT_FALSE(writer.close());
    }
    // The two bounds keep the test meaningful: the header and a good number of frames did fit, and
    // the limit was reached before the loop ran out.
    ASSERT_GT(written, 10);
    ASSERT_LT(written, 400);
    const std::string text = testsupport::readRaw(path);
    ASSERT_FALSE(text.empty());
    // The frame that hit the limit must leave no partial line behind.
    EXPECT_EQ(text.back(), '\n') << "the file ends in the middle of a line";
    std::string error;
    const auto replay = platform::parseReplay(text, "run.replay", error);
    ASSERT_TRUE(replay) << error;
    ASSERT_EQ(replay->frames.size(), static_cast<std::size_t>(written));
    for (int i = 0; i < written; ++i) {
        EXPECT_EQ(replay->frames[static_cast<std::size_t>(i)].input, numberedFrame(i).input);
    }
    // Said once, however many frames came after.
    const std::string said =
        "run.replay stopped after " + std::to_string(written) + " frames: File too large";
    // The writes go on after the failure, up to frame 399, and none of them may log the message
    // again.
    EXPECT_EQ(std::count_if(
                  log.lines.begin(), log.lines.end(),
                  [&](const std::string& line) { return line.find("stopped after") != std::string::npos; }),
              1);
    EXPECT_TRUE(log.contains(said));
}

TEST(ReplayFile, ARecordingOnADeviceThatTakesNothingFailsAtItsHeader) {
    // Linux lets /dev/full be opened but fails writes to it with "No space left on device". The
    // constructor writes the header, so the failure shows before any frame is given.
    platform::ReplayWriter writer("/dev/full", 7, 1280, 720);
    EXPECT_FALSE(writer.ok());
    EXPECT_NE(writer.failure().find("No space left on device"), std::string::npos) << writer.failure();
}

TEST(ReplayFile, OnlyARegularFileOfARecordingsSizeIsPlayed) {
    testsupport::ScratchDir dir("replay-files");
    const auto good = dir.path() / "good.replay";
    std::ofstream(good) << platform::replayHeader(3, 1280, 720)
                        << platform::formatReplayFrame(numberedFrame(1)) << "\n";
    std::filesystem::create_symlink(good, dir.path() / "linked.replay");
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
    // does here: a reader that just opened the path would hang the test.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.replay").c_str(), 0600), 0);
    // Reached through a link, so the kind of file has to be judged at the link's target. Reading
    // /dev/zero would never come to an end.
    std::filesystem::create_symlink("/dev/zero", dir.path() / "zero.replay");
    std::filesystem::create_directory(dir.path() / "folder.replay");
    {
        // Sparse: the size is there without the disk space.
        std::ofstream(dir.path() / "huge.replay") << platform::replayHeader(3, 1280, 720);
        // One byte over the limit, the smallest size that must be refused. The header in front is
        // a good one, so size is the sole ground for refusal.
        std::filesystem::resize_file(dir.path() / "huge.replay", platform::kMaxReplayBytes + 1);
    }
    const struct {
        const char* name;
        const char* message;
    } refused[] = {
        {"pipe.replay", "not a regular file (a pipe)"},
        {"zero.replay", "not a regular file (a device)"},
        {"folder.replay", "not a regular file (a directory)"},
        {"huge.replay", "larger than 1073741824 bytes, more than any recording holds"},
        {"missing.replay", "No such file or directory"},
    };
    for (const auto& c : refused) {
        // Constructing the reader is enough: each of these is refused there, before a frame is
        // asked for.
        const platform::ReplayFileReader reader(dir.path() / c.name);
        EXPECT_FALSE(reader.ok()) << c.name;
        EXPECT_NE(reader.error().find(c.message), std::string::npos) << c.name << ": " << reader.error();
    }
    // A link a person gives is followed.
    std::string error;
    const auto linked = readBack(dir.path() / "linked.replay", error);
    ASSERT_TRUE(linked) << error;
    ASSERT_EQ(linked->frames.size(), 1u);
    EXPECT_EQ(linked->frames[0].input, numberedFrame(1).input);
}

TEST(ReplayFile, ALineLongerThanAnyFrameIsRefusedWithoutReadingItWhole) {
    testsupport::ScratchDir dir("replay-long");
    const auto path = dir.path() / "long.replay";
    std::ofstream(path) << platform::replayHeader(3, 1280, 720) << std::string(10u << 20, '7') << "\n";
    const platform::ReplayFileReader reader(path);
    EXPECT_FALSE(reader.ok());
    EXPECT_NE(reader.error().find("long.replay:4: a line longer than 256 bytes"), std::string::npos)
        << reader.error();
}

TEST(ReplayFile, AFileThatChangesWhilePlayingEndsWhereItNoLongerHoldsAFrame) {
    testsupport::ScratchDir dir("replay-changed");
    const auto path = dir.path() / "run.replay";
    // Truncates and rewrites the same file instead of replacing it, so a reader that already has
    // it open sees the new content. The stream closes when the lambda returns, which puts all of
    // the text in place.
    const auto write = [&path](int frames, const char* tail) {
        std::ofstream out(path, std::ios::trunc);
        out << platform::replayHeader(3, 1280, 720);
        for (int i = 0; i < frames; ++i) {
            out << platform::formatReplayFrame(numberedFrame(i)) << "\n";
        }
        out << tail;
    };
    // Far more than the reader takes in at once, so most is read as it plays.
    write(4000, "");
    platform::ReplayFileReader reader(path);
    ASSERT_TRUE(reader.ok()) << reader.error();
    EXPECT_EQ(reader.frameCount(), 4000u);
    // Rewritten in place between the check and the play: the line after frame 3000 is no frame now.
    write(3000, "garbage\n");
    testsupport::LogCapture log;
    platform::ReplayFrame frame;
    int played = 0;
    // The first 3000 lines are the same bytes in both versions, so what the reader already held
    // and what it reads afterwards join without a break. At "garbage" next() returns false,
    // although 4000 frames were counted.
    while (reader.next(frame)) {
        EXPECT_EQ(frame.input, numberedFrame(played).input);
        ++played;
    }
    EXPECT_EQ(played, 3000);
    EXPECT_TRUE(log.contains("run.replay changed while it played ("))
        << (log.lines.empty() ? "" : log.lines[0]);
}

TEST(ReplayFile, ARecordingCutInItsLastLinePlaysEveryWholeFrameAndSaysSo) {
    std::string whole = platform::replayHeader(3, 1280, 720);
    for (int i = 0; i < 3; ++i) {
        whole += platform::formatReplayFrame(numberedFrame(i)) + "\n";
    }
    const std::string last = platform::formatReplayFrame(numberedFrame(3));
    const struct {
        const char* name;
        std::string text;
    } cuts[] = {
        {"in a number", whole + last.substr(0, 9)},
        {"after one field", whole + last.substr(0, last.find(' ') + 1)},
        // Even a line that would read as a frame: its last number may be cut short.
        {"before its line end", whole + last},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        std::string error;
        const auto replay = platform::parseReplay(cut.text, "run.replay", error);
        // A cut last line is no error: the replay is returned and the loss is told in its warning.
        ASSERT_TRUE(replay) << error;
        ASSERT_EQ(replay->frames.size(), 3u);
        EXPECT_EQ(replay->frames[2].input, numberedFrame(2).input);
        EXPECT_NE(replay->warning.find("run.replay:7: the last frame is cut short"), std::string::npos)
            << replay->warning;
        EXPECT_NE(replay->warning.find("the 3 whole frames before it are played"), std::string::npos);
    }
    std::string error;
    const auto intact = platform::parseReplay(whole, "run.replay", error);
    ASSERT_TRUE(intact) << error;
    // An empty warning is how a caller knows that nothing was cut.
    EXPECT_EQ(intact->warning, "");
    // A bad line before the last is still a bad file, and so is one cut in its first lines, where
    // a number cut short may still read as one.
    EXPECT_FALSE(platform::parseReplay(whole + "garbage\n" + last.substr(0, 9), "run.replay", error));
    EXPECT_NE(error.find("run.replay:7: bad frame"), std::string::npos) << error;
    // Without its line end, "seed 12" could be the start of "seed 123", and a wrong seed would
    // play a different run. The same goes for "72" and 720 in the size below.
    EXPECT_FALSE(platform::parseReplay("skyfling-replay 3\nseed 12", "run.replay", error));
    EXPECT_FALSE(platform::parseReplay("skyfling-replay 3\nseed 12\nsize 1280 72", "run.replay", error));
    EXPECT_NE(error.find("run.replay:3: the recording ends inside its first lines"), std::string::npos)
        << error;
}

TEST(ReplayFile, AFileCutInItsLastLineCountsOnlyItsWholeFrames) {
    testsupport::ScratchDir dir("replay-cut");
    const auto path = dir.path() / "cut.replay";
    std::ofstream(path) << platform::replayHeader(3, 1280, 720)
                        << platform::formatReplayFrame(numberedFrame(0)) << "\n0x1.1";
    std::string error;
    const auto replay = readBack(path, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->frames.size(), 1u);
    // A new reader that has played nothing: the warning is already there after the check in the
    // constructor.
    EXPECT_NE(platform::ReplayFileReader(path).warning().find("cut.replay:5: the last frame is cut short"),
              std::string::npos);
}

TEST(ReplayFile, ARecordingAnEditorSavedWithWindowsLineEndsPlaysTheSame) {
    std::string text = platform::replayHeader(3, 1280, 720);
    for (int i = 0; i < 4; ++i) {
        text += platform::formatReplayFrame(numberedFrame(i)) + "\n";
    }
    // The UTF-8 byte order mark, which some Windows editors put at the front. Left in place, it
    // would keep the first line from matching.
    std::string windows = "\xEF\xBB\xBF";
    for (const char c : text) {
        // Each "\n" becomes "\r\n"; a reader that kept the "\r" would find it stuck to the last
        // field of each line.
        windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    std::string error;
    const auto replay = platform::parseReplay(windows, "run.replay", error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->width, 1280);
    ASSERT_EQ(replay->frames.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(replay->frames[static_cast<std::size_t>(i)].input, numberedFrame(i).input);
    }
    // The carriage returns must not make the last line look cut short either.
    EXPECT_EQ(replay->warning, "");
}
