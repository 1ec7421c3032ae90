/*
 * Turns ints, booleans, reals and text into the strings of the save text, and parses the first
 * three back. A real is written by trying cases in turn: special values, whole values below 1e7,
 * seven rounded digits that are read back and compared, and at last nine. Reading trims the text,
 * checks its form and leaves the conversion to std::from_chars. The writers that take a char
 * pointer add no terminator and return the new end, so calls can be chained; the parse functions
 * return an empty optional rather than a partial result. Nothing is kept between calls.
 */
#include "save/ValueForms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace savetext {
namespace {

// The four characters XML counts as white space; std::isspace would depend on the locale and
// accept more.
bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Only the view shrinks, so the result still points into the caller's text; text of nothing but
// white space comes back empty.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isXmlSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isXmlSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits and decimal exponent of `value` rounded to `precision` significant digits, trailing zeros
// dropped: value = 0.d1d2d3... × 10^(exponent + 1). A value exactly halfway between two candidates
// rounds away from zero, as other writers of this format do.
struct Decimal {
    // Digit characters without a terminator; the callers ask for at most nine, so twelve places
    // are enough.
    char digits[12] = {};
    int count = 0;
    int exponent = 0;
};

// Enough digits for the exact decimal of every float (a subnormal has at most 105 significant ones).
constexpr int kExactDigits = 120;

// The sign is dropped, so the caller must keep it. With precision 7, 123.456f expands to
// 1.2345600128...e+02: the digits 1234560 are kept, the next one, 0, rounds nothing, and the
// trailing zero goes, leaving 123456 with exponent 2.
Decimal roundTo(float value, int precision) {
    char buffer[kExactDigits + 16] = {};
    // The float widens to double exactly, and this many digits write it exactly: the rounding below
    // sees the true digits after the last one kept.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(std::fabs(value)),
                                      std::chars_format::scientific, kExactDigits);
    const char* mark = std::find(buffer, result.ptr, 'e');
    Decimal decimal;
    // std::from_chars accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(mark + 1 + (mark[1] == '+' ? 1 : 0), result.ptr, decimal.exponent);
    bool roundUp = false;
    int taken = 0;
    for (const char* p = buffer; p < mark; ++p) {
        if (!isDigit(*p)) {
            continue;
        }
        if (taken == precision) {
            // The digits are exact, so this one alone decides: 5 or more means at least half a
            // unit of the last kept place.
            roundUp = *p >= '5';
            break;
        }
        decimal.digits[taken++] = *p;
    }
    decimal.count = taken;
    // Carries the rounding leftwards until a digit other than 9 absorbs it: 1299 rounded up turns
    // both nines to 0 and the 2 to 3, giving 1300, which the trimming below shortens to 13.
    for (int i = decimal.count - 1; roundUp && i >= 0; --i) {
        roundUp = decimal.digits[i] == '9';
        decimal.digits[i] = roundUp ? '0' : static_cast<char>(decimal.digits[i] + 1);
    }
    if (roundUp) {
        // 99...9 became 100...0: one digit more to the left.
        decimal.digits[0] = '1';
        ++decimal.exponent;
    }
    while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0') {
        --decimal.count;
    }
    return decimal;
}

// Reads the digits as a whole number with a matching exponent: 123456 with exponent 2 becomes
// 123456e-3. The result has no sign, so it must be compared with an absolute value.
float valueOf(const Decimal& decimal) {
    char buffer[40] = {};
    char* p = buffer;
    for (int i = 0; i < decimal.count; ++i) {
        *p++ = decimal.digits[i];
    }
    *p++ = 'e';
    p = std::to_chars(p, buffer + sizeof buffer, decimal.exponent - (decimal.count - 1)).ptr;
    float parsed = 0.0f;
    std::from_chars(buffer, p, parsed);
    return parsed;
}

char* put(char* out, std::string_view text) {
    for (const char c : text) {
        *out++ = c;
    }
    return out;
}

// Expects at least one digit and no trailing zeros, as roundTo leaves them; otherwise a fraction
// could end in needless zeros.
char* writeDecimal(char* out, const Decimal& decimal, int precision, bool negative) {
    if (negative) {
        *out++ = '-';
    }
    const std::string_view digits(decimal.digits, static_cast<std::size_t>(decimal.count));
    const int e = decimal.exponent;
    // The digit limit moves with the precision. 16777216 needs nine digits and stays in fixed
    // notation, while 16777220 reads back from seven, has exponent 7, and becomes 1.677722E+07.
    if (e >= -4 && e < precision) {
        if (e < 0) {
            out = put(out, "0.");
            // Exponent -3 with the digits 25 needs two zeros after the point: 0.0025.
            for (int i = 0; i < -e - 1; ++i) {
                *out++ = '0';
            }
            return put(out, digits);
        }
        const auto whole = static_cast<std::size_t>(e + 1);
        if (digits.size() <= whole) {
            out = put(out, digits);
            for (std::size_t i = digits.size(); i < whole; ++i) {
                *out++ = '0';
            }
            return out;
        }
        out = put(out, digits.substr(0, whole));
        *out++ = '.';
        return put(out, digits.substr(whole));
    }
    *out++ = digits[0];
    if (digits.size() > 1) {
        *out++ = '.';
        out = put(out, digits.substr(1));
    }
    out = put(out, e < 0 ? "E-" : "E+");
    const int magnitude = e < 0 ? -e : e;
    if (magnitude < 10) {
        *out++ = '0';
    }
    return writeInt(out, magnitude);
}

