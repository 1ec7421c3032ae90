/*
 * Turns argument text into numbers, accepting it only when the whole text is one value, so "12x"
 * is refused instead of read as 12.
 */
#include "platform/app/CommandLineValues.h"

#include "platform/app/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <regex>

namespace platform {

bool parseSize(const std::string& text, int& width, int& height) {
    static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) {
        return false;
    }
    // At most five digits a side, so stoi can't overflow. Both outputs are written even when the
    // range check then refuses the size.
    width = std::stoi(m[1]);
    height = std::stoi(m[2]);
    return isWindowSize(width, height);
}

std::optional<std::uint64_t> parseWhole(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    // An unsigned from_chars takes no sign or leading space, and a number past 64 bits sets the
    // status.
    if (text.empty() || status != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parseReal(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars also reads "inf" and "nan", so finiteness is tested separately.
    if (text.empty() || status != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace platform
