#pragma once
// How the bytes of an XML text encode its characters, found before parsing: a byte-order mark
// (UTF-8, UTF-16 little or big endian), else the single-byte encoding the declaration names
// (ISO-8859-1, windows-1252), else UTF-8, whatever else the declaration says (the save text names
// utf-16 but is stored as UTF-8). The text is checked to decode cleanly, and the places of its line
// feeds are noted in the UTF-8 the parser reads, so errors and elements can be given their lines.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class XmlTextEncoding {
public:
    enum class Kind : std::uint8_t { Utf8, Utf16LittleEndian, Utf16BigEndian, Latin1, Windows1252 };

    /// Finds and checks the encoding of `bytes`.
    static XmlTextEncoding inspect(std::string_view bytes);

    Kind kind() const { return kind_; }
    /// Why the bytes cannot be decoded (empty when they can), and the line where that shows.
    const std::string& error() const { return error_; }
    int errorLine() const { return static_cast<int>(lineFeeds_.size()) + 1; }
    /// Offsets of every line feed in the UTF-8 the parser reads (up to the error, if any).
    const std::vector<std::ptrdiff_t>& lineFeeds() const { return lineFeeds_; }
    /// windows-1252, which the parser cannot convert itself, turned into UTF-8; empty otherwise.
    const std::string& transcoded() const { return transcoded_; }

private:
    void checkUtf8(std::string_view bytes);
    void checkUtf16(std::string_view bytes, bool bigEndian);
    void checkSingleByte(std::string_view bytes);
    /// Notes one decoded character that takes `utf8Length` bytes in the parser's UTF-8.
    void advance(std::uint32_t code, std::size_t utf8Length);
    void fail(std::string error) { error_ = std::move(error); }

    Kind kind_ = Kind::Utf8;
    std::string error_;
    std::vector<std::ptrdiff_t> lineFeeds_;
    std::ptrdiff_t utf8Offset_ = 0;
    std::string transcoded_;
};

} // namespace platform
