/*
 * Feeds texts held in memory to XmlDocument::parse and checks either the tree it builds or the
 * error it reports. Where parsing succeeds, a test starts at root() and moves by firstChild() and
 * nextSibling(), with an invalid element marking the end. Where it fails, ok() is false and
 * error() and errorLine() say what went wrong and where. Two helpers turn literals into UTF-16 and
 * UTF-32 bytes for the encoding tables. The tests share no state, and each keeps its document in a
 * local variable for as long as it uses elements from it.
 */
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::literals;
using platform::XmlDocument;

TEST(XmlDocument, ElementsTextLinesAndNamespaces) {
    const std::string text = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
                             "<Root xmlns:p=\"urn:p\">\n"
                             "  <!-- a comment -->\n"
                             "  <a>one &amp; <![CDATA[two]]></a>\n"
                             "  <p:b/>\n"
                             "  <c xmlns=\"urn:c\"><d>x</d></c>\n"
                             "</Root>";
    const XmlDocument document = XmlDocument::parse(text);
    ASSERT_TRUE(document.ok()) << document.error();
    const platform::XmlElement root = document.root();
    EXPECT_EQ(root.name(), "Root");
    EXPECT_EQ(root.namespaceUri(), "");
    EXPECT_EQ(root.line(), 2);
    const platform::XmlElement a = root.firstChild();
    EXPECT_EQ(a.name(), "a");
    // The text joins its pieces: the entity turns "one &amp; " into "one & ", and the CDATA
    // section adds "two" without its markers.
    EXPECT_EQ(a.text(), "one & two");
    EXPECT_EQ(a.line(), 4);
    const platform::XmlElement b = a.nextSibling();
    // The name keeps its prefix as written, while the namespace is resolved through the
    // declaration on the parent.
    EXPECT_EQ(b.name(), "p:b");
    EXPECT_EQ(b.namespaceUri(), "urn:p");
    const platform::XmlElement c = b.nextSibling();
    EXPECT_TRUE(c.hasChildElements());
    // d declares nothing itself; it inherits the default namespace set on c.
    EXPECT_EQ(c.firstChild().namespaceUri(), "urn:c");
    EXPECT_EQ(c.firstChild().line(), 6);
    EXPECT_FALSE(c.nextSibling().valid());
}

TEST(XmlDocument, AttributesAreFoundByNamespaceAndLocalName) {
    // Prefixes a and b both stand for urn:a, and lookup goes by that address, not by the prefix.
    // So a:x is found under "urn:a", while "urn:b" names no namespace at all here.
    const XmlDocument document =
        XmlDocument::parse("<Root xmlns:a=\"urn:a\" xmlns:b=\"urn:a\" xmlns=\"urn:default\">"
                           "<e a:x=\"1\" y=\"2\" xmlns:c=\"urn:c\" c:z=\"3\"/></Root>");
    ASSERT_TRUE(document.ok()) << document.error();
    const platform::XmlElement e = document.root().firstChild();
    struct Case {
        const char* space;
        const char* local;
        std::optional<std::string> value;
    };
    for (const Case& c : {Case{"urn:a", "x", "1"}, Case{"", "y", "2"}, Case{"urn:c", "z", "3"},
                          // An unprefixed attribute is in no namespace, not the default one.
                          Case{"urn:default", "y", std::nullopt}, Case{"", "x", std::nullopt},
                          Case{"urn:b", "x", std::nullopt}, Case{"urn:a", "missing", std::nullopt},
                          // Namespace declarations are not attributes of the element.
                          Case{"", "xmlns", std::nullopt}, Case{"", "c", std::nullopt}}) {
        EXPECT_EQ(e.attribute(c.space, c.local), c.value) << c.space << " " << c.local;
    }
}

// UTF-16 bytes with a byte-order mark, from a literal the compiler encoded.
std::string utf16(std::u16string_view text, bool bigEndian) {
    // Splitting each unit by shifts makes the byte order depend on the flag alone, not on the
    // machine. U+20AC becomes AC 20 in little endian and 20 AC in big endian. The mark is the
    // U+FEFF that callers put first; a surrogate pair is simply two units, each split on its own.
    std::string bytes;
    for (const char16_t unit : text) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// UTF-32 little-endian bytes, from a literal the compiler encoded.
std::string utf32(std::u32string_view text) {
    std::string bytes;
    for (const char32_t unit : text) {
        // Lowest byte first: U+1F600 becomes 00 F6 01 00.
        for (int shift = 0; shift < 32; shift += 8) {
            bytes += static_cast<char>((unit >> shift) & 0xFF);
        }
    }
    return bytes;
}

TEST(XmlDocument, ReadsTheEncodingsAPeerMayWrite) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* text;
        int line;
    };
    // The expected texts are UTF-8 whatever the input's encoding. Byte 0x80 shows that the
    // declared one is applied: in ISO-8859-1 it is U+0080, giving C2 80, but in windows-1252 it is
    // the euro sign, giving E2 82 AC.
    const Case cases[] = {
        {"UTF-16 little endian, declared utf-16",
         utf16(u"\uFEFF<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<r>\n<a>caf\u00E9 \u20AC</a></r>", false),
         "caf\xC3\xA9 \xE2\x82\xAC", 3},
        {"UTF-16 big endian, a character beyond the basic plane",
         utf16(u"\uFEFF<r>\n<a>x\U0001F600y</a></r>", true), "x\xF0\x9F\x98\x80y", 2},
        {"ISO-8859-1 as declared",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<r>\n<a>caf\xE9 \x80\xFF</a></r>",
         "caf\xC3\xA9 \xC2\x80\xC3\xBF", 3},
        {"windows-1252 as declared",
         "<?xml version='1.0' encoding = 'Windows-1252'?>\n<r>\n<a>\x80 caf\xE9 \x93q\x94</a></r>",
         "\xE2\x82\xAC caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D", 3},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF<r>\n<a>\xC3\xA9</a></r>", "\xC3\xA9", 2},
        {"Shift_JIS as declared", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<r>\n<a>\x82\xA0</a></r>",
         "\xE3\x81\x82", 3},
        {"UTF-32 little endian with its mark", utf32(U"\uFEFF<r>\n<a>\u00E9\U0001F600</a></r>"),
         "\xC3\xA9\xF0\x9F\x98\x80", 2},
        {"stored as UTF-8 though the declaration says utf-16",
         "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<r>\n<a>\xC3\xA9</a></r>", "\xC3\xA9", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlDocument document = XmlDocument::parse(c.bytes);
        ASSERT_TRUE(document.ok()) << document.error();
        const platform::XmlElement a = document.root().firstChild();
        EXPECT_EQ(a.name(), "a");
        EXPECT_EQ(a.text(), c.text);
        EXPECT_EQ(a.line(), c.line);
    }
}

