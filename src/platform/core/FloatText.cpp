#include "platform/core/FloatText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform::floattext {
namespace {

// A positive finite value's shortest digits (no trailing zeros) and the power of ten of the first.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// The digits and exponent of printf's %.*e text.
Digits digitsOf(const char* text) {
    Digits out;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            out.digits += *p;
        }
    }
    out.exponent = std::atoi(p + 1);
    while (out.digits.size() > 1 && out.digits.back() == '0') {
        out.digits.pop_back();
    }
    return out;
}

// The fewest significant digits that read back as the value: printf rounds correctly to each
// precision, and the nearest text of a length lies within the value's rounding interval whenever any
// text of that length does.
Digits shortestDigits(double value, bool isFloat) {
    char text[64] = {};
    const int most = isFloat ? 9 : 17;
    for (int precision = 1; precision < most; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, value);
        const bool same = isFloat ? std::strtof(text, nullptr) == static_cast<float>(value)
                                  : std::strtod(text, nullptr) == value;
        if (same) {
            return digitsOf(text);
        }
    }
    std::snprintf(text, sizeof text, "%.*e", most - 1, value);
    return digitsOf(text);
}

std::string fixedText(double value, const Digits& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    if (count <= d.exponent + 1) {
        // A whole number: every text of it is as long, so the nearest, its exact digits, is the one.
        char text[400] = {};
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    return d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "." +
           d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
}

std::string scientificText(const Digits& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += "." + d.digits.substr(1);
    }
    char exponent[16] = {};
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return text + exponent;
}

std::to_chars_result put(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

// The sign, infinities, not-a-number and zero, the same in every form; false for any other value.
bool special(double value, std::string& text) {
    text = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) {
        text += "nan";
    } else if (std::isinf(value)) {
        text += "inf";
    } else if (value == 0.0) {
        text += "0";
    } else {
        return false;
    }
    return true;
}

std::to_chars_result shortest(char* first, char* last, double value, bool isFloat, bool fixed,
                              bool scientific) {
    std::string text;
    if (special(value, text)) {
        if (scientific && !fixed && text.back() == '0') {
            text += "e+00";
        }
        return put(first, last, text);
    }
    const Digits d = shortestDigits(std::fabs(value), isFloat);
    const std::string asFixed = fixedText(std::fabs(value), d);
    const std::string asScientific = scientificText(d);
    if (fixed && scientific) {
        return put(first, last, text + (asScientific.size() < asFixed.size() ? asScientific : asFixed));
    }
    return put(first, last, text + (fixed ? asFixed : asScientific));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether [p, last) starts with `word`, in any case.
bool startsWithWord(const char* p, const char* last, const char* word) {
    const std::size_t size = std::strlen(word);
    if (static_cast<std::size_t>(last - p) < size) {
        return false;
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (std::tolower(static_cast<unsigned char>(p[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::to_chars_result toChars(char* first, char* last, double value, bool isFloat) {
    return shortest(first, last, value, isFloat, true, true);
}

std::to_chars_result toChars(char* first, char* last, double value, bool isFloat, std::chars_format format) {
    if (format != std::chars_format::fixed && format != std::chars_format::scientific) {
        return {last, std::errc::invalid_argument};
    }
    return shortest(first, last, value, isFloat, format == std::chars_format::fixed,
                    format == std::chars_format::scientific);
}

std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision) {
    const char* spec = format == std::chars_format::fixed        ? "%.*f"
                       : format == std::chars_format::scientific ? "%.*e"
                                                                 : "%.*g";
    const int size = std::snprintf(nullptr, 0, spec, precision, value);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), spec, precision, value);
    text.pop_back();
    return put(first, last, text);
}

std::from_chars_result fromChars(const char* first, const char* last, double& value, bool isFloat,
                                 std::chars_format format) {
    const char* p = first;
    if (p < last && *p == '-') {
        ++p;
    }
    // Infinities and not-a-number, by name.
    const char* end = nullptr;
    bool named = false;
    if (startsWithWord(p, last, "infinity")) {
        end = p + 8;
    } else if (startsWithWord(p, last, "inf")) {
        end = p + 3;
    } else if (startsWithWord(p, last, "nan")) {
        end = p + 3;
        // "nan(chars)" only when the parenthesis closes over letters, digits and underscores.
        const char* q = end;
        if (q < last && *q == '(') {
            ++q;
            while (q < last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) {
                ++q;
            }
            if (q < last && *q == ')') {
                end = q + 1;
            }
        }
    }
    named = end != nullptr;
    bool nonZeroDigit = false;
    if (!named) {
        const char* q = p;
        int digits = 0;
        for (; q < last && isDigit(*q); ++q, ++digits) {
            nonZeroDigit = nonZeroDigit || *q != '0';
        }
        if (q < last && *q == '.') {
            ++q;
            for (; q < last && isDigit(*q); ++q, ++digits) {
                nonZeroDigit = nonZeroDigit || *q != '0';
            }
        }
        if (digits == 0) {
            return {first, std::errc::invalid_argument};
        }
        // An exponent counts only with digits after it; a scientific text must have one, a fixed
        // text stops before it.
        bool exponent = false;
        if (format != std::chars_format::fixed && q < last && (*q == 'e' || *q == 'E')) {
            const char* r = q + 1;
            if (r < last && (*r == '+' || *r == '-')) {
                ++r;
            }
            if (r < last && isDigit(*r)) {
                while (r < last && isDigit(*r)) {
                    ++r;
                }
                q = r;
                exponent = true;
            }
        }
        if (format == std::chars_format::scientific && !exponent) {
            return {first, std::errc::invalid_argument};
        }
        end = q;
    }
    const std::string text(first, end);
    const double read = isFloat ? static_cast<double>(std::strtof(text.c_str(), nullptr))
                                : std::strtod(text.c_str(), nullptr);
    // Past the type's range: infinite from finite digits, or zero from digits that are not all zero.
    if (!named && (std::isinf(read) || (read == 0.0 && nonZeroDigit))) {
        return {end, std::errc::result_out_of_range};
    }
    value = read;
    return {end, std::errc{}};
}

} // namespace platform::floattext
