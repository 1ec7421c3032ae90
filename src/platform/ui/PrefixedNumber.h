#pragma once
// Labels that are a number after a short prefix: money ("$1294"), gains ("+413"), the offer ("+ $881").

#include <cstdint>
#include <string>

/// The prefix followed by the number in decimal digits. Built by appending: GCC 12 warns falsely on a
/// literal added to a temporary string.
inline std::string prefixed(const char* prefix, std::int64_t n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}
