/*
 * Finds the sentence by comparing the cause with a fixed table, exactly and case-sensitively.
 */
#include "progression/DeathCause.h"

#include <array>
#include <utility>

namespace {

// The row count is part of the type, so adding a row means raising it too.
constexpr std::array<std::pair<std::string_view, const char*>, 5> kSentences{{
    {"lava", "Burned in lava"},
    {"spike", "Spiked"},
    {"black hole", "Swallowed by a black hole"},
    {"missile", "Hit by a missile"},
    {"boss", "Crushed by a boss"},
}};

} // namespace

platform::Words DeathCause::Describe(std::string_view cause) {
    for (const auto& [name, sentence] : kSentences) {
        if (name == cause) {
            return sentence;
        }
    }
    return "Knocked out";
}
