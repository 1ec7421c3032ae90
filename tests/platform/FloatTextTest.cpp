// Reals to text and back with the C library alone, as the browser build writes and reads its save
// and options: every text must be the one the standard library's <charconv> makes, and every read
// must end where and as it does. Checked against it over a table of edge cases and many random
// values of both types.

#include "platform/core/FloatText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

namespace floattext = platform::floattext;

// Without a format, to_chars is a separate overload that picks plain or exponent notation by
// length, so the absence of a format has to be passed on and not replaced by a default.
template <typename T>
std::string standardText(T value, std::optional<std::chars_format> format = std::nullopt) {
    // The longest texts here are fixed ones: 5e-324 takes 326 characters, so 512 leaves room.
    // Neither writer is relied on to end the text with a zero; the returned pointer marks the end.
    char buffer[512] = {};
    const auto result = format ? std::to_chars(buffer, buffer + sizeof buffer, value, *format)
                               : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The flag carries the type's precision: 0.1f must give "0.1", the shortest text a float reads
// back, while the same value taken as a double would need 0.10000000149011612.
template <typename T> std::string ourText(T value, std::optional<std::chars_format> format = std::nullopt) {
    char buffer[512] = {};
    constexpr bool isFloat = std::is_same_v<T, float>;
    const auto result = format ? floattext::toChars(buffer, buffer + sizeof buffer, value, isFloat, *format)
                               : floattext::toChars(buffer, buffer + sizeof buffer, value, isFloat);
    // An EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(buffer, result.ptr);
}

template <typename T> void expectSameTexts(T value) {
    SCOPED_TRACE(standardText(value, std::chars_format::scientific));
    EXPECT_EQ(ourText(value), standardText(value));
    EXPECT_EQ(ourText(value, std::chars_format::fixed), standardText(value, std::chars_format::fixed));
    EXPECT_EQ(ourText(value, std::chars_format::scientific),
              standardText(value, std::chars_format::scientific));
}

// Takes the bits as they are, without converting: a float uses the low 32, a double all 64. Random
// bits can also make infinities and NaNs, so callers filter the result.
template <typename T> T bitsAt(std::uint64_t bits) {
    if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    } else {
        return std::bit_cast<double>(bits);
    }
}

TEST(FloatText, ShortestTextsAreTheStandardLibrarys) {
    // Includes both zeros, the smallest and largest doubles, and 1e22 beside 1e23: the first is
    // exact in a double, the second is not.
    const double doubles[] = {0.0,       -0.0,    1.0,       -1.0,        0.1,
                              0.3,       100.0,   1e22,      1e23,        123456.0,
                              1234567.0, 0.001,   1e-5,      5e-324,      1.7976931348623157e308,
                              2.5,       -37.125, 1.0 / 3.0, 299792458.0, 1e15,
                              1e16,      1e21,    9.5e-5};
    for (const double value : doubles) {
        expectSameTexts(value);
        expectSameTexts(static_cast<float>(value));
    }
    // Starts with the largest float, the smallest normal one and the smallest of all; 16777216 is
    // 2^24, past which floats skip whole numbers.
    const float floats[] = {3.4028235e38f, 1.17549435e-38f, 1.4e-45f, 16777216.0f, 0.1f, 1e-7f, 7.0e10f};
    for (const float value : floats) {
        expectSameTexts(value);
    }
    // The seed is fixed and the standard defines this generator's output, so a failure comes back
    // on the next run.
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 4000; ++i) {
        const std::uint64_t bits = random();
        const auto f = bitsAt<float>(bits);
        const auto d = bitsAt<double>(bits);
        if (std::isfinite(f)) {
            expectSameTexts(f);
        }
        // Random bits spread evenly over the exponents, so these bounds keep about one double in
        // ten, some 390 of the 4000. Zeros are left out as well.
        if (std::isfinite(d) && std::fabs(d) < 1e30 && std::fabs(d) > 1e-30) {
            expectSameTexts(d);
        }
    }
}

