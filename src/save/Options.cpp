#include "save/Options.h"

#include "platform/storage/PreferencesStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

namespace Game {
namespace {

struct Field {
    std::string_view key;
    std::variant<bool Options::*, float Options::*> member;
    float min = 0.0f;
    float max = 1.0f;
};

const Field kFields[] = {
    {"music", &Options::music},
    {"sounds", &Options::sounds},
    {"musicVolume", &Options::musicVolume},
    {"effectsVolume", &Options::effectsVolume},
};

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

void readValue(Options& options, const Field& field, std::string_view value) {
    if (auto* flag = std::get_if<bool Options::*>(&field.member)) {
        if (value == "true" || value == "false") {
            options.** flag = value == "true";
        }
        return;
    }
    float number = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc{} && end == value.data() + value.size() && std::isfinite(number)) {
        options.*std::get<float Options::*>(field.member) = std::clamp(number, field.min, field.max);
    }
}

} // namespace

Options Options::fromText(std::string_view text) {
    Options options;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = trim(line.substr(0, equals));
        const auto field = std::find_if(std::begin(kFields), std::end(kFields),
                                        [key](const Field& f) { return f.key == key; });
        if (field != std::end(kFields)) {
            readValue(options, *field, trim(line.substr(equals + 1)));
        }
    }
    return options;
}

std::string Options::toText() const {
    std::string text;
    for (const Field& field : kFields) {
        text += field.key;
        text += '=';
        if (auto* flag = std::get_if<bool Options::*>(&field.member)) {
            text += this->**flag ? "true" : "false";
        } else {
            char buffer[32];
            const float value = this->*std::get<float Options::*>(field.member);
            const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
            text.append(buffer, error == std::errc{} ? end : buffer);
        }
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
