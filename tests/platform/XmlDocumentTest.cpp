#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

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
    EXPECT_EQ(a.text(), "one & two");
    EXPECT_EQ(a.line(), 4);
    const platform::XmlElement b = a.nextSibling();
    EXPECT_EQ(b.name(), "p:b");
    EXPECT_EQ(b.namespaceUri(), "urn:p");
    const platform::XmlElement c = b.nextSibling();
    EXPECT_TRUE(c.hasChildElements());
    EXPECT_EQ(c.firstChild().namespaceUri(), "urn:c");
    EXPECT_EQ(c.firstChild().line(), 6);
    EXPECT_FALSE(c.nextSibling().valid());
}

TEST(XmlDocument, AttributesAreFoundByNamespaceAndLocalName) {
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

TEST(XmlDocument, MalformedTextsGiveAnErrorAndItsLine) {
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
        EXPECT_FALSE(document.root().valid());
    }
}

TEST(XmlDocument, DeepNestingIsReadWithoutRecursion) {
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
    EXPECT_EQ(depth, kDepth - 1);
    EXPECT_EQ(element.namespaceUri(), "");
}

} // namespace
