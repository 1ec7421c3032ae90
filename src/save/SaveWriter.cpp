#include "save/SaveWriter.h"

#include "save/SaveFields.h"
#include "save/ValueForms.h"

#include <type_traits>

namespace Game {
namespace {

// The declaration names utf-16 because the text was always built in a UTF-16 string writer; the store
// keeps it as UTF-8 bytes all the same, and every reader takes the text as characters.
constexpr std::string_view kHead = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
                                   "<PlayerSave xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                   "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
constexpr std::string_view kTail = "\n</PlayerSave>";

void openTag(std::string& out, std::string_view indent, std::string_view name) {
    out += '\n';
    out += indent;
    out += '<';
    out += name;
    out += '>';
}

void closeTag(std::string& out, std::string_view name) {
    out += "</";
    out += name;
    out += '>';
}

void appendReal(std::string& out, std::string_view indent, std::string_view name, float value) {
    openTag(out, indent, name);
    savetext::appendReal(out, value);
    closeTag(out, name);
}

} // namespace

std::string SaveWriter::write(const PlayerSave& record) {
    std::string out;
    out.reserve(2048);
    out += kHead;
    for (const SaveField& field : saveFields()) {
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(record.*member)>;
                const Value& value = record.*member;
                if constexpr (std::is_same_v<Value, int>) {
                    openTag(out, "  ", field.name);
                    savetext::appendInt(out, value);
                    closeTag(out, field.name);
                } else if constexpr (std::is_same_v<Value, bool>) {
                    openTag(out, "  ", field.name);
                    out += value ? "true" : "false";
                    closeTag(out, field.name);
                } else if constexpr (std::is_same_v<Value, float>) {
                    appendReal(out, "  ", field.name, value);
                } else if constexpr (std::is_same_v<Value, std::string>) {
                    if (value.empty()) {
                        out += "\n  <";
                        out += field.name;
                        out += " />";
                    } else {
                        openTag(out, "  ", field.name);
                        savetext::appendEscaped(out, value);
                        closeTag(out, field.name);
                    }
                } else {
                    static_assert(std::is_same_v<Value, Color>);
                    openTag(out, "  ", field.name);
                    appendReal(out, "    ", "r", value.r);
                    appendReal(out, "    ", "g", value.g);
                    appendReal(out, "    ", "b", value.b);
                    appendReal(out, "    ", "a", value.a);
                    out += "\n  ";
                    closeTag(out, field.name);
                }
            },
            field.member);
    }
    out += kTail;
    return out;
}

} // namespace Game
