#pragma once
// A text field of the save record that may be null, as a save text can say with xsi:nil="true". A
// null string reads as no text (an empty string, equal to no name the game compares it with) and is
// written back as no element at all; any assignment of a text makes it non-null again.

#include <ostream>
#include <string>
#include <string_view>

namespace Game {

class NullableString {
public:
    NullableString() = default;
    NullableString(const char* text) : text_(text), null_(false) {}
    NullableString(std::string text) : text_(std::move(text)), null_(false) {}

    /// The null string.
    static NullableString null() {
        NullableString none;
        none.null_ = true;
        return none;
    }

    bool isNull() const { return null_; }
    /// The text; empty when null.
    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }

    /// Null equals nothing but null.
    friend bool operator==(const NullableString& a, const NullableString& b) {
        return a.null_ == b.null_ && a.text_ == b.text_;
    }
    friend bool operator==(const NullableString& a, std::string_view b) { return !a.null_ && a.text_ == b; }
    friend bool operator==(const NullableString& a, const std::string& b) { return a == std::string_view(b); }
    friend bool operator==(const NullableString& a, const char* b) { return a == std::string_view(b); }
    friend std::ostream& operator<<(std::ostream& out, const NullableString& s) {
        return s.null_ ? out << "(null)" : out << '"' << s.text_ << '"';
    }

private:
    std::string text_;
    bool null_ = false;
};

} // namespace Game
