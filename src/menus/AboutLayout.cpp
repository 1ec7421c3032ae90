// The about card's layout: what the game is, its three links stacked under it, the line that shows
// the address pressed, BACK at the foot.

#include "menus/About.h"
#include "menus/MenuKit.h"
#include "menus/MenuScreens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace Menus {
namespace {

namespace anchors = platform::anchors;
using namespace Game::MenuKit;
using platform::GameObject;

constexpr platform::Vec2 kCard{units(78.0f), units(71.0f)};
constexpr float kTextTop = units(11.0f);
constexpr float kFirstLink = units(21.0f);
// From the top of one link to the top of the next. The address line sits three pitches below the
// first link, so adding a fourth button means raising that count too.
constexpr float kLinkPitch = kButtonHeight + units(2.0f);
constexpr float kAddressTop = kFirstLink + 3.0f * kLinkPitch;

} // namespace

platform::ObjectHandle buildAbout(platform::Scene& scene, const std::filesystem::path& linksFile) {
    GameObject& card = screen(scene, "About", kCard);
    // The card's parent is the whole screen: it carries the About component and is what gets shown
    // and hidden, so its handle is returned, not the card's.
    GameObject& root = *card.parent();
    auto& about = root.addComponent<About>();
    std::string error;
    about.links = AboutLinks::load(linksFile, error);
    // A mistake in the file is only logged: load() gives usable links either way, so the screen is
    // built regardless.
    if (!error.empty()) {
        platform::log(error);
    }
    heading(scene, "About Heading", card, "ABOUT");
    platform::TextLabel& blurb =
        text(scene, "About Text", &card, anchors::kTop, {0.0f, -kTextTop},
             "Fling the shape, bounce on enemies,\nkeep the combo going.", kBodySize, kSecondaryText);
    blurb.setAlignment(platform::TextAlignment::Center);
    // Two lines high, so that the text stays under the heading.
    auto* blurbRect = blurb.gameObject().getComponent<platform::UiRect>();
    blurbRect->setSize({blurbRect->size().x, 2.0f * lineHeight(kBodySize)});
    // Offsets count down from the card's top, hence the minus signs. The handlers hold a reference
    // to the component and read its links when pressed, not now.
    button(scene, "Videos Link", &card, anchors::kTop, {0.0f, -kFirstLink}, kWideButton, "VIDEOS",
           kMenuButton, kBodySize, [&about] { about.Youtube(); });
    button(scene, "Profile Link", &card, anchors::kTop, {0.0f, -kFirstLink - kLinkPitch}, kWideButton,
           "PROFILE", kMenuButton, kBodySize, [&about] { about.Twitter(); });
    button(scene, "Chat Link", &card, anchors::kTop, {0.0f, -kFirstLink - 2.0f * kLinkPitch}, kWideButton,
           "CHAT SERVER", kMenuButton, kBodySize, [&about] { about.Discord(); });
    // Set before the screen is first shown, since onEnable() and open() both write through this
    // pointer.
    about.addressLine =
        &text(scene, "About Address", &card, anchors::kTop, {0.0f, -kAddressTop}, "", kSmallSize);
    about.addressLine->setAlignment(platform::TextAlignment::Center);
    // The card's 78 units less 8 leave 4 at each side; the height is two lines because the
    // messages put the address on a line of its own.
    about.addressLine->gameObject().getComponent<platform::UiRect>()->setSize(
        {kCard.x - units(8.0f), 2.0f * lineHeight(kSmallSize)});
    backButton(scene, "About Back", card, [&root] { root.setActive(false); });
    root.setActive(false);
    return root.handle();
}

} // namespace Menus
