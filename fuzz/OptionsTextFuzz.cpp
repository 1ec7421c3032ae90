// libFuzzer target: any bytes given to the options reader must neither crash nor hang, and give
// options within their ranges (volumes from 0 to 1, every choice one the settings offer) whose text,
// read back, gives the same options and the same text.

#include "save/Options.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool level(Game::EffectLevel value) {
    return value == Game::EffectLevel::Full || value == Game::EffectLevel::Reduced ||
           value == Game::EffectLevel::Off;
}

bool volume(float value) {
    return std::isfinite(value) && value >= 0.0f && value <= 1.0f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Game::Options options = Game::Options::fromText(text);
    const bool sane =
        volume(options.musicVolume) && volume(options.effectsVolume) && level(options.screenShake) &&
        level(options.flashing) &&
        (options.textSize == Game::TextSize::Normal || options.textSize == Game::TextSize::Large);
    if (!sane) {
        std::abort();
    }
    const std::string written = options.toText();
    const Game::Options again = Game::Options::fromText(written);
    if (!(again == options) || again.toText() != written) {
        std::abort();
    }
    return 0;
}
