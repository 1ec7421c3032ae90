#pragma once
// How the score counters write a number: at most seven significant digits, never an exponent.

#include <string>

namespace Progression {

/// The number rounded to seven significant digits and written in plain digits (123456789 shows as
/// 123456800, 12345678 as 12345680).
std::string ScoreText(float value);

} // namespace Progression
