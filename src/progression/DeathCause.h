#pragma once
// How a run ended, in the words the run summary shows: the player's death cause ("lava", "spike", ...)
// as a short sentence.

#include "platform/text/Words.h"

#include <string_view>

class DeathCause {
public:
    /// The sentence for a cause; causes without one of their own read "Knocked out".
    static platform::Words Describe(std::string_view cause);
};
