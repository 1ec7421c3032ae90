#pragma once
// The text of each language's catalogue (po/<code>.po), built into the game so that it reads them
// wherever it runs: installed, from the build tree, in the tests and in the browser.

#include <string_view>

namespace platform {

/// The .po text of a language's catalogue; empty when the game has none of that code.
std::string_view embeddedCatalogue(std::string_view code);
/// The template every catalogue translates (po/skyfling.pot): each message in English, untranslated.
inline std::string_view embeddedTemplate() {
    return embeddedCatalogue("template");
}

} // namespace platform
