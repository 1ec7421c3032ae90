#pragma once
// An XML text's bytes turned into the UTF-8 the parser reads, by the C library's iconv. The encoding is
// the byte-order mark's (UTF-8, UTF-16 or UTF-32, either byte order), else the one the declaration
// names, else UTF-8. A declaration naming a Unicode form without a mark, or an encoding iconv does not
// know, leaves the text read as UTF-8 (the save text names utf-16 but is stored as UTF-8). Bytes that
// do not decode, or a NUL character, make the text unreadable, with the line where that shows.

#include <string>
#include <string_view>

namespace platform {

struct XmlUtf8 {
    std::string text;
    /// Why the bytes cannot be decoded (empty when they can), and the line where that shows.
    std::string error;
    int errorLine = 0;
};

XmlUtf8 xmlTextAsUtf8(std::string_view bytes);

} // namespace platform
