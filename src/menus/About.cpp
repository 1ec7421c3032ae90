/*
 * Hands a pressed link to the desktop's opener and keeps the card's address line in step with how
 * that goes. open() writes the line at once and keeps the address in opening_; onUpdate() then
 * asks the opener for its outcome until it is no longer running, and rewrites the line only on
 * failure. While opening_ is empty there is nothing to ask about.
 */
#include "menus/About.h"

#include "menus/MenuKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/system/UrlOpener.h"
#include "platform/ui/TextLabel.h"

namespace Menus {

namespace {

platform::Words noBrowser(const std::string& address) {
    return platform::Words("No browser could be started. The address:\n{0}",
                           {platform::Words::verbatim(address)});
}

} // namespace

void About::onEnable() {
    Game::MenuKit::say(addressLine, "");
    // Drops a link still being opened when the screen was last closed, so that its late failure
    // does not write over the line just emptied.
    opening_.clear();
}

void About::onUpdate() {
    if (opening_.empty()) {
        return;
    }
    const platform::UrlOpener* opener = engine().services().find<platform::UrlOpener>();
    const platform::UrlOpener::Outcome outcome =
        opener != nullptr ? opener->latest() : platform::UrlOpener::Outcome::None;
    // opening_ stays set, so the next update asks again.
    if (outcome == platform::UrlOpener::Outcome::Running) {
        return;
    }
    // The opener has ended: where it found no browser, the address is there to be typed elsewhere.
    if (outcome == platform::UrlOpener::Outcome::Failed) {
        Game::MenuKit::say(addressLine, noBrowser(opening_));
    }
    opening_.clear();
}

void About::open(const std::string& address) {
    platform::UrlOpener* opener = engine().services().find<platform::UrlOpener>();
    if (opener == nullptr) {
        platform::log("No way to open links here: " + address);
    }
    const bool opening = opener != nullptr && opener->open(address);
    Game::MenuKit::say(addressLine, opening ? platform::Words("Opening in your browser:\n{0}",
                                                              {platform::Words::verbatim(address)})
                                            : noBrowser(address));
    opening_ = opening ? address : std::string();
}

} // namespace Menus
