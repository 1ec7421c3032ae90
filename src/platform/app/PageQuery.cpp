/*
 * Lets a browser page be started with options in its address by translating the query into
 * command-line arguments. parseLaunch fetches the query, argumentsFromQuery splits and decodes it
 * and looks up each key in a fixed table, and the result goes through parseCommandLine like a
 * desktop start, so number formats and ranges are checked in one place. Outside the browser there
 * is no query and argv is parsed unchanged. A query that cannot be translated yields an error text
 * instead of arguments, and the start ends with status 2.
 */
#include "platform/app/PageQuery.h"

#include "platform/app/LaunchOptions.h"

#include <algorithm>
#include <cstdio>
#include <map>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {
namespace {

// Selects which values argumentsOf accepts for a key and whether the value itself is passed on.
enum class Kind {
    // On with no value (or 1, true, on), off with 0, false or off.
    Flag,
    // Passed on as the option's value, which must not be empty.
    Value,
    // Only "house" or "off".
    Ads,
    // "fixed" turns the flag on, "real" leaves it off.
    Delta,
};

struct QueryKey {
    std::string_view key;
    Kind kind;
    std::string_view option;
};

// The keys an address may use; other flags cannot be reached from a page. An entry's position also
// sets where its arguments land in the result. Each option must be a flag that parseCommandLine
// registers, and the message for unknown keys in argumentsFromQuery repeats this list by hand, so
// a new key belongs there too.
constexpr QueryKey kKeys[] = {
    {"autoplay", Kind::Flag, "--autoplay"},
    {"mute", Kind::Flag, "--mute"},
    {"fps", Kind::Flag, "--fps"},
    {"log-input", Kind::Flag, "--log-input"},
    {"report-runs", Kind::Flag, "--report-runs"},
    {"seed", Kind::Value, "--seed"},
    {"seconds", Kind::Value, "--seconds"},
    {"frames", Kind::Value, "--frames"},
    {"ads", Kind::Ads, "--ads"},
    {"delta", Kind::Delta, "--fixed-delta"},
};

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit, which decoded uses to spot a
// broken escape.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Percent-decoded text ("+" is a space, as forms write it); nothing for a broken escape.
std::optional<std::string> decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else if (i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            // "%2C" becomes 2 * 16 + 12 = 44, a comma. The two digits are then skipped, and the
            // loop's own step passes the percent sign. An escape cut short by the end of the text,
            // such as "%2", is refused.
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// The arguments of one key's value, or nothing (with `error`) for a value it cannot have.
std::optional<std::vector<std::string>> argumentsOf(const QueryKey& key, const std::string& value,
                                                    std::string& error) {
    const auto refuse = [&](std::string_view expected) -> std::optional<std::vector<std::string>> {
        error = "The address gives " + std::string(key.key) + "=\"" + value + "\": expected " +
                std::string(expected);
        return std::nullopt;
    };
    const std::string option(key.option);
    switch (key.kind) {
    case Kind::Flag:
        // An empty value covers both "mute" and "mute=".
        if (value.empty() || value == "1" || value == "true" || value == "on") {
            return std::vector<std::string>{option};
        }
        if (value == "0" || value == "false" || value == "off") {
            // An empty list is a valid answer that adds no argument, unlike nullopt, which refuses
            // the whole address.
            return std::vector<std::string>{};
        }
        return refuse("nothing, 1, true, on, 0, false or off");
    case Kind::Value:
        // Just emptiness is checked here; whether "seed=abc" is a number is left to
        // parseCommandLine.
        if (value.empty()) {
            return refuse("a value");
        }
        return std::vector<std::string>{option, value};
    case Kind::Ads:
        if (value != "house" && value != "off") {
            return refuse("house or off");
        }
        return std::vector<std::string>{option, value};
    case Kind::Delta:
        if (value == "fixed") {
            return std::vector<std::string>{option};
        }
        if (value == "real") {
            return std::vector<std::string>{};
        }
        return refuse("fixed or real");
    }
    return std::vector<std::string>{};
}

} // namespace

std::optional<std::vector<std::string>> argumentsFromQuery(std::string_view query, std::string& error) {
    if (query.starts_with('?')) {
        query.remove_prefix(1);
    }
    // By key, so that a key given twice counts once, with its last value.
    std::map<std::size_t, std::vector<std::string>> byKey;
    while (!query.empty()) {
        // find gives npos when no "&" is left, so the minimum makes the last pair run to the end.
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        // Drops the pair and its "&". After the last pair there is no "&" to drop, and without the
        // limit remove_prefix would be asked for more than is left, which is undefined.
        query.remove_prefix(std::min(end + 1, query.size()));
        // Stray separators, as in "mute&&fps" or a trailing "&", are ignored.
        if (pair.empty()) {
            continue;
        }
        const std::size_t equals = pair.find('=');
        // Split first and decoded afterwards, so an escaped "&" or "=" stays part of its text.
        // Just the first "=" separates; later ones belong to the value.
        const std::optional<std::string> key = decoded(pair.substr(0, equals));
        const std::optional<std::string> value =
            decoded(equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1));
        if (!key || !value) {
            error = "The address has a broken %-escape in \"" + std::string(pair) + "\"";
            return std::nullopt;
        }
        const auto* known = std::find_if(std::begin(kKeys), std::end(kKeys),
                                         [&](const QueryKey& entry) { return entry.key == *key; });
        if (known == std::end(kKeys)) {
            error = "The address asks for \"" + *key +
                    "\", which the game does not take (it takes autoplay, seed, seconds, frames, mute, "
                    "ads, delta, fps, log-input and report-runs)";
            return std::nullopt;
        }
        std::optional<std::vector<std::string>> arguments = argumentsOf(*known, *value, error);
        if (!arguments) {
            return std::nullopt;
        }
        // Replaces what an earlier use of the key left, so "mute=1&mute=0" ends with no --mute.
        // The earlier value must still have been valid: "seed=&seed=3" is refused at its first
        // pair.
        byKey[static_cast<std::size_t>(known - std::begin(kKeys))] = std::move(*arguments);
    }
    std::vector<std::string> arguments;
    // The map is walked in table order, not address order: "frames=60&seed=7" gives --seed 7
    // --frames 60.
    for (auto& [index, some] : byKey) {
        arguments.insert(arguments.end(), some.begin(), some.end());
    }
    return arguments;
}

