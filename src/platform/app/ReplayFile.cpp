#include "platform/app/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr const char* kMagic = "skyfling-replay 1";
// Touch positions are screen pixels; anything beyond this is not from a screen.
constexpr double kMaxCoordinate = 1.0e6;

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
    const auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), value);
    return status == std::errc{} && end == word.data() + word.size();
}

// The whole word as a real in [low, high]; NaN fails every comparison and so every range.
bool parseReal(std::string_view word, double low, double high, double& value) {
    const std::string text(word);
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && value >= low && value <= high;
}

bool parseSeedLine(const std::string& line, std::uint64_t& seed) {
    const std::vector<std::string_view> parts = words(line);
    return parts.size() == 2 && parts[0] == "seed" && parseWhole(parts[1], seed);
}

std::optional<ReplayFrame> parseFrame(const std::string& line) {
    const std::vector<std::string_view> parts = words(line);
    double delta = 0.0;
    double x = 0.0;
    double y = 0.0;
    int touches = 0;
    unsigned keys = 0;
    if (parts.size() != 5 || !parseReal(parts[0], 0.0, kMaxReplayDelta, delta) ||
        !parseWhole(parts[1], touches) || !parseReal(parts[2], -kMaxCoordinate, kMaxCoordinate, x) ||
        !parseReal(parts[3], -kMaxCoordinate, kMaxCoordinate, y) || !parseWhole(parts[4], keys) ||
        touches < 0 || touches > 64 || keys > 0xFFu) {
        return std::nullopt;
    }
    ReplayFrame frame;
    frame.delta = static_cast<float>(delta);
    frame.input.touchCount = touches;
    frame.input.firstTouch = {static_cast<float>(x), static_cast<float>(y)};
    frame.input.keysHeld = static_cast<std::uint8_t>(keys);
    return frame;
}

} // namespace

ReplayWriter::ReplayWriter(const std::filesystem::path& path, std::uint64_t seed) {
    file_ = std::fopen(path.c_str(), "w");
    ok_ = file_ != nullptr && std::fprintf(file_, "%s\nseed %" PRIu64 "\n", kMagic, seed) > 0;
}

ReplayWriter::~ReplayWriter() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

std::string formatReplayFrame(const ReplayFrame& frame) {
    char line[160];
    std::snprintf(line, sizeof line, "%a %d %a %a %u", static_cast<double>(frame.delta),
                  frame.input.touchCount, static_cast<double>(frame.input.firstTouch.x),
                  static_cast<double>(frame.input.firstTouch.y), static_cast<unsigned>(frame.input.keysHeld));
    return line;
}

void ReplayWriter::write(const ReplayFrame& frame) {
    if (!ok_) {
        return;
    }
    std::fprintf(file_, "%s\n", formatReplayFrame(frame).c_str());
    std::fflush(file_);
}

std::optional<Replay> parseReplay(std::string_view text, const std::string& sourceName, std::string& error) {
    std::istringstream in{std::string(text)};
    std::string line;
    if (!std::getline(in, line) || line != kMagic) {
        error = sourceName + ":1: not a replay file (expected \"" + kMagic + "\")";
        return std::nullopt;
    }
    Replay replay;
    if (!std::getline(in, line) || !parseSeedLine(line, replay.seed)) {
        error = sourceName + ":2: expected \"seed N\" with N a whole number from 0 to 2^64-1";
        return std::nullopt;
    }
    int lineNumber = 2;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        const std::optional<ReplayFrame> frame = parseFrame(line);
        if (!frame) {
            error = sourceName + ":" + std::to_string(lineNumber) + ": bad frame \"" + line +
                    "\" (expected DELTA TOUCHES X Y KEYS with a delta of 0 to 1 s)";
            return std::nullopt;
        }
        replay.frames.push_back(*frame);
    }
    return replay;
}

std::optional<Replay> readReplay(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open replay " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseReplay(text.str(), path.string(), error);
}

} // namespace platform
