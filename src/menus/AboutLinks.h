#pragma once
// The about screen's three outbound links, read from data/links.txt: one "name address" per line,
// '#' starting a comment where a word starts (so an address may hold one, "https://a.org/#videos").
// The names are youtube (the maker's video channel), twitter (the social profile) and discord (the
// chat server's invite). The file is read like every file the game ships: only a regular file of a
// few kilobytes, never a pipe or a device; a missing or broken file, or line, leaves the game's own
// addresses in place and says why, since links never stop the game.

#include <filesystem>
#include <string>
#include <string_view>

namespace Menus {

struct AboutLinks {
    std::string youtube = "https://www.example.org/skyfling/videos";
    std::string twitter = "https://www.example.org/skyfling/profile";
    std::string discord = "https://www.example.org/skyfling/chat";

    /// The links in the text; every unknown name or line without one address is named in error (a
    /// line each) and leaves that link as it was.
    static AboutLinks parse(std::string_view text, const std::string& sourceName, std::string& error);
    /// The links of a file; a file that cannot be read sets error and gives the game's own links.
    static AboutLinks load(const std::filesystem::path& path, std::string& error);
};

} // namespace Menus
