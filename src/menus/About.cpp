#include "menus/About.h"

#include "menus/MenuKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/system/UrlOpener.h"
#include "platform/ui/TextLabel.h"

namespace Menus {

void About::onEnable() {
    Game::MenuKit::say(addressLine, "");
}

void About::open(const std::string& address) {
    platform::UrlOpener* opener = engine().services().find<platform::UrlOpener>();
    if (opener == nullptr) {
        platform::log("No way to open links here: " + address);
    }
    const bool opening = opener != nullptr && opener->open(address);
    const platform::Words where = platform::Words::verbatim(address);
    Game::MenuKit::say(addressLine,
                       opening ? platform::Words("Opening in your browser:\n{0}", {where})
                               : platform::Words("No browser could be started. The address:\n{0}", {where}));
}

} // namespace Menus
