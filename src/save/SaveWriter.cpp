#include "save/SaveWriter.h"

#include "save/SaveFields.h"
#include "save/ValueForms.h"

#include <cstring>
#include <type_traits>
#include <vector>

namespace Game {
namespace {

// The declaration names utf-16 because the text was always built in a UTF-16 string writer; the store
// keeps it as UTF-8 bytes all the same, and every reader takes the text as characters.
constexpr std::string_view kHead = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
                                   "<PlayerSave xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                   "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
constexpr std::string_view kTail = "\n</PlayerSave>";
// What leads to a field's element: a line break and one level of indentation.
constexpr std::string_view kIndent = "\n  ";

// The text is fixed markup with a value between each two pieces of it. The markup around every value
// is worked out once from the field table, so a save only copies it and formats the values.
struct Piece {
    std::string markupBefore;
    SaveMember member;
    // For the colour: which component (r, g, b, a) follows the markup.
    float Color::*component = nullptr;
    // For strings, which write their own tags since an empty one is a single self-closed tag.
    std::string_view stringName;
};

struct Layout {
    std::vector<Piece> pieces;
    std::string markupAfter;
    std::size_t markupSize = 0;
};

Layout buildLayout() {
    Layout layout;
    std::string markup(kHead);
    const auto addValue = [&](const SaveMember& member, float Color::*component,
                              std::string_view stringName) {
        layout.markupSize += markup.size();
        layout.pieces.push_back({std::move(markup), member, component, stringName});
        markup.clear();
    };
    for (const SaveField& field : saveFields()) {
        const std::string name(field.name);
        if (std::holds_alternative<Color PlayerSave::*>(field.member)) {
            markup += "\n  <" + name + ">";
            const std::pair<const char*, float Color::*> components[] = {
                {"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}};
            for (const auto& [tag, component] : components) {
                markup += std::string("\n    <") + tag + ">";
                addValue(field.member, component, {});
                markup = std::string("</") + tag + ">";
            }
            markup += "\n  </" + name + ">";
        } else if (std::holds_alternative<NullableString PlayerSave::*>(field.member)) {
            markup += kIndent;
            addValue(field.member, nullptr, field.name);
        } else {
            markup += "\n  <" + name + ">";
            addValue(field.member, nullptr, {});
            markup = "</" + name + ">";
        }
    }
    markup += kTail;
    layout.markupSize += markup.size();
    layout.markupAfter = std::move(markup);
    return layout;
}

const Layout& layout() {
    static const Layout instance = buildLayout();
    return instance;
}

char* put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

std::string SaveWriter::write(const PlayerSave& record) {
    const Layout& text = layout();
    // Strings are escaped first, so that the buffer below can be sized once for the whole text.
    std::vector<std::string> escaped;
    std::size_t room = text.markupSize + text.pieces.size() * savetext::kMaxNumberChars;
    for (const Piece& piece : text.pieces) {
        if (const auto* member = std::get_if<NullableString PlayerSave::*>(&piece.member)) {
            savetext::appendEscaped(escaped.emplace_back(), (record.**member).str());
            room += escaped.back().size() + 2 * piece.stringName.size() + 8;
        }
    }
    std::string out(room, '\0');
    std::size_t nextString = 0;
    char* p = out.data();
    for (const Piece& piece : text.pieces) {
        const auto* string = std::get_if<NullableString PlayerSave::*>(&piece.member);
        if (string != nullptr && (record.**string).isNull()) {
            // A null string has no element, nor the line break and indentation that would lead to it.
            p = put(
                p,
                std::string_view(piece.markupBefore).substr(0, piece.markupBefore.size() - kIndent.size()));
            ++nextString;
            continue;
        }
        p = put(p, piece.markupBefore);
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<Value, int>) {
                    p = savetext::writeInt(p, record.*member);
                } else if constexpr (std::is_same_v<Value, bool>) {
                    p = put(p, record.*member ? "true" : "false");
                } else if constexpr (std::is_same_v<Value, float>) {
                    p = savetext::writeReal(p, record.*member);
                } else if constexpr (std::is_same_v<Value, Color>) {
                    p = savetext::writeReal(p, record.*member.*piece.component);
                } else {
                    static_assert(std::is_same_v<Value, NullableString>);
                    const std::string& own = escaped[nextString++];
                    p = put(p, "<");
                    p = put(p, piece.stringName);
                    if (own.empty()) {
                        p = put(p, " />");
                    } else {
                        p = put(p, ">");
                        p = put(p, own);
                        p = put(p, "</");
                        p = put(p, piece.stringName);
                        p = put(p, ">");
                    }
                }
            },
            piece.member);
    }
    p = put(p, text.markupAfter);
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

} // namespace Game
