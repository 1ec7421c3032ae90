// libFuzzer target: any bytes given to the readers of the files the game ships its settings in (the
// about screen's links, the advert settings) must neither crash nor hang. Every problem they report
// names its line; what they read is one word each, and written out again reads back the same, with
// nothing to report.

#include "ads/AdSettings.h"
#include "menus/AboutLinks.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

bool oneWord(const std::string& text) {
    return !text.empty() && text.find_first_of(" \t\n\r\f\v") == std::string::npos;
}

// Every line of `error` starts with `prefix`.
bool everyLineStartsWith(const std::string& error, std::string_view prefix) {
    std::istringstream lines(error);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(prefix)) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string error;
    const Menus::AboutLinks links = Menus::AboutLinks::parse(text, "links.txt", error);
    if (!everyLineStartsWith(error, "links.txt:") || !oneWord(links.youtube) || !oneWord(links.twitter) ||
        !oneWord(links.discord)) {
        std::abort();
    }
    error.clear();
    const std::string linksText =
        "youtube " + links.youtube + "\ntwitter " + links.twitter + "\ndiscord " + links.discord + "\n";
    const Menus::AboutLinks linksAgain = Menus::AboutLinks::parse(linksText, "links.txt", error);
    if (!error.empty() || linksAgain.youtube != links.youtube || linksAgain.twitter != links.twitter ||
        linksAgain.discord != links.discord) {
        std::abort();
    }

    const AdSettings ads = AdSettings::Parse(std::string(text), error);
    if (!everyLineStartsWith(error, "line ") || !oneWord(ads.gameId)) {
        std::abort();
    }
    error.clear();
    const std::string adsText =
        "gameId " + ads.gameId + "\ntestMode " + (ads.testMode ? "true" : "false") + "\n";
    const AdSettings adsAgain = AdSettings::Parse(adsText, error);
    if (!error.empty() || adsAgain.gameId != ads.gameId || adsAgain.testMode != ads.testMode) {
        std::abort();
    }
    return 0;
}
