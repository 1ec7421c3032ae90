#include "platform/xml/XmlUtf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <iconv.h>

namespace platform {
namespace {

// The encoding name of an XML declaration at the very start of the text; empty when there is no
// declaration or it names none.
std::string declaredEncoding(std::string_view bytes) {
    if (bytes.substr(0, 5) != "<?xml") {
        return {};
    }
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    const std::size_t name = declaration.find("encoding");
    if (name == std::string_view::npos) {
        return {};
    }
    std::size_t i = declaration.find_first_not_of(" \t\r\n", name + 8);
    if (i == std::string_view::npos || declaration[i] != '=') {
        return {};
    }
    i = declaration.find_first_not_of(" \t\r\n", i + 1);
    if (i == std::string_view::npos || (declaration[i] != '"' && declaration[i] != '\'')) {
        return {};
    }
    const std::size_t end = declaration.find(declaration[i], i + 1);
    return end == std::string_view::npos ? std::string()
                                         : std::string(declaration.substr(i + 1, end - i - 1));
}

// Whether a declared name is a Unicode form, which only a byte-order mark can tell apart from UTF-8.
bool namesUnicode(std::string_view name) {
    std::string lowered(name.substr(0, 3));
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered == "utf" || lowered == "ucs" || lowered == "uni";
}

struct Encoding {
    // The name iconv knows it by, and the one a message gives.
    std::string iconvName;
    std::string shownName;
};

// The encoding of the text as its byte-order mark or declaration gives it.
Encoding encodingOf(std::string_view bytes) {
    struct Mark {
        std::string_view bytes;
        const char* iconvName;
        const char* shownName;
    };
    // The four-byte marks first: UTF-32's little-endian mark begins like UTF-16's.
    static constexpr std::array<Mark, 5> kMarks{{{std::string_view("\xFF\xFE\0\0", 4), "UTF-32LE", "UTF-32"},
                                                 {std::string_view("\0\0\xFE\xFF", 4), "UTF-32BE", "UTF-32"},
                                                 {"\xFF\xFE", "UTF-16LE", "UTF-16"},
                                                 {"\xFE\xFF", "UTF-16BE", "UTF-16"},
                                                 {"\xEF\xBB\xBF", "UTF-8", "UTF-8"}}};
    for (const Mark& mark : kMarks) {
        if (bytes.starts_with(mark.bytes)) {
            return {mark.iconvName, mark.shownName};
        }
    }
    const std::string declared = declaredEncoding(bytes);
    if (declared.empty() || namesUnicode(declared)) {
        return {"UTF-8", "UTF-8"};
    }
    return {declared, declared};
}

int lineAtEnd(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// One iconv conversion, closed however it ends.
class Converter {
public:
    explicit Converter(const std::string& from) : descriptor_(iconv_open("UTF-8", from.c_str())) {}
    ~Converter() {
        if (known()) {
            iconv_close(descriptor_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool known() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

    /// Converts all of `bytes` onto the end of `out`; errno's reason when a character does not decode.
    int convert(std::string_view bytes, std::string& out) {
        // iconv takes a pointer to writable characters, but only reads through it.
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        std::array<char, 16384> chunk{};
        while (inLeft > 0) {
            char* at = chunk.data();
            std::size_t outLeft = chunk.size();
            const std::size_t done = iconv(descriptor_, &in, &inLeft, &at, &outLeft);
            const int reason = done == static_cast<std::size_t>(-1) ? errno : 0;
            out.append(chunk.data(), chunk.size() - outLeft);
            if (reason != 0 && reason != E2BIG) {
                return reason;
            }
        }
        return 0;
    }

private:
    iconv_t descriptor_;
};

} // namespace

XmlUtf8 xmlTextAsUtf8(std::string_view bytes) {
    XmlUtf8 result;
    Encoding encoding = encodingOf(bytes);
    Converter named(encoding.iconvName);
    Converter utf8("UTF-8");
    Converter& converter = named.known() ? named : utf8;
    if (!named.known()) {
        encoding = {"UTF-8", "UTF-8"};
    }
    result.text.reserve(bytes.size());
    const int reason = converter.convert(bytes, result.text);
    if (reason != 0) {
        result.error = reason == EINVAL ? "the text ends inside a " + encoding.shownName + " character"
                                        : "the text is not valid " + encoding.shownName;
        result.errorLine = lineAtEnd(result.text);
        return result;
    }
    if (const std::size_t nul = result.text.find('\0'); nul != std::string::npos) {
        result.text.resize(nul);
        result.error = "the text holds a NUL character";
        result.errorLine = lineAtEnd(result.text);
    }
    return result;
}

} // namespace platform
