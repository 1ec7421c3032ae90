/*
 * Adds overloads to namespace std that hand their arguments to platform::floattext, so callers
 * write the same std::to_chars and std::from_chars in every build. The to_chars forms without a
 * precision pass a flag, true for float and false for double, because the two types need different
 * digit counts to read back exactly. Results come back in the standard result types.
 */
#pragma once
// The browser build's standard library lacks std::bit_cast and the floating <charconv>; every file of
// that build includes this first (web/Libraries.cmake), which gives them over FloatText. Elsewhere it
// adds nothing.

#ifdef __EMSCRIPTEN__
#include "platform/core/FloatText.h"

#include <charconv>
#include <cstring>
#include <type_traits>

namespace std {

// Sizes must match and both types be trivially copyable, or the overload drops out. The builtin
// also works in constant expressions, which a memcpy would not allow.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

inline to_chars_result to_chars(char* first, char* last, float value) {
    return platform::floattext::toChars(first, last, value, true);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return platform::floattext::toChars(first, last, value, false);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return platform::floattext::toChars(first, last, value, true, format);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return platform::floattext::toChars(first, last, value, false, format);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
    return platform::floattext::toChars(first, last, value, format, precision);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    return platform::floattext::toChars(first, last, value, format, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
    double read = 0.0;
    const from_chars_result result = platform::floattext::fromChars(first, last, read, true, format);
    // The number is read into a local double and value is written only on success, so a failed
    // read leaves the caller's number as it was.
    if (result.ec == errc{}) {
        value = static_cast<float>(read);
    }
    return result;
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
    return platform::floattext::fromChars(first, last, value, false, format);
}

} // namespace std
#endif
