#pragma once
// The about screen: three buttons open the maker's video channel, social profile and chat server
// in the desktop's browser. The addresses are the game's settings (data/links.txt). The address
// pressed is written on the card as well, so that where no browser can be started it can still be
// typed in elsewhere (also when the opener started but found no browser); the line is empty each
// time the screen opens.

#include "menus/AboutLinks.h"
#include "platform/core/Behaviour.h"

#include <string>

namespace platform {
class TextLabel;
}

namespace Menus {

class About : public platform::Behaviour {
public:
    AboutLinks links;
    /// Where the address pressed is written, with whether a browser is opening it.
    platform::TextLabel* addressLine = nullptr;

    void Youtube() { open(links.youtube); }
    void Twitter() { open(links.twitter); }
    void Discord() { open(links.discord); }

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void open(const std::string& address);

    // The address the opener is at, until it has ended; empty when none is.
    std::string opening_;
};

} // namespace Menus
