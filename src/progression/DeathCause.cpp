/*
 * Looks a cause up in a small table by exact text, so "Lava" with a capital falls through to
 * "Knocked out" just as an unlisted cause does.
 */
#include "progression/DeathCause.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSentences{{
    {"lava", "Burned in lava"},
    {"spike", "Spiked"},
    {"black hole", "Swallowed by a black hole"},
    {"missile", "Hit by a missile"},
    {"boss", "Crushed by a boss"},
}};

} // namespace

std::string DeathCause::Describe(std::string_view cause) {
    for (const auto& [name, sentence] : kSentences) {
        if (name == cause) {
            return std::string(sentence);
        }
    }
    return "Knocked out";
}
