/*
 * Turns the options into "key=value" lines and back, driven by one table that pairs each key with
 * a member pointer. Reading starts from the defaults, cuts the text into lines, finds each key's
 * row and lets the pointer's type choose the parser; a value that fails its check leaves the field
 * as it was. Writing walks the same table, so both directions agree on keys and order. Clashing
 * keys are settled once, after the last line.
 */
#include "save/Options.h"

#include "platform/input/KeyBindings.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/text/Language.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <variant>

namespace Game {
namespace {

// The words a choice is written as, in the order of its enumeration.
template <class E> struct ChoiceNames;
// The position is the enumerator's value, so both lists must change together: "off" at index 2 is
// `EffectLevel::Off`.
template <> struct ChoiceNames<EffectLevel> {
    static constexpr std::array<std::string_view, 3> names{"full", "reduced", "off"};
};
template <> struct ChoiceNames<TextSize> {
    static constexpr std::array<std::string_view, 2> names{"normal", "large"};
};

struct OptionField {
    std::string_view key;
    // `LanguageChoice` is a type of its own so that the variant can tell it from the key names,
    // which are plain strings. A further type needs a branch in both `readValue` and `writeValue`.
    std::variant<bool Options::*, float Options::*, EffectLevel Options::*, TextSize Options::*,
                 std::string Options::*, LanguageChoice Options::*>
        member;
    // Only float options use the range; rows that leave it out get 0 to 1.
    float min = 0.0f;
    float max = 1.0f;
};

const OptionField kOptionFields[] = {
    {"music", &Options::music},
    {"sounds", &Options::sounds},
    {"musicVolume", &Options::musicVolume},
    {"effectsVolume", &Options::effectsVolume},
    {"screenShake", &Options::screenShake},
    {"flashing", &Options::flashing},
    {"colourSafeEnemies", &Options::colourSafeEnemies},
    {"textSize", &Options::textSize},
    {"keyAutoBounce", &Options::keyAutoBounce},
    {"keyPause", &Options::keyPause},
    {"keyFullscreen", &Options::keyFullscreen},
    {"language", &Options::language},
};

std::string_view trim(std::string_view s) {
    // The carriage return counts as blank, so text with Windows line ends reads the same.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

template <class E> void readChoice(E& choice, std::string_view value) {
    const auto& names = ChoiceNames<E>::names;
    const auto found = std::find(names.begin(), names.end(), value);
    if (found != names.end()) {
        choice = static_cast<E>(found - names.begin());
    }
}

template <class E> std::string_view choiceName(E choice) {
    return ChoiceNames<E>::names.at(static_cast<std::size_t>(choice));
}

// The whole value must be a finite number: "0.5x" and "nan" leave the field alone, while "1.7" is
// read and clamped to 1.
void readNumber(float& number, const OptionField& field, std::string_view value) {
    float read = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), read);
    if (error == std::errc{} && end == value.data() + value.size() && std::isfinite(read)) {
        number = std::clamp(read, field.min, field.max);
    }
}

void readValue(Options& options, const OptionField& field, std::string_view value) {
    if (auto* flag = std::get_if<bool Options::*>(&field.member)) {
        if (value == "true" || value == "false") {
            options.** flag = value == "true";
        }
    } else if (auto* number = std::get_if<float Options::*>(&field.member)) {
        readNumber(options.**number, field, value);
    } else if (auto* level = std::get_if<EffectLevel Options::*>(&field.member)) {
        readChoice(options.**level, value);
    } else if (auto* size = std::get_if<TextSize Options::*>(&field.member)) {
        readChoice(options.**size, value);
    } else if (auto* language = std::get_if<LanguageChoice Options::*>(&field.member)) {
        // Empty is a valid choice here, meaning the system's language, and it is also what
        // `writeValue` gives for it.
        if (value.empty() || platform::findLanguage(value) != nullptr) {
            (options.**language).code = std::string(value);
        }
    } else {
        // The remaining alternative is a key name; it is stored as text once it names a key that
        // is not reserved.
        const platform::KeyCode key = platform::keyFromName(value);
        if (key != 0 && !platform::isReservedKey(key)) {
            options.*std::get<std::string Options::*>(field.member) = std::string(value);
        }
    }
}

std::string writeValue(const Options& options, const OptionField& field) {
    if (auto* flag = std::get_if<bool Options::*>(&field.member)) {
        return options.**flag ? "true" : "false";
    }
    if (auto* number = std::get_if<float Options::*>(&field.member)) {
        char buffer[32];
        // Without a given precision `to_chars` writes the shortest text that reads back as the
        // same float, so saving and loading does not drift.
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, options.**number);
        return std::string(buffer, error == std::errc{} ? end : buffer);
    }
    if (auto* level = std::get_if<EffectLevel Options::*>(&field.member)) {
        return std::string(choiceName(options.**level));
    }
    if (auto* size = std::get_if<TextSize Options::*>(&field.member)) {
        return std::string(choiceName(options.**size));
    }
    if (auto* language = std::get_if<LanguageChoice Options::*>(&field.member)) {
        return (options.**language).code;
    }
    return options.*std::get<std::string Options::*>(field.member);
}

// One key must not stand for two actions; a text that binds one twice keeps the default keys.
void keepKeysApart(Options& options) {
    const std::string* keys[] = {&options.keyAutoBounce, &options.keyPause, &options.keyFullscreen};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        for (std::size_t j = i + 1; j < std::size(keys); ++j) {
            if (*keys[i] == *keys[j]) {
                // All three go back together, since resetting one could cause a new clash: with
                // F11, Space and F11, giving only auto-bounce its default Space would collide with
                // pause.
                const Options defaults;
                options.keyAutoBounce = defaults.keyAutoBounce;
                options.keyPause = defaults.keyPause;
                options.keyFullscreen = defaults.keyFullscreen;
                return;
            }
        }
    }
}

} // namespace

float Options::effectScale(EffectLevel level) {
    switch (level) {
    case EffectLevel::Reduced:
        return 1.0f / 3.0f;
    case EffectLevel::Off:
        return 0.0f;
    case EffectLevel::Full:
        break;
    }
    return 1.0f;
}

Options Options::fromText(std::string_view text) {
    Options options;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // A last line without a line break is read too: `end` is then npos and `substr` takes the
        // rest.
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Split at the first equals sign, so any later one belongs to the value. When a key
        // appears twice, the last readable value wins.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = trim(line.substr(0, equals));
        const auto field = std::find_if(std::begin(kOptionFields), std::end(kOptionFields),
                                        [key](const OptionField& f) { return f.key == key; });
        if (field != std::end(kOptionFields)) {
            readValue(options, *field, trim(line.substr(equals + 1)));
        }
    }
    // Checked after the loop because a valid swap passes through a clash: with "keyAutoBounce=P"
    // read and "keyPause=Space" still to come, both actions are on P.
    keepKeysApart(options);
    return options;
}

std::string Options::toText() const {
    std::string text;
    for (const OptionField& field : kOptionFields) {
        text += field.key;
        text += '=';
        text += writeValue(*this, field);
        text += '\n';
    }
    return text;
}

Options Options::load(platform::PreferencesStore& store) {
    return fromText(store.getString(kStoreKey));
}

void Options::save(platform::PreferencesStore& store) const {
    store.setString(kStoreKey, toText());
}

} // namespace Game
