// Replay files keep every bit of deltas and positions, and bad files are refused with the line named.

#include "platform/app/ReplayFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

TEST(ReplayFile, RoundTripsEveryBit) {
    testsupport::ScratchDir dir("replay");
    const auto path = dir.path() / "run.replay";
    std::vector<platform::ReplayFrame> frames;
    for (int i = 0; i < 50; ++i) {
        platform::ReplayFrame f;
        f.delta = 1.0f / (60.0f + static_cast<float>(i) * 0.37f);
        f.input.touchCount = i % 3;
        f.input.firstTouch = {static_cast<float>(i) * 10.1f + 0.3f, 719.7f - static_cast<float>(i)};
        f.input.keysHeld = static_cast<std::uint16_t>((i * 37) % 1024);
        f.input.padHeld = static_cast<std::uint16_t>((i * 11) % 512);
        f.input.padStick = {std::sin(static_cast<float>(i)), -std::cos(static_cast<float>(i) * 0.7f)};
        f.input.padInUse = i % 4 != 0;
        frames.push_back(f);
    }
    {
        platform::ReplayWriter writer(path, 987654321012345ull, 720, 1280);
        ASSERT_TRUE(writer.ok());
        for (const auto& f : frames) {
            writer.write(f);
        }
    }
    std::string error;
    const auto replay = platform::readReplay(path, error);
    ASSERT_TRUE(replay.has_value()) << error;
    EXPECT_EQ(replay->seed, 987654321012345ull);
    EXPECT_EQ(replay->width, 720);
    EXPECT_EQ(replay->height, 1280);
    ASSERT_EQ(replay->frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(replay->frames[i].delta, frames[i].delta);
        EXPECT_EQ(replay->frames[i].input, frames[i].input);
    }
}

TEST(ReplayFile, RefusesBadFilesNamingTheLine) {
    testsupport::ScratchDir dir("replay-bad");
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
        std::ofstream(path) << c.text;
        std::string error;
        EXPECT_FALSE(platform::readReplay(path, error).has_value()) << c.text;
        EXPECT_NE(error.find(c.expectedInError), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(platform::readReplay(dir.path() / "missing", error).has_value());
}

TEST(ReplayFile, TakesDeltasUpToOneSecond) {
    std::string error;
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
        const testsupport::FileSizeLimit limit(4000);
        platform::ReplayWriter writer(path, 7, 1280, 720);
        ASSERT_TRUE(writer.ok()) << writer.failure();
        for (int i = 0; i < 400; ++i) {
            writer.write(numberedFrame(i));
            written += writer.ok() ? 1 : 0;
        }
        EXPECT_FALSE(writer.ok());
        EXPECT_NE(writer.failure().find("File too large"), std::string::npos) << writer.failure();
        EXPECT_FALSE(writer.close());
    }
    ASSERT_GT(written, 10);
    ASSERT_LT(written, 400);
    const std::string text = testsupport::readRaw(path);
    ASSERT_FALSE(text.empty());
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
    EXPECT_EQ(std::count_if(
                  log.lines.begin(), log.lines.end(),
                  [&](const std::string& line) { return line.find("stopped after") != std::string::npos; }),
              1);
    EXPECT_TRUE(log.contains(said));
}

TEST(ReplayFile, ARecordingOnADeviceThatTakesNothingFailsAtItsHeader) {
    platform::ReplayWriter writer("/dev/full", 7, 1280, 720);
    EXPECT_FALSE(writer.ok());
    EXPECT_NE(writer.failure().find("No space left on device"), std::string::npos) << writer.failure();
}
