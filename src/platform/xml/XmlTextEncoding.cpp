/*
 * Decides how the bytes of an XML text are encoded, then walks them once to prove that they
 * decode. A byte-order mark outranks the declaration, and the declaration counts only when it
 * names one of two single-byte encodings. Whichever check runs, it passes each decoded character
 * to one shared step that keeps a running UTF-8 offset and records line feeds. A check stops at
 * its first failure, so the number of feeds recorded by then gives the error's line.
 */
#include "platform/xml/XmlTextEncoding.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {
namespace {

constexpr std::size_t kUtf16BomBytes = 2;

std::string lowered(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned because std::tolower is undefined for negative values, which bytes
    // from 0x80 up would be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The encoding name of an XML declaration at the very start of the text, lower-cased; empty when
// there is no declaration or it names none.
std::string declaredEncoding(std::string_view bytes) {
    if (bytes.substr(0, 5) != "<?xml") {
        return {};
    }
    // If "?>" is missing, find returns npos and substr takes the whole text.
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    const std::size_t name = declaration.find("encoding");
    if (name == std::string_view::npos) {
        return {};
    }
    // The 8 steps over the word "encoding" itself. White space may stand on either side of the
    // equals sign, and the value must close with the quote that opened it, so encoding = 'Latin1'
    // gives "latin1".
    std::size_t i = declaration.find_first_not_of(" \t\r\n", name + 8);
    if (i == std::string_view::npos || declaration[i] != '=') {
        return {};
    }
    i = declaration.find_first_not_of(" \t\r\n", i + 1);
    if (i == std::string_view::npos || (declaration[i] != '"' && declaration[i] != '\'')) {
        return {};
    }
    const std::size_t end = declaration.find(declaration[i], i + 1);
    return end == std::string_view::npos ? std::string() : lowered(declaration.substr(i + 1, end - i - 1));
}

bool namesLatin1(const std::string& name) {
    static constexpr std::array<std::string_view, 9> kNames{
        "iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "latin-1", "l1", "iso-ir-100", "cp819", "ibm819"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

bool namesWindows1252(const std::string& name) {
    return name == "windows-1252" || name == "cp1252" || name == "x-cp1252";
}

// windows-1252 from 0x80 to 0x9F; the five bytes it leaves undefined keep their own code points,
// as the common decoders do.
constexpr std::array<std::uint16_t, 32> kWindows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::size_t utf8Length(std::uint32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// Writes at most three bytes, so the code must be below 0x10000, which holds for single bytes and
// the table above. 0x20AC becomes 0xE2 0x82 0xAC.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

XmlTextEncoding XmlTextEncoding::inspect(std::string_view bytes) {
    XmlTextEncoding found;
    const auto starts = [bytes](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    if (starts("\xFF\xFE")) {
        found.kind_ = Kind::Utf16LittleEndian;
        found.checkUtf16(bytes, false);
    } else if (starts("\xFE\xFF")) {
        found.kind_ = Kind::Utf16BigEndian;
        found.checkUtf16(bytes, true);
    } else if (const std::string name = starts("\xEF\xBB\xBF") ? std::string() : declaredEncoding(bytes);
               namesLatin1(name) || namesWindows1252(name)) {
        found.kind_ = namesLatin1(name) ? Kind::Latin1 : Kind::Windows1252;
        found.checkSingleByte(bytes);
    } else {
        // Any other declared name ends here as well, as does a text with the UTF-8 mark, whose
        // three bytes are decoded and counted like any character.
        found.checkUtf8(bytes);
    }
    return found;
}

void XmlTextEncoding::advance(std::uint32_t code, std::size_t length) {
    // The offset is recorded before it moves on, so it is that of the line feed itself, as the
    // line search expects.
    if (code == '\n') {
        lineFeeds_.push_back(utf8Offset_);
    }
    utf8Offset_ += static_cast<std::ptrdiff_t>(length);
}

void XmlTextEncoding::checkUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char c = bytes[i];
        if (c == 0) {
            return fail("the text holds a NUL character");
        }
        std::size_t length = 1;
        std::uint32_t code = c;
        std::uint32_t minimum = 0;
        if (c >= 0x80) {
            if ((c & 0xE0) == 0xC0) {
                length = 2, code = c & 0x1Fu, minimum = 0x80;
            } else if ((c & 0xF0) == 0xE0) {
                length = 3, code = c & 0x0Fu, minimum = 0x800;
            } else if ((c & 0xF8) == 0xF0) {
                length = 4, code = c & 0x07u, minimum = 0x10000;
            } else {
                return fail("the text is not valid UTF-8");
            }
            // This must come before the loop below, which would otherwise read past the end when
            // the last sequence is cut short.
            if (i + length > size) {
                return fail("the text is not valid UTF-8");
            }
            for (std::size_t k = 1; k < length; ++k) {
                if ((bytes[i + k] & 0xC0) != 0x80) {
                    return fail("the text is not valid UTF-8");
                }
                code = (code << 6) | (bytes[i + k] & 0x3Fu);
            }
            // The minimum refuses characters written longer than needed: 0xC0 0xAF decodes to
            // 0x2F, which is below 0x80. Surrogates and codes past the end of Unicode are refused
            // too, while 0xC3 0xA9 gives 0xE9 and passes.
            if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
                return fail("the text is not valid UTF-8");
            }
        }
        advance(code, length);
        i += length;
    }
}

void XmlTextEncoding::checkUtf16(std::string_view text, bool bigEndian) {
    // An even size lets unit read two bytes at any even position inside the text.
    if (text.size() % 2 != 0) {
        return fail("the text ends inside a UTF-16 character");
    }
    const auto unit = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(text[at]);
        const auto second = static_cast<unsigned char>(text[at + 1]);
        return static_cast<std::uint32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    // The byte-order mark reaches the parser as a character too (three bytes of UTF-8).
    advance(0xFEFF, 3);
    for (std::size_t i = kUtf16BomBytes; i < text.size(); i += 2) {
        std::uint32_t code = unit(i);
        if (code == 0) {
            return fail("the text holds a NUL character");
        }
        // A low surrogate is consumed together with its high one below, so one met here stands
        // alone.
        if (code >= 0xDC00 && code <= 0xDFFF) {
            return fail("the text is not valid UTF-16");
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            // The 0 stands for a missing second unit and fails the range test that follows.
            const std::uint32_t low = i + 3 < text.size() ? unit(i + 2) : 0;
            if (low < 0xDC00 || low > 0xDFFF) {
                return fail("the text is not valid UTF-16");
            }
            // The pair 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of 2
            // skips the low half, and the pair counts as one character of four UTF-8 bytes.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        advance(code, utf8Length(code));
    }
}

void XmlTextEncoding::checkSingleByte(std::string_view text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0) {
            return fail("the text holds a NUL character");
        }
        // Outside the table a byte is its own code point. Byte 0x80 is thus 0x20AC, three bytes of
        // UTF-8, in windows-1252, but 0x80, two bytes, in ISO-8859-1.
        const std::uint32_t code =
            kind_ == Kind::Windows1252 && c >= 0x80 && c < 0xA0 ? kWindows1252High[c - 0x80] : c;
        // ISO-8859-1 needs no copy, as the parser converts it; only the converted lengths are
        // counted, to keep the line feed offsets right.
        if (kind_ == Kind::Windows1252) {
            appendUtf8(transcoded_, code);
        }
        advance(code, utf8Length(code));
    }
}

} // namespace platform
