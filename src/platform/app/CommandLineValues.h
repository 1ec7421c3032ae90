#pragma once
// The command line's values, read strictly: the option parser alone would take "0x10", "nan", "-1"
// or "" for numbers.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// "WxH", a window size that `isWindowSize` takes.
bool parseSize(const std::string& text, int& width, int& height);

/// A whole number in plain decimal digits and nothing else: no sign, no hexadecimal, not empty, and
/// not past the largest 64-bit value (which would otherwise quietly become that value).
std::optional<std::uint64_t> parseWhole(const std::string& text);

/// A finite decimal real and nothing else: "nan", "inf" and hexadecimal reals are refused.
std::optional<double> parseReal(const std::string& text);

} // namespace platform
