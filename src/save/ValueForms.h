#pragma once
// The lexical forms of the values in the save text (those of the XML Schema types int, boolean, float
// and string), in both directions. Locale-independent.

#include <optional>
#include <string>
#include <string_view>

namespace savetext {

// The shortest round-trip form of a real: 7 significant digits when they read back to the same value,
// else 9; fixed notation from 1e-4 up to the digit limit (1e7 with 7 digits, 1e9 with 9), scientific
// with a capital E, a sign and two or more exponent digits otherwise; INF, -INF, NaN, -0.
std::string formatReal(float value);
void appendReal(std::string& out, float value);
// Writers into a buffer with room for kMaxNumberChars; they return the end of what they wrote.
inline constexpr std::size_t kMaxNumberChars = 16;
char* writeReal(char* out, float value);
char* writeInt(char* out, int value);
// Text content with the markup characters escaped; carriage returns and other control characters are
// written as character references so that they read back unchanged.
void appendEscaped(std::string& out, std::string_view text);

// Readers: the XML Schema forms with surrounding whitespace allowed; nothing for an invalid form.
std::optional<int> parseInt(std::string_view text);
std::optional<bool> parseBool(std::string_view text);
std::optional<float> parseReal(std::string_view text);

} // namespace savetext
