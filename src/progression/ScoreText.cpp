#include "progression/ScoreText.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace Progression {

std::string ScoreText(float value) {
    // Round to the counters' seven digits first, then write that decimal without an exponent.
    std::array<char, 32> general{};
    std::snprintf(general.data(), general.size(), "%.7g", static_cast<double>(value));
    const double rounded = std::strtod(general.data(), nullptr);
    std::array<char, 400> plain{};
    const auto result =
        std::to_chars(plain.data(), plain.data() + plain.size(), rounded, std::chars_format::fixed);
    return std::string(plain.data(), result.ptr);
}

platform::Words ScoreWords(float value) {
    return platform::Words::decimal(ScoreText(value));
}

} // namespace Progression
