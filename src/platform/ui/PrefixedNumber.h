#pragma once
// Labels that are a number after a short sign: gains ("+413"), the offer ("+ $881"); and amounts of
// money ("$1,294"). The numbers are written in the shown language's digit groups ("$1.294" in
// German), and the signs' places are the catalogue's, so a language may put the dollar after.

#include "platform/text/Words.h"

#include <cstdint>
#include <string>

/// A gain: "+" and the number.
inline platform::Words gainText(std::int64_t n) {
    return {"+{0}", {platform::Words::number(n)}};
}

/// An amount of money: "$" and the digits in groups ("$1,294", "$13,122,000"); a debt has its minus
/// in front ("-$50").
inline platform::Words moneyText(std::int64_t n) {
    if (n < 0) {
        // The magnitude in unsigned arithmetic, where the most negative amount has one too.
        return {"-${0}", {platform::Words::decimal(std::to_string(0u - static_cast<std::uint64_t>(n)))}};
    }
    return {"${0}", {platform::Words::number(n)}};
}

/// Money gained: "+ $" and the amount ("+ $881").
inline platform::Words moneyGainText(std::int64_t n) {
    return {"+ ${0}", {platform::Words::number(n)}};
}