std::optional<std::string> pageQuery() {
#ifdef __EMSCRIPTEN__
    // One byte more than the text, because stringToUTF8 also writes a terminating zero; the resize
    // below removes it again.
    const int size = EM_ASM_INT({ return lengthBytesUTF8(window.location.search) + 1; });
    std::string query(static_cast<std::size_t>(size), '\0');
    EM_ASM({ stringToUTF8(window.location.search, $0, $1); }, query.data(), size);
    query.resize(static_cast<std::size_t>(size - 1));
    // A page without a query gives an empty string, not nullopt, so parseLaunch still takes the
    // browser's path and passes on no arguments.
    return query;
#else
    return std::nullopt;
#endif
}

LaunchOptions parseLaunch(int argc, char** argv, const char* versionText) {
    const std::optional<std::string> query = pageQuery();
    if (!query) {
        return parseCommandLine(argc, argv, versionText);
    }
    std::string error;
    std::optional<std::vector<std::string>> arguments = argumentsFromQuery(*query, error);
    if (!arguments) {
        std::fprintf(stderr, "%s\n", error.c_str());
        LaunchOptions refused;
        refused.mode = LaunchMode::Exit;
        refused.exitCode = 2;
        return refused;
    }
    // The parser takes mutable char pointers, so these point into program and the strings in
    // arguments. Neither may be changed or destroyed before parseCommandLine returns.
    std::string program = argc > 0 ? argv[0] : "skyfling";
    std::vector<char*> pointers{program.data()};
    for (std::string& argument : *arguments) {
        pointers.push_back(argument.data());
    }
    // argv ends with a null pointer that argc does not count. For "?mute&seed=7" the list holds
    // the program name, --mute, --seed, 7 and the null: five pointers, and an argc of 4.
    pointers.push_back(nullptr);
    return parseCommandLine(static_cast<int>(pointers.size()) - 1, pointers.data(), versionText);
}

} // namespace platform
