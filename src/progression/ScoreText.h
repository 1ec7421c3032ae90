#pragma once
// How the score counters write a number: at most seven significant digits, never an exponent.

#include "platform/text/Words.h"

#include <string>

namespace Progression {

/// The number rounded to seven significant digits and written in plain digits (123456789 shows as
/// 123456800, 12345678 as 12345680).
std::string ScoreText(float value);
/// The score as the counters show it: ScoreText's digits in the shown language's groups.
platform::Words ScoreWords(float value);

} // namespace Progression
