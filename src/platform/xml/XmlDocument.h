#pragma once
// A small read-only view of an XML text, so game code never sees the parser behind it.
//
// Parsing never recurses, and nothing here walks the tree recursively, so huge or deeply nested texts
// cost memory in proportion to their size and nothing more. A text may be UTF-8, UTF-16 or UTF-32
// with a byte-order mark, or in any encoding its declaration names that iconv knows (XmlUtf8); one
// holding a NUL character or bytes that do not decode is refused as malformed.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class XmlDocument;
struct XmlDocumentData;

/// One element of a parsed document; cheap to copy, valid while its document lives.
class XmlElement {
public:
    /// Whether this names an element (false past the last child, or on a failed parse).
    bool valid() const { return node_ != nullptr; }
    /// The qualified name as written (prefix included).
    std::string_view name() const;
    /// The namespace URI the element's prefix (or the default namespace) is bound to; empty for none.
    std::string namespaceUri() const;
    /// The value of the attribute `localName` in the namespace `namespaceUri` (empty for an
    /// unprefixed attribute), or nothing when the element has no such attribute.
    std::optional<std::string> attribute(std::string_view namespaceUri, std::string_view localName) const;
    /// The element's own text: its direct text and CDATA children joined, entities resolved.
    std::string text() const;
    /// Whether the element has element children.
    bool hasChildElements() const;
    /// The 1-based line the element starts on.
    int line() const;
    /// The first child element (invalid when there is none).
    XmlElement firstChild() const;
    /// The next sibling element (invalid after the last).
    XmlElement nextSibling() const;

private:
    friend class XmlDocument;
    XmlElement(const XmlDocumentData* document, void* node) : document_(document), node_(node) {}

    const XmlDocumentData* document_ = nullptr;
    void* node_ = nullptr;
};

/// A parsed XML text: either its root element, or an error with the line where parsing stopped.
class XmlDocument {
public:
    /// Parses the bytes of an XML text in any of the encodings above.
    static XmlDocument parse(std::string_view text);
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    /// Whether the text is well-formed with exactly one root element.
    bool ok() const { return error_.empty(); }
    /// What is wrong with the text; empty when ok().
    const std::string& error() const { return error_; }
    /// The 1-based line of the error; 0 when ok().
    int errorLine() const { return errorLine_; }
    /// The root element (invalid unless ok()).
    XmlElement root() const;

private:
    friend class XmlElement;
    XmlDocument();

    std::unique_ptr<XmlDocumentData> impl_;
    std::string error_;
    int errorLine_ = 0;
};

} // namespace platform
