#pragma once
// Reals to text and back as <charconv> does it (std::to_chars and std::from_chars), written with
// only the C library's printf and strtod. The browser build's standard library has no floating
// <charconv>; StdCharConv.h gives it these in its place, so the game writes and reads its save and
// options there exactly as on the desktop.

#include <charconv>

namespace platform::floattext {

/// std::to_chars(first, last, value): the shortest text that reads back as `value`, fixed or
/// scientific, whichever is shorter (fixed on a tie).
std::to_chars_result toChars(char* first, char* last, double value, bool isFloat);
/// The same in the form asked for; chars_format::fixed and scientific only (the others give
/// errc::invalid_argument).
std::to_chars_result toChars(char* first, char* last, double value, bool isFloat, std::chars_format format);
/// With a precision, as printf's %f, %e and %g write it (chars_format::fixed, scientific, general).
std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision);

/// std::from_chars for a float (isFloat) or a double, in decimal forms (fixed, scientific, general).
std::from_chars_result fromChars(const char* first, const char* last, double& value, bool isFloat,
                                 std::chars_format format);

} // namespace platform::floattext
