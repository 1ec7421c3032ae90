#pragma once
// Labels that are a number after a short prefix: gains ("+413"), the offer ("+ $881"); and amounts of
// money as the shop shows them, grouped in thousands ("$1,294").

#include <cstddef>
#include <cstdint>
#include <string>

/// The prefix followed by the number in decimal digits. Built by appending: GCC 12 warns falsely on a
/// literal added to a temporary string.
inline std::string prefixed(const char* prefix, std::int64_t n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

/// An amount of money: "$" and the digits in groups of three ("$1,294", "$13,122,000"); a debt has its
/// minus in front ("-$50").
inline std::string moneyText(std::int64_t n) {
    // The magnitude in unsigned arithmetic, where the most negative amount has one too.
    const std::uint64_t magnitude =
        n < 0 ? 0u - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const std::string digits = std::to_string(magnitude);
    std::string s(n < 0 ? "-$" : "$");
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            s += ',';
        }
        s += digits[i];
    }
    return s;
}
