#pragma once
// The about screen's three outbound links, read from data/links.txt: one "name address" per line,
// '#' starting a comment. The names are youtube (the maker's video channel), twitter (the social
// profile) and discord (the chat server's invite).

#include <filesystem>
#include <string>
#include <string_view>

namespace Menus {

struct AboutLinks {
    std::string youtube;
    std::string twitter;
    std::string discord;

    /// The links in the text; an unknown name or a line without an address sets error (naming the
    /// line) and leaves the rest as read.
    static AboutLinks parse(std::string_view text, const std::string& sourceName, std::string& error);
    /// The links of a file; a missing file sets error.
    static AboutLinks load(const std::filesystem::path& path, std::string& error);
};

} // namespace Menus
