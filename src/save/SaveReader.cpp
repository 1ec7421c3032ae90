/*
 * Turns save text into a record by parsing it as XML, checking the root, and matching each plain
 * child element to an entry of the field table. The member pointer type in that entry selects the
 * parser: colours and strings have helpers here, while numbers and booleans go to savetext.
 * Failures come in two grades: text that cannot be used as a whole returns early with error and
 * errorLine set, while a bad value only adds to problems and leaves the field at its default.
 */
#include "save/SaveReader.h"

#include "platform/xml/XmlDocument.h"
#include "save/SaveFields.h"
#include "save/ValueForms.h"

#include <array>
#include <optional>
#include <type_traits>

namespace Game {
namespace {

// Only unprefixed elements in no namespace are fields, as the writer produces them.
bool isPlainElement(const platform::XmlElement& element) {
    // Both tests are needed: a default xmlns declaration puts an element in a namespace without
    // giving it any prefix.
    return element.name().find(':') == std::string_view::npos && element.namespaceUri().empty();
}

// An element with children is refused outright, so digits mixed with nested markup are not taken
// for a number.
std::optional<float> readReal(const platform::XmlElement& element) {
    if (element.hasChildElements()) {
        return std::nullopt;
    }
    return savetext::parseReal(element.text());
}

// Reads a colour's r, g, b, a children; a missing component is 0. Reports the first bad component.
std::optional<Color> readColor(const platform::XmlElement& element, std::string_view field,
                               std::vector<SaveProblem>& problems) {
    Color color{};
    std::array<bool, 4> seen{};
    constexpr std::array<std::string_view, 4> kNames{"r", "g", "b", "a"};
    const std::array<float Color::*, 4> members{&Color::r, &Color::g, &Color::b, &Color::a};
    for (platform::XmlElement child = element.firstChild(); child.valid(); child = child.nextSibling()) {
        if (!isPlainElement(child)) {
            continue;
        }
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (child.name() != kNames[i] || seen[i]) {
                continue;
            }
            // Marked before the value is parsed, so the first element of a name counts even if it
            // is bad.
            seen[i] = true;
            const std::optional<float> value = readReal(child);
            if (!value) {
                // The component is joined to the field name: a bad g in a field named f is
                // reported as "f.g".
                problems.push_back(
                    {child.line(), std::string(field) + "." + std::string(kNames[i]), child.text()});
                // One bad component discards the whole colour, including components already read,
                // so the record never holds a mix of stored and default parts.
                return std::nullopt;
            }
            color.*members[i] = *value;
        }
    }
    return color;
}

// The schema-instance namespace, declared on the root as xsi; its nil attribute marks a null string.
constexpr std::string_view kSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";

// A string field: null when marked nil (whatever it holds), else its text; nothing when it holds
// elements or a nil mark that is not a boolean.
std::optional<NullableString> readString(const platform::XmlElement& element) {
    const std::optional<std::string> nil = element.attribute(kSchemaInstance, "nil");
    // Three outcomes: no attribute means not nil, a valid boolean decides, and any other text
    // leaves isNil empty, which fails the field.
    const std::optional<bool> isNil = nil ? savetext::parseBool(*nil) : std::optional<bool>(false);
    if (!isNil) {
        return std::nullopt;
    }
    // Tested before the child elements, so a nil string is null even when its element has content.
    if (*isNil) {
        return NullableString::null();
    }
    if (element.hasChildElements()) {
        return std::nullopt;
    }
    return NullableString(element.text());
}

} // namespace

SaveReadResult SaveReader::read(std::string_view text) {
    SaveReadResult result;
    // Checked before parsing, so that an oversized text costs no parsing work. The limit is 64 ×
    // 1,048,576 = 67,108,864 bytes, and a text of exactly that size is still accepted.
    if (text.size() > kMaxTextBytes) {
        result.error = "the text is too large to be a save";
        result.errorLine = 1;
        return result;
    }
    const platform::XmlDocument document = platform::XmlDocument::parse(text);
    if (!document.ok()) {
        result.error = document.error();
        result.errorLine = document.errorLine();
        return result;
    }
    const platform::XmlElement root = document.root();
    if (root.name() != "PlayerSave" || !root.namespaceUri().empty()) {
        const std::string space = root.namespaceUri();
        result.error =
            "the root element is " + std::string(root.name()) +
            (space.empty() ? ", not PlayerSave"
                           : " in the namespace \"" + space + "\", not PlayerSave in no namespace");
        result.errorLine = root.line();
        return result;
    }
    // From here on the result counts as readable, however many fields turn out to be bad; callers
    // must look at problems as well.
    result.readable = true;
    PlayerSave& record = result.record;
    const std::span<const SaveField> fields = saveFields();
    // Runs parallel to the field table: seen[i] belongs to fields[i].
    std::vector<bool> seen(fields.size(), false);
    for (platform::XmlElement element = root.firstChild(); element.valid(); element = element.nextSibling()) {
        if (!isPlainElement(element)) {
            continue;
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const SaveField& field = fields[i];
            if (seen[i] || element.name() != field.name) {
                continue;
            }
            seen[i] = true;
            std::visit(
                [&](auto member) {
                    using Value = std::remove_cvref_t<decltype(record.*member)>;
                    // The colour has its own branch because readColor has already reported any
                    // problem under the component's name; falling through to the shared report
                    // would list it twice.
                    if constexpr (std::is_same_v<Value, Color>) {
                        if (const std::optional<Color> color =
                                readColor(element, field.name, result.problems)) {
                            record.*member = *color;
                        }
                        return;
                    } else {
                        std::optional<Value> value;
                        // Fetched before parsing so that a failed value can be reported as it
                        // stood in the text.
                        const std::string content = element.text();
                        if constexpr (std::is_same_v<Value, NullableString>) {
                            value = readString(element);
                        } else if (!element.hasChildElements()) {
                            // Child elements leave value empty, which takes the same path as a
                            // failed parse. The last branch handles float.
                            if constexpr (std::is_same_v<Value, int>) {
                                value = savetext::parseInt(content);
                            } else if constexpr (std::is_same_v<Value, bool>) {
                                value = savetext::parseBool(content);
                            } else {
                                value = savetext::parseReal(content);
                            }
                        }
                        if (value) {
                            record.*member = std::move(*value);
                        } else {
                            result.problems.push_back({element.line(), std::string(field.name), content});
                        }
                    }
                },
                field.member);
            // An element fills at most one field, so the search stops at the match.
            break;
        }
    }
    return result;
}

} // namespace Game
