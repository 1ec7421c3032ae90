// What the lobby's tabs share (frame, header, safe area) and the lobby's buttons that open them.

#include "game/LobbyTabs.h"

#include "game/SceneParts.h"
#include "menus/MenuScreens.h"
#include "menus/RunScreens.h"
#include "menus/SceneKit.h"
#include "platform/core/Scene.h"
#include "platform/ui/EaseIn.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace Game {
namespace {

namespace anchors = platform::anchors;

const platform::Color kTabVeil{0.03f, 0.04f, 0.09f, 0.9f};

} // namespace

// Works out the usable area, the spacing unit and whether the screen is upright. For 1920 by 1080
// the shorter side is 1080, so the inset is 43.2, the safe area 1833.6 by 993.6 and the unit 10.8;
// a square screen does not count as upright.
ScreenFrame screenFrame(platform::Vec2 reference) {
    const float shorter = std::min(reference.x, reference.y);
    // The safe area is inset by 4 % of the shorter side; spacing comes in units of 1 %.
    const float inset = shorter * 0.04f;
    return {
        {reference.x - 2.0f * inset, reference.y - 2.0f * inset}, shorter * 0.01f, reference.y > reference.x};
}

// Creates the parts but gives the safe area, back button and title no position; layOutTabFrame
// does that and needs the pointers returned here.
TabFrame buildTabFrame(platform::Scene& scene, Menus::RunScreens& screens, const std::string& name,
                       const platform::Words& title) {
    TabFrame tab;
    tab.root = &scene.createObject(name);
    tab.root->addComponent<platform::UiRect>().setFillsParent(true);
    auto& veil = tab.root->addComponent<platform::Image>();
    veil.setColor(kTabVeil);
    veil.setSortOrder(kTabVeilOrder);
    tab.safe = &scene.createObject("Safe Area", tab.root);
    tab.safe->addComponent<platform::UiRect>();
    tab.safe->addComponent<platform::EaseIn>().fade = &veil;
    // The back button's callback keeps this handle by value, because the local tab is gone by the
    // time it is pressed. It also holds the scene by reference, so the scene must outlive the
    // button.
    const platform::ObjectHandle root = tab.root->handle();
    tab.back = &SceneKit::plateButton(scene, "Back", tab.safe, platform::SpriteId::Panel, kTabPlateOrder,
                                      [&scene, root] { scene.setActive(root, false); });
    SceneKit::caption(scene, *tab.back, "BACK", 24.0f, kTabContentOrder);
    platform::TextLabel& heading =
        SceneKit::text(scene, "Title", *tab.safe, 36.0f, platform::TextAlignment::Left, kTabContentOrder);
    heading.setText(title);
    heading.setBold(true);
    tab.title = &heading.gameObject();
    screens.menuScreens.push_back(root);
    // The tab starts hidden, and the lobby button made in buildLobbyTabs activates it.
    tab.root->setActive(false);
    return tab;
}

void layOutTabFrame(const TabFrame& tab, const ScreenFrame& frame) {
    SceneKit::place(*tab.safe, anchors::kCenter, {}, frame.safe);
    SceneKit::place(*tab.back, anchors::kTopLeft, {}, {kBackWidth, kTabHeaderHeight});
    // The title starts three units right of the back button, a gap of 32.4 when the shorter side
    // is 1080.
    SceneKit::place(*tab.title, anchors::kTopLeft, {kBackWidth + 3.0f * frame.unit, 0.0f},
                    {kTitleWidth, kTabHeaderHeight});
}

// Both tabs are built before their buttons, since each button's callback copies the handle of the
// tab it opens.
void buildLobbyTabs(platform::Scene& scene, Menus::RunScreens& screens, const Menus::LobbyParts& lobby) {
    const platform::ObjectHandle shop = buildShopTab(scene, screens).handle();
    const platform::ObjectHandle customize = buildCustomizeTab(scene, screens).handle();
    Menus::addLobbyEntry(scene, lobby.entries, "Shop Button", "SHOP",
                         [&scene, shop] { scene.setActive(shop, true); });
    Menus::addLobbyEntry(scene, lobby.entries, "Customize Button", "CUSTOMIZE",
                         [&scene, customize] { scene.setActive(customize, true); });
}

} // namespace Game