TEST(XmlDocument, TextsThatDoNotDecodeAreRefusedWithTheirLine) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
        int line;
    };
    // The mark and four characters make ten bytes; dropping one leaves the last unit with only
    // half of its two.
    std::string oddLength = utf16(u"\uFEFF<r/>", false);
    oddLength.pop_back();
    const Case cases[] = {
        {"a lone UTF-16 surrogate", utf16(u"\uFEFF<r>\n<a>\xD800</a></r>", false), "not valid UTF-16", 2},
        {"a UTF-16 low surrogate first", utf16(u"\uFEFF<r>\n\n<a>\xDC00</a></r>", true), "not valid UTF-16",
         3},
        {"a UTF-16 text cut in the middle of a character", oddLength, "ends inside a UTF-16 character", 1},
        {"a NUL in UTF-16", utf16(u"\uFEFF<r>\n<a>\0</a></r>"sv, false), "NUL", 2},
        {"a NUL in ISO-8859-1", std::string("<?xml version=\"1.0\" encoding=\"latin1\"?><r>\n\0</r>"sv),
         "NUL", 2},
        {"bytes that are not Shift_JIS as declared",
         "<?xml version=\"1.0\" encoding=\"shift_jis\"?>\n<r>\x82\x20</r>", "not valid shift_jis", 2},
        {"bytes that are not UTF-8 under a name nothing knows",
         "<?xml version=\"1.0\" encoding=\"x-no-such-code\"?>\n<r>\x82\xA0</r>", "not valid UTF-8", 2},
        {"a UTF-32 text cut in the middle of a character", std::string("\xFF\xFE\0\0<\0\0\0r"sv),
         "ends inside a UTF-32 character", 1},
        {"malformed XML in UTF-16", utf16(u"\uFEFF<r>\n<a>\u00E9\u00E9</a>\n<b></r>", false),
         "not well-formed", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlDocument document = XmlDocument::parse(c.bytes);
        EXPECT_FALSE(document.ok());
        EXPECT_NE(document.error().find(c.error), std::string::npos) << document.error();
        EXPECT_EQ(document.errorLine(), c.line);
    }
}

TEST(XmlDocument, MalformedTextsGiveAnErrorAndItsLine) {
    // The text with a NUL is given an explicit length so that it goes on past index 9, where the
    // NUL stands. C0 80 is an overlong form and ED A0 80 encodes a surrogate; UTF-8 forbids both.
    // Even the empty text reports a line, the first.
    const std::vector<std::pair<std::string, int>> table = {
        {"", 1},
        {"<a>\n<b>\n</a>", 3},
        {"<a>\n</a>\n<b/>", 3},
        {"<a/>\ntext", 2},
        {std::string("<a>\n\n<b>x\0y</b></a>", 17), 3},
        {"<a>\n\xFF\xFE</a>", 2},
        {"<a>\xC0\x80</a>", 1},
        {"<a>\xED\xA0\x80</a>", 1},
        {"not xml at all", 1},
    };
    for (const auto& [text, line] : table) {
        const XmlDocument document = XmlDocument::parse(text);
        EXPECT_FALSE(document.ok()) << text;
        EXPECT_FALSE(document.error().empty()) << text;
        EXPECT_EQ(document.errorLine(), line) << text;
        // A failed parse offers no partial tree: the root itself is invalid.
        EXPECT_FALSE(document.root().valid());
    }
}

TEST(XmlDocument, DeepNestingIsReadWithoutRecursion) {
    // At a million levels, one stack frame per level would be likely to exhaust the stack. That
    // goes for parsing, for the walk below, which is therefore a loop, and for the document's
    // destruction at the end of the test.
    constexpr int kDepth = 1000000;
    std::string text;
    for (int i = 0; i < kDepth; ++i) {
        text += "<e>";
    }
    for (int i = 0; i < kDepth; ++i) {
        text += "</e>";
    }
    const XmlDocument document = XmlDocument::parse(text);
    ASSERT_TRUE(document.ok()) << document.error();
    platform::XmlElement element = document.root();
    int depth = 0;
    while (element.firstChild().valid()) {
        element = element.firstChild();
        ++depth;
    }
    // The root counts as depth 0, so the innermost element is one step fewer than the number of
    // elements.
    EXPECT_EQ(depth, kDepth - 1);
    // Asked of the deepest element, with no declaration on any ancestor, so this lookup has to
    // cope with the depth as well.
    EXPECT_EQ(element.namespaceUri(), "");
}

} // namespace
