/*
 * Parses XML with pugixml and hands out light element handles that read from the resulting tree.
 * The input is first converted to UTF-8 and its line feeds are indexed, so that byte offsets from
 * the parser can be reported as lines. The parser runs in a lenient mode, so the rule of exactly
 * one root and no stray text is checked afterwards. Each failure leaves an error text and a line,
 * and root() then yields an invalid element.
 */
#include "platform/xml/XmlDocument.h"

#include "platform/xml/XmlUtf8.h"

#include <pugixml.hpp>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// Elements carry a bare pointer so that the header needs no pugixml types. A null pointer becomes
// an empty pugixml handle, whose queries return empty results, so several methods below need no
// null check of their own.
pugi::xml_node nodeOf(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

// Lives on the heap behind the document's unique_ptr, so moving an XmlDocument leaves this
// address, and the pointers elements hold to it, unchanged.
struct XmlDocumentData {
    pugi::xml_document document;
    // Offsets of every line feed, for turning a byte offset into a line number by binary search.
    std::vector<std::ptrdiff_t> lineFeeds;

    int lineAt(std::ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::lower_bound(lineFeeds.begin(), lineFeeds.end(), offset) -
                                    lineFeeds.begin());
    }
};

// The special members are defined here because unique_ptr needs the complete XmlDocumentData to
// destroy it, and the header only declares that type.
XmlDocument::XmlDocument() : impl_(std::make_unique<XmlDocumentData>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlDocument XmlDocument::parse(std::string_view text) {
    XmlDocument result;
    const XmlUtf8 utf8 = xmlTextAsUtf8(text);
    if (!utf8.error.empty()) {
        result.error_ = utf8.error;
        result.errorLine_ = utf8.errorLine;
        return result;
    }
    // The feeds are indexed in the converted text, not in the input bytes, because the parser's
    // offsets refer to the buffer it is given. This has to happen before loading, as a parse error
    // already needs a line.
    for (std::size_t at = utf8.text.find('\n'); at != std::string::npos; at = utf8.text.find('\n', at + 1)) {
        result.impl_->lineFeeds.push_back(static_cast<std::ptrdiff_t>(at));
    }
    // Whitespace-only text is kept so that string values read back exactly as written; fragment mode
    // keeps text outside the root too, so that it can be refused below instead of silently dropped.
    const unsigned int options = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment;
    const pugi::xml_parse_result parsed =
        result.impl_->document.load_buffer(utf8.text.data(), utf8.text.size(), options, pugi::encoding_utf8);
    if (!parsed) {
        result.error_ = std::string("not well-formed XML: ") + parsed.description();
        result.errorLine_ = result.impl_->lineAt(parsed.offset);
        return result;
    }
    // Stops at the second top-level element and reports its line; the count left after the loop
    // tells an empty document from a good one.
    int roots = 0;
    for (pugi::xml_node child = result.impl_->document.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            ++roots;
            if (roots > 1) {
                result.error_ = "not well-formed XML: more than one root element";
                result.errorLine_ = result.impl_->lineAt(child.offset_debug());
                return result;
            }
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            // Blanks and line breaks between top-level nodes are allowed; the first other
            // character makes the text malformed.
            const std::string_view value = child.value();
            const auto firstText = std::find_if_not(value.begin(), value.end(), isXmlSpace);
            if (firstText != value.end()) {
                result.error_ = "not well-formed XML: text outside the root element";
                result.errorLine_ = result.impl_->lineAt(child.offset_debug() + (firstText - value.begin()));
                return result;
            }
        }
    }
    // Fragment mode accepts a text without elements, even an empty one, so that case is caught
    // here.
    if (roots == 0) {
        result.error_ = "not well-formed XML: no root element";
        result.errorLine_ = 1;
    }
    return result;
}

XmlElement XmlDocument::root() const {
    // After an error the tree may still hold nodes, for instance the first of two roots, so it is
    // not exposed.
    if (!ok()) {
        return XmlElement(impl_.get(), nullptr);
    }
    return XmlElement(impl_.get(), impl_->document.document_element().internal_object());
}