TEST(FloatText, InfinitiesAndNotANumberAreNamed) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Texts are compared, not values, because a NaN equals nothing, itself included.
    for (const double value : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(ourText(value), standardText(value));
        EXPECT_EQ(ourText(value, std::chars_format::fixed), standardText(value, std::chars_format::fixed));
    }
}

TEST(FloatText, PrecisionsAreThoseOfPrintf) {
    // This overload takes no float flag: once the precision is given, the digits follow from the
    // exact value. 2.5 with no decimals is a true tie and goes to the even "2"; 1/3 at 120 places
    // runs past the double's last digit into zeros.
    const struct {
        double value;
        std::chars_format format;
        int precision;
    } cases[] = {
        {1.0 / 3.0, std::chars_format::scientific, 120},
        {0.1, std::chars_format::scientific, 20},
        {2.5, std::chars_format::fixed, 0},
        {1234.5678, std::chars_format::fixed, 2},
        {1e-300, std::chars_format::general, 6},
        {-0.000123, std::chars_format::general, 3},
    };
    for (const auto& row : cases) {
        char ours[512] = {};
        char standard[512] = {};
        const auto a = floattext::toChars(ours, ours + sizeof ours, row.value, row.format, row.precision);
        const auto b =
            std::to_chars(standard, standard + sizeof standard, row.value, row.format, row.precision);
        EXPECT_EQ(std::string(ours, a.ptr), std::string(standard, b.ptr));
    }
    char small[4] = {};
    // "123.25" needs six characters and the buffer holds four, so the writer must report that and
    // not cut the text short.
    EXPECT_EQ(floattext::toChars(small, small + sizeof small, 123.25, false).ec, std::errc::value_too_large);
}

TEST(FloatText, ReadsEndWhereAndAsTheStandardLibrarysDo) {
    // Many texts are good only in part: "1e+" ends after the 1, "0x1p3" after the 0, "infinit"
    // after "inf". A leading plus or space is refused, though strtod accepts both. 3.4028236e38
    // and 1e-50 fit a double but not a float.
    const char* texts[] = {
        "0",         "-0",         "1.5",   "-2.25e3",  "1e",   "1e+",   "1e+5x",  ".5",
        "5.",        ".",          "-",     "",         "+1",   " 1",    "0x1p3",  "inf",
        "-Infinity", "infinit",    "nan",   "nan(abc)", "nan(", "1e400", "1e-400", "3.4028236e38",
        "1e-50",     "0.000e-999", "12abc", "1.2.3",    "7e10", "1E2",   "00012",  "1e0005"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const char* last = text + std::strlen(text);
        for (const bool isFloat : {true, false}) {
            // Both sides start from 42, a value none of the texts spells, so a read that reports
            // success without storing anything shows up.
            double ours = 42.0;
            const auto a = floattext::fromChars(text, last, ours, isFloat, std::chars_format::general);
            std::from_chars_result b{};
            double standard = 42.0;
            if (isFloat) {
                // Reads straight into a float so that rounding happens once; widening it to double
                // afterwards is exact.
                float read = 42.0f;
                b = std::from_chars(text, last, read);
                standard = read;
            } else {
                b = std::from_chars(text, last, standard);
            }
            EXPECT_EQ(a.ec, b.ec) << (isFloat ? "float" : "double");
            EXPECT_EQ(a.ptr - text, b.ptr - text) << (isFloat ? "float" : "double");
            // After a failed read only the error and the end are compared, since from_chars then
            // leaves its value untouched.
            if (b.ec == std::errc{} && !std::isnan(standard)) {
                EXPECT_EQ(ours, standard) << (isFloat ? "float" : "double");
            }
        }
    }
}

TEST(FloatText, AWrittenValueReadsBackExactly) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        const auto value = bitsAt<float>(random());
        // A NaN would fail the equality below even when read back correctly.
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = ourText(value);
        double back = 0.0;
        floattext::fromChars(text.data(), text.data() + text.size(), back, true, std::chars_format::general);
        // The cast loses nothing if the reader rounded to a float as asked. Equality takes -0 for
        // 0, so the sign of zero is not tested here.
        EXPECT_EQ(static_cast<float>(back), value) << text;
    }
}

} // namespace
