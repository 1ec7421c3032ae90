#include "platform/app/ReplayFile.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr const char* kMagic = "skyfling-replay 1";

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

void ReplayWriter::write(const ReplayFrame& frame) {
    if (!ok_) {
        return;
    }
    // Hexadecimal floats keep every bit of the delta and the touch position.
    std::fprintf(file_, "%a %d %a %a %u\n", static_cast<double>(frame.delta), frame.input.touchCount,
                 static_cast<double>(frame.input.firstTouch.x), static_cast<double>(frame.input.firstTouch.y),
                 static_cast<unsigned>(frame.input.keysHeld));
    std::fflush(file_);
}

std::optional<Replay> readReplay(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open replay " + path.string();
        return std::nullopt;
    }
    std::string line;
    if (!std::getline(in, line) || line != kMagic) {
        error = path.string() + ":1: not a replay file (expected \"" + kMagic + "\")";
        return std::nullopt;
    }
    Replay replay;
    if (!std::getline(in, line) || std::sscanf(line.c_str(), "seed %" SCNu64, &replay.seed) != 1) {
        error = path.string() + ":2: expected \"seed N\"";
        return std::nullopt;
    }
    int lineNumber = 2;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        double delta = 0.0;
        double x = 0.0;
        double y = 0.0;
        int touches = 0;
        unsigned keys = 0;
        if (std::sscanf(line.c_str(), "%la %d %la %la %u", &delta, &touches, &x, &y, &keys) != 5 ||
            delta < 0.0 || delta > 10.0 || touches < 0 || touches > 64 || keys > 0xFFu) {
            error = path.string() + ":" + std::to_string(lineNumber) + ": bad frame \"" + line + "\"";
            return std::nullopt;
        }
        ReplayFrame frame;
        frame.delta = static_cast<float>(delta);
        frame.input.touchCount = touches;
        frame.input.firstTouch = {static_cast<float>(x), static_cast<float>(y)};
        frame.input.keysHeld = static_cast<std::uint8_t>(keys);
        replay.frames.push_back(frame);
    }
    return replay;
}

} // namespace platform