// The view points into the document's own storage, so it must not outlive the document.
std::string_view XmlElement::name() const {
    return node_ ? nodeOf(node_).name() : std::string_view();
}

namespace {

// The namespace a prefix (empty for the default namespace) is bound to at an element: the nearest
// declaration on it or an ancestor wins. A loop, however deep the nesting.
std::string namespaceOfPrefix(pugi::xml_node element, std::string_view prefix) {
    // The xml prefix is bound by the XML standard itself and needs no declaration in the text.
    if (prefix == "xml") {
        return "http://www.w3.org/XML/1998/namespace";
    }
    const std::string attribute = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
    for (pugi::xml_node node = element; node && node.type() == pugi::node_element; node = node.parent()) {
        if (const pugi::xml_attribute declared = node.attribute(attribute.c_str())) {
            // An empty declaration such as xmlns="" also ends the search, which is how an inner
            // element leaves an outer default namespace.
            return declared.value();
        }
    }
    return {};
}

} // namespace

// A name like "a:b" looks up prefix "a"; a name without a colon looks up the default namespace. An
// invalid element has an empty name and no ancestors, so the result is empty.
std::string XmlElement::namespaceUri() const {
    const std::string_view qualified = name();
    const std::size_t colon = qualified.find(':');
    return namespaceOfPrefix(nodeOf(node_), colon == std::string_view::npos ? std::string_view()
                                                                            : qualified.substr(0, colon));
}

std::optional<std::string> XmlElement::attribute(std::string_view namespaceUri,
                                                 std::string_view localName) const {
    const pugi::xml_node element = nodeOf(node_);
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view qualified = a.name();
        const std::size_t colon = qualified.find(':');
        const std::string_view prefix =
            colon == std::string_view::npos ? std::string_view() : qualified.substr(0, colon);
        const std::string_view local =
            colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
        // Namespace declarations are not reported as attributes. Comparing the local name first
        // also spares the walk up the ancestors for attributes that cannot match.
        if (local != localName || prefix == "xmlns" || (prefix.empty() && qualified == "xmlns")) {
            continue;
        }
        // Unprefixed attributes are in no namespace, whatever the default namespace is.
        const std::string space = prefix.empty() ? std::string() : namespaceOfPrefix(element, prefix);
        if (space == namespaceUri) {
            // An attribute written with an empty value returns an empty string, which differs from
            // the nullopt of a missing one.
            return std::string(a.value());
        }
    }
    return std::nullopt;
}

// Text inside child elements is left out: for a<b>c</b>d within an element the result is "ad".
std::string XmlElement::text() const {
    std::string joined;
    for (pugi::xml_node child = nodeOf(node_).first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            joined += child.value();
        }
    }
    return joined;
}

bool XmlElement::hasChildElements() const {
    return static_cast<bool>(
        nodeOf(node_).find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; }));
}

int XmlElement::line() const {
    // An invalid element gives 0, which cannot be mistaken for a real line since those start at 1.
    return node_ ? document_->lineAt(nodeOf(node_).offset_debug()) : 0;
}

// Text and other nodes between elements are skipped. An invalid element returns itself, so chained
// calls stay invalid instead of failing.
XmlElement XmlElement::firstChild() const {
    if (!node_) {
        return *this;
    }
    pugi::xml_node child = nodeOf(node_).first_child();
    while (child && child.type() != pugi::node_element) {
        child = child.next_sibling();
    }
    return XmlElement(document_, child.internal_object());
}

XmlElement XmlElement::nextSibling() const {
    if (!node_) {
        return *this;
    }
    pugi::xml_node sibling = nodeOf(node_).next_sibling();
    while (sibling && sibling.type() != pugi::node_element) {
        sibling = sibling.next_sibling();
    }
    // Past the last sibling the handle is empty and its internal object null, so valid() turns
    // false and ends a caller's loop.
    return XmlElement(document_, sibling.internal_object());
}

} // namespace platform
