/*
 * Hands a stored address to the platform's link opener, looked up afresh on each call, or only
 * logs the address where none is registered.
 */
#include "menus/About.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/system/UrlOpener.h"

namespace Menus {

void About::open(const std::string& address) {
    platform::UrlOpener* opener = engine().services().find<platform::UrlOpener>();
    if (opener == nullptr) {
        platform::log("No way to open links here: " + address);
        return;
    }
    opener->open(address);
}

} // namespace Menus