// Whether a decimal too far out for a double is huge (rather than tiny): the power of ten of its
// leading digit, from the digits before the point (or the zeros after it) and the exponent.
bool beyondDouble(std::string_view number) {
    long long magnitude = 0;
    std::size_t i = 0;
    while (i < number.size() && number[i] == '0') {
        ++i;
    }
    while (i < number.size() && isDigit(number[i])) {
        ++i, ++magnitude;
    }
    if (magnitude == 0 && i < number.size() && number[i] == '.') {
        ++i;
        while (i < number.size() && number[i] == '0') {
            ++i, --magnitude;
        }
    }
    const std::size_t mark = number.find_first_of("eE");
    if (mark != std::string_view::npos) {
        long long exponent = 0;
        const bool negative = number[mark + 1] == '-';
        for (std::size_t k = mark + 1; k < number.size(); ++k) {
            // Further digits are ignored once the exponent reaches 1e9, so a very long one cannot
            // overflow; the direction is already settled by then.
            if (isDigit(number[k]) && exponent < 1000000000LL) {
                exponent = exponent * 10 + (number[k] - '0');
            }
        }
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude > 0;
}

} // namespace

// The longest results, such as -0.000123456789, take 15 characters and so fit in kMaxNumberChars.
char* writeReal(char* out, float value) {
    if (std::isnan(value)) {
        return put(out, "NaN");
    }
    if (std::isinf(value)) {
        return put(out, value < 0.0f ? "-INF" : "INF");
    }
    const bool negative = std::signbit(value);
    // Handled before the whole-value case, where the cast to int would lose the sign of -0.
    if (value == 0.0f) {
        return put(out, negative ? "-0" : "0");
    }
    // Whole values below 1e7 are their own shortest form; most colour components and experience are.
    if (std::fabs(value) < 1e7f && std::trunc(value) == value) {
        return writeInt(out, static_cast<int>(value));
    }
    const Decimal seven = roundTo(value, 7);
    // 0.1f reads back from the single digit 1 and is written 0.1. One third does not read back
    // from 0.3333333, so it goes on to nine digits, 0.333333343, which are enough to identify any
    // float.
    if (valueOf(seven) == std::fabs(value)) {
        return writeDecimal(out, seven, 7, negative);
    }
    return writeDecimal(out, roundTo(value, 9), 9, negative);
}

char* writeInt(char* out, int value) {
    return std::to_chars(out, out + kMaxNumberChars, value).ptr;
}

void appendReal(std::string& out, float value) {
    char buffer[kMaxNumberChars] = {};
    out.append(buffer, writeReal(buffer, value));
}

std::string formatReal(float value) {
    std::string out;
    appendReal(out, value);
    return out;
}

// Quotes are left as they are, so the result suits element content but not an attribute value.
void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // The unsigned copy keeps UTF-8 bytes from 0x80 up out of the control range where char is
        // signed; they pass through unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            if (c < 0x20 && ch != '\n' && ch != '\t') {
                out += "&#x";
                // One hex digit is enough below 0x10: a carriage return becomes &#xD; and 0x1F
                // becomes &#x1F;.
                if (c >= 0x10) {
                    out += kHex[c >> 4];
                }
                out += kHex[c & 0x0F];
                out += ';';
            } else {
                out += ch;
            }
        }
    }
}

std::optional<int> parseInt(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5.
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, or "12abc" and "12.5" would pass as 12. A
    // number outside the int range, such as 2147483648, fails through the error code.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The words are matched in lower case only, so "True" is not a boolean here.
std::optional<bool> parseBool(std::string_view text) {
    text = trimmed(text);
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    return std::nullopt;
}

std::optional<float> parseReal(std::string_view text) {
    text = trimmed(text);
    if (text == "INF" || text == "+INF") {
        return std::numeric_limits<float>::infinity();
    }
    if (text == "-INF") {
        return -std::numeric_limits<float>::infinity();
    }
    if (text == "NaN") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // The decimal form is checked by hand: the number parser below also takes "inf", "nan" and hex.
    std::size_t i = 0;
    // The sign is taken off because std::from_chars refuses a plus, and put back at the end, which
    // also keeps -0 negative.
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t numberStart = i;
    std::size_t mantissaDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i, ++mantissaDigits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i, ++mantissaDigits;
        }
    }
    // Digits on one side of the point are enough: ".5" and "5." pass, "." and empty text do not.
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) {
            ++i, ++exponentDigits;
        }
        // std::from_chars would read "1e" as 1 and stop before the e, so the missing exponent has
        // to be caught here.
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    const char* first = text.data() + numberStart;
    const char* last = text.data() + text.size();
    float value = 0.0f;
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of single range: as a double it tells overflow (to infinity) from underflow (to zero).
        double wide = 0.0;
        const auto wideResult = std::from_chars(first, last, wide);
        if (wideResult.ec == std::errc()) {
            value = static_cast<float>(wide);
        } else {
            value = beyondDouble(text.substr(numberStart)) ? std::numeric_limits<float>::infinity() : 0.0f;
        }
    } else if (result.ec != std::errc()) {
        // Stays as a guard: text that got through the checks above has a form the parser accepts.
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace savetext
