#pragma once
// The advert settings shipped in data/ads.txt: the game's identifier at the advert service and the
// test flag. Lines are "key value"; "#" starts a comment. A missing or broken file falls back to the
// defaults and says why, since adverts never stop the game.

#include <filesystem>
#include <string>

struct AdSettings {
    std::string gameId = "skyfling-desktop";
    bool testMode = false;

    /// Reads the file; on a problem keeps the defaults and puts the reason in error.
    static AdSettings Read(const std::filesystem::path& file, std::string& error);
    /// Parses the text of the file; names every bad line in error (a line each) and keeps the
    /// defaults there.
    static AdSettings Parse(const std::string& text, std::string& error);
    /// The shipped file.
    static std::filesystem::path DefaultFile();
};
