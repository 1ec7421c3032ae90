#pragma once
// The about screen: three buttons open the maker's video channel, social profile and chat server
// in the desktop's browser. The addresses are the game's settings (data/links.txt).

#include "menus/AboutLinks.h"
#include "platform/core/Behaviour.h"

namespace Menus {

class About : public platform::Behaviour {
public:
    AboutLinks links;

    void Youtube() { open(links.youtube); }
    void Twitter() { open(links.twitter); }
    void Discord() { open(links.discord); }

private:
    void open(const std::string& address);
};

} // namespace Menus
