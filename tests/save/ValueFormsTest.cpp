/*
 * Checks how single values become text and how text becomes values again, for reals, integers,
 * booleans and escaped strings. The parsers return an empty optional for text they refuse. Round
 * trips of reals compare bits and not values, since 0 and -0 are equal as floats and NaN equals
 * nothing.
 */
#include "save/ValueForms.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

using savetext::formatReal;
using savetext::parseReal;

// The text serves twice: as the form expected for the value, and as input that must give the value
// back.
struct RealCase {
    float value;
    const char* text;
};

TEST(ValueForms, RealsInTheirShortestRoundTripForm) {
    const float inf = std::numeric_limits<float>::infinity();
    // Seven digits are used if they read back to the same float, otherwise nine. One third as
    // 0.3333333 would be a different float, so it becomes 0.333333343.
    const RealCase table[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {0.317f, "0.317"},
        {0.761f, "0.761"},
        {0.26666f, "0.26666"},
        {15.0f, "15"},
        {-2.5f, "-2.5"},
        {123456.7f, "123456.7"},
        {52137720.0f, "5.213772E+07"},
        {12345678.0f, "12345678"},
        {1.0f / 3.0f, "0.333333343"},
        // Fixed from 1e-4 on, scientific below it.
        {1e-4f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {9.9999e-5f, "9.9999E-05"},
        {1e-5f, "1E-05"},
        {1.5e-5f, "1.5E-05"},
        // Seven digits stay fixed below 1e7, nine digits below 1e9.
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {16777216.0f, "16777216"},
        {999999936.0f, "999999936"},
        {1e9f, "1E+09"},
        {1000000064.0f, "1.00000006E+09"},
        {1e10f, "1E+10"},
        {1e-10f, "1E-10"},
        {std::numeric_limits<float>::max(), "3.40282347E+38"},
        {std::numeric_limits<float>::min(), "1.17549435E-38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {-std::numeric_limits<float>::denorm_min(), "-1.401298E-45"},
        {inf, "INF"},
        {-inf, "-INF"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        // Exactly halfway at the ninth digit: away from zero, never to the even neighbour.
        {177599.3125f, "177599.313"},
        {-177599.3125f, "-177599.313"},
        {13214.53125f, "13214.5313"},
        {0x1p-14f, "6.10351563E-05"},
        {-0x1p-14f, "-6.10351563E-05"},
        // Exactly halfway at the seventh digit: neither neighbour reads back, so nine digits.
        {52496.625f, "52496.625"},
        {-1029662.5f, "-1029662.5"},
        {10225515.0f, "10225515"},
    };
    for (const RealCase& row : table) {
        EXPECT_EQ(formatReal(row.value), row.text);
        const std::optional<float> back = parseReal(row.text);
        ASSERT_TRUE(back) << row.text;
        if (std::isnan(row.value)) {
            EXPECT_TRUE(std::isnan(*back));
        } else {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(row.value))
                << row.text;
        }
    }
}

TEST(ValueForms, EveryWrittenRealReadsBackToTheSameBits) {
    // A fixed seed gives the same patterns on each run.
    std::mt19937 random(7);
    for (int i = 0; i < 300000; ++i) {
        // Random bits, unlike random values in a range, also reach infinities, denormals and
        // extreme exponents.
        const auto bits = static_cast<std::uint32_t>(random());
        const float value = std::bit_cast<float>(bits);
        // Many bit patterns are NaN but share one text, so their bits cannot come back.
        if (std::isnan(value)) {
            continue;
        }
        const std::string text = formatReal(value);
        const std::optional<float> back = parseReal(text);
        ASSERT_TRUE(back) << text;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), bits) << text;
    }
}

TEST(ValueForms, ReadersTakeTheSchemaFormsAndRefuseOthers) {
    // Integers out of range are refused, not clamped: 2147483647 is the last to pass. The lowest
    // value is spelled as a subtraction because 2147483648 does not fit an int.
    const std::pair<const char*, std::optional<int>> ints[] = {
        {"15", 15},
        {" -3\n", -3},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"2147483648", {}},
        {"1.5", {}},
        {"", {}},
        {"0x10", {}},
        {"+-1", {}},
        {"1 2", {}},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, value] : ints) {
        EXPECT_EQ(savetext::parseInt(text), value) << text;
    }
    const std::pair<const char*, std::optional<bool>> bools[] = {
        {"true", true}, {"1", true}, {" false ", false}, {"0", false}, {"True", {}}, {"yes", {}}, {"", {}},
    };
    for (const auto& [text, value] : bools) {
        EXPECT_EQ(savetext::parseBool(text), value) << text;
    }
    const float inf = std::numeric_limits<float>::infinity();
    // Reals out of range are accepted, unlike integers: 1e39 is beyond the largest float and gives
    // infinity, and 1e-50 gives 0. The special names count only in their exact case, so "inf" is
    // refused.
    const std::pair<const char*, std::optional<float>> reals[] = {
        {"1e3", 1000.0f}, {"1E+03", 1000.0f}, {".5", 0.5f},    {"5.", 5.0f},    {" 2.5\t", 2.5f},
        {"+INF", inf},    {"1e39", inf},      {"-1e39", -inf}, {"1e-50", 0.0f}, {"1e400", inf},
        {"inf", {}},      {"nan", {}},        {"0x1p3", {}},   {"1e", {}},      {".", {}},
        {"", {}},         {"1,5", {}},        {"--1", {}},     {"1e+", {}},
    };
    for (const auto& [text, value] : reals) {
        EXPECT_EQ(parseReal(text), value) << text;
    }
    // A table row could not show this, because -0 equals 0 in a comparison.
    EXPECT_TRUE(std::signbit(*parseReal("-0")));
}

TEST(ValueForms, TextEscapingCoversMarkupAndControlCharacters) {
    std::string out;
    // An XML parser turns a bare carriage return into a line feed, so it must be escaped to
    // survive. Line feed and tab are kept as they are.
    savetext::appendEscaped(out, "a<b>&c\"d'\r\n\t\x01");
    EXPECT_EQ(out, "a&lt;b&gt;&amp;c\"d'&#xD;\n\t&#x1;");
}

} // namespace
