// The shop screen: header (back, title, the player's look, money), the grid of item buttons, and the
// footer with the description, the notice of a refused purchase and the buy button.

#include "game/LobbyTabs.h"
#include "game/SceneKit.h"
#include "menus/RunScreens.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ResponsiveLayout.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "save/SaveManager.h"
#include "shop/LookPreview.h"
#include "shop/PurchaseBurst.h"
#include "shop/Purchases.h"
#include "shop/ShopPages.h"
#include "shop/UpgradeTab.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game {
namespace {

namespace anchors = platform::anchors;
using platform::Color;
using platform::GameObject;
using platform::SpriteId;
using platform::Vec2;

constexpr int kBurstOrder = 95;
constexpr int kPips = 9;
const Color kNotice{1.0f, 0.55f, 0.45f, 1.0f};
const Color kCoin{1.0f, 0.82f, 0.3f, 1.0f};
const Color kPipRing{0.94f, 0.95f, 1.0f, 0.45f};
const Color kBurst{1.0f, 0.85f, 0.35f, 1.0f};

constexpr float kBuyWidth = 220.0f;
constexpr float kBuyHeight = 64.0f;
constexpr float kMinButtonWidth = 236.0f;
constexpr float kMaxButtonWidth = 330.0f;
constexpr float kMaxButtonHeight = 104.0f;

/// One shop item: its shop name, the button field it fills, its title, icon and description.
struct ShopItem {
    const char* name;
    platform::ObjectHandle UpgradeTab::*button;
    const char* title;
    SpriteId icon;
    bool levelled;
    const char* description;
    /// A one-off item's price; levelled upgrades show the price of their next level instead.
    int price = 0;
};

const std::array<ShopItem, 16> kItems{{
    {"juice", &UpgradeTab::juiceBtn, "Health", SpriteId::IconJuice, true,
     "More health: +15 a level.\nLaunching, aiming and flying burn it."},
    {"slowmo", &UpgradeTab::slowmoBtn, "Slow motion", SpriteId::IconSlowmo, true,
     "Time runs slower while you aim,\na little more with every level."},
    {"combo", &UpgradeTab::comboBtn, "Combo", SpriteId::IconCombo, true,
     "Your combo climbs 2 higher a level:\nmore points for quick hits."},
    {"speed", &UpgradeTab::speedBtn, "Launch speed", SpriteId::IconSpeed, true,
     "You fling faster and further:\n+1 launch speed a level."},
    {"missile", &UpgradeTab::missileBtn, "Missiles", SpriteId::IconMissile, true,
     "A homing missile flies out every\nso often, sooner with each level."},
    {"split", &UpgradeTab::splitBtn, "Split", SpriteId::IconSplit, true,
     "+2% a level that an enemy you hit\nsplits into four."},
    {"bmissile", &UpgradeTab::bMissileBtn, "Hit missile", SpriteId::IconHitMissile, true,
     "+1.5% a level that a hit fires\na homing missile."},
    {"autoBounce", &UpgradeTab::autoBounceBtn, "Auto-bounce", SpriteId::IconAutoBounce, true,
     "Each auto-bounce keeps you up\n0.65 s longer a level."},
    {"explosion", &UpgradeTab::explosionBtn, "Explosions", SpriteId::IconExplosion, true,
     "+3.5% a level that a hit explodes,\nwith a bigger blast every level."},
    {"spike", &UpgradeTab::spikeBtn, "Spike crusher", SpriteId::Spike, false,
     "Land on spiky enemies and\ncrush them instead of dying.", Purchases::kSpikePrice},
    {"superSpike", &UpgradeTab::superSpikeBtn, "Super crusher", SpriteId::IconSuperSpike, false,
     "Crush super spiky enemies too\ninstead of dying on them.", Purchases::kSuperSpikePrice},
    {"cube", &UpgradeTab::cubeBtn, "Cube", SpriteId::Square, false,
     "The cube shape, worn as soon\nas you buy it.", Purchases::kCubePrice},
    {"triangle", &UpgradeTab::triangleBtn, "Triangle", SpriteId::Triangle, false,
     "The triangle shape, worn as soon\nas you buy it.", Purchases::kTrianglePrice},
    {"explosiveMissiles", &UpgradeTab::missileExplosionBtn, "Blast missiles", SpriteId::IconExplosiveMissile,
     false, "Your missiles may explode\nwhen they hit.", Purchases::kMissileExplosionPrice},
    {"gold", &UpgradeTab::goldBtn, "Gold rush", SpriteId::IconGold, false,
     "Golden and cash enemies turn up\nthree times as often.", Purchases::kGoldPrice},
    {"love", &UpgradeTab::loveBtn, "Love", SpriteId::Heart, false,
     "The heart shape: enemies and your\nmissiles turn to hearts too.", Purchases::kLovePrice},
}};

// Children in the order the shop reads them: 0 price, 1 icon, 2.. pips (each with its fill), then title.
GameObject& itemButton(platform::Scene& scene, GameObject& parent, UpgradeTab& tab, const ShopItem& item) {
    GameObject& button =
        SceneKit::plateButton(scene, item.name, &parent, SpriteId::Panel, kTabPlateOrder, {});
    const platform::ObjectHandle handle = button.handle();
    button.getComponent<platform::Button>()->addClickListener([&tab, handle, item] {
        tab.SendButton(handle);
        tab.SendString(item.name);
        tab.SetShopText(item.description);
    });
    platform::TextLabel& price =
        SceneKit::text(scene, "Price", button, 24.0f, platform::TextAlignment::Left, kTabContentOrder);
    price.setBold(true);
    if (!item.levelled) {
        price.setText(std::to_string(item.price) + "$");
    }
    SceneKit::image(scene, "Icon", &button, item.icon, kTabWhite, kTabContentOrder);
    if (item.levelled) {
        for (int i = 0; i < kPips; ++i) {
            GameObject& pip =
                SceneKit::image(scene, "Pip", &button, SpriteId::PipRing, kPipRing, kTabContentOrder);
            GameObject& fill =
                SceneKit::image(scene, "Fill", &pip, SpriteId::PipDot, kCoin, kTabContentOrder + 1);
            fill.getComponent<platform::UiRect>()->setFillsParent(true);
            fill.setActive(false);
        }
    }
    platform::TextLabel& title =
        SceneKit::text(scene, "Title", button, 18.0f, platform::TextAlignment::Left, kTabContentOrder);
    title.setText(item.title);
    title.setColor(kTabSecondaryText);
    return button;
}

// Places an item button's contents for its size: icon on the left, then title, price and pips.
void layOutItem(GameObject& button, Vec2 size) {
    const float pad = std::max(8.0f, size.y * 0.12f);
    const float icon = size.y - 2.0f * pad;
    const float x0 = pad + icon + pad;
    const float room = size.x - x0 - pad;
    const float titleFont = std::max(17.0f, size.y * 0.19f);
    const float priceFont = std::max(19.0f, size.y * 0.25f);
    const float pip = std::clamp(size.y * 0.13f, 9.0f, 13.0f);
    SceneKit::place(button.child(1), anchors::kLeft, {pad, 0.0f}, {icon, icon});
    GameObject& price = button.child(0);
    price.getComponent<platform::TextLabel>()->setFontSize(priceFont);
    const bool levelled = button.childCount() > 3;
    // Items without pips carry their price a little lower, where the pips would be.
    SceneKit::place(price, anchors::kLeft, {x0, levelled ? 0.0f : -size.y * 0.12f}, {room, priceFont * 1.3f});
    for (std::size_t i = 2; i + 1 < button.childCount(); ++i) {
        const float x = x0 + static_cast<float>(i - 2) * (pip + pip * 0.45f);
        SceneKit::place(button.child(i), anchors::kBottomLeft, {x, pad * 0.9f}, {pip, pip});
    }
    GameObject& title = button.child(button.childCount() - 1);
    title.getComponent<platform::TextLabel>()->setFontSize(titleFont);
    SceneKit::place(title, anchors::kTopLeft, {x0, -pad * 0.55f}, {room, titleFont * 1.35f});
}

struct ShopParts {
    TabFrame frame;
    GameObject* badge = nullptr;
    GameObject* coin = nullptr;
    GameObject* money = nullptr;
    GameObject* description = nullptr;
    GameObject* notice = nullptr;
    GameObject* buy = nullptr;
    ShopPages* pages = nullptr;
};

void layOutShop(platform::Scene& scene, const ShopParts& parts, Vec2 reference) {
    const ScreenFrame frame = screenFrame(reference);
    const Vec2 safe = frame.safe;
    const float u = frame.unit;
    layOutTabFrame(parts.frame, frame);
    // The player's look sits just after the short title.
    SceneKit::place(*parts.badge, anchors::kTopLeft, {kBackWidth + 3.0f * u + 128.0f, -4.0f}, {48.0f, 48.0f});
    SceneKit::place(*parts.coin, anchors::kTopRight, {0.0f, -10.0f}, {36.0f, 36.0f});
    SceneKit::place(*parts.money, anchors::kTopRight, {-36.0f - u, 0.0f}, {safe.x * 0.4f, kTabHeaderHeight});

    // The footer: in landscape the description sits beside the buy button, in portrait above it.
    const float textWidth = frame.portrait ? safe.x : safe.x - kBuyWidth - 3.0f * u;
    const float descriptionHeight = 58.0f;
    const float noticeHeight = 28.0f;
    SceneKit::place(*parts.buy, anchors::kBottomRight, {}, {kBuyWidth, kBuyHeight});
    float footer = 0.0f;
    if (frame.portrait) {
        SceneKit::place(*parts.notice, anchors::kBottomLeft, {0.0f, (kBuyHeight - noticeHeight) * 0.5f},
                        {safe.x - kBuyWidth - 2.0f * u, noticeHeight});
        SceneKit::place(*parts.description, anchors::kBottomLeft, {0.0f, kBuyHeight + 2.0f * u},
                        {textWidth, descriptionHeight});
        footer = kBuyHeight + 2.0f * u + descriptionHeight;
    } else {
        SceneKit::place(*parts.notice, anchors::kBottomLeft, {}, {textWidth, noticeHeight});
        SceneKit::place(*parts.description, anchors::kBottomLeft, {0.0f, noticeHeight},
                        {textWidth, descriptionHeight});
        footer = noticeHeight + descriptionHeight;
    }

    // The grid of the shown page's buttons between header and footer.
    const float gap = 2.0f * u;
    const float top = kTabHeaderHeight + 3.0f * u;
    const float available = safe.y - top - footer - 3.0f * u;
    const int slots = std::max(parts.pages->slotCount(), 1);
    const int columns = std::clamp(static_cast<int>((safe.x + gap) / (kMinButtonWidth + gap)), 2, 4);
    const int rows = (slots + columns - 1) / columns;
    const float height = std::min(kMaxButtonHeight, (available - static_cast<float>(rows - 1) * gap) /
                                                        static_cast<float>(rows));
    const float width = std::min(kMaxButtonWidth, (safe.x - static_cast<float>(columns - 1) * gap) /
                                                      static_cast<float>(columns));
    const float gridWidth = static_cast<float>(columns) * width + static_cast<float>(columns - 1) * gap;
    const float left = (safe.x - gridWidth) * 0.5f;
    for (std::size_t i = 0; i < parts.pages->buttons.size(); ++i) {
        const int slot = parts.pages->slotOf(i);
        GameObject* button = scene.get(parts.pages->buttons[i]);
        if (slot < 0 || button == nullptr) {
            continue;
        }
        const float x = left + static_cast<float>(slot % columns) * (width + gap);
        const float y = -top - static_cast<float>(slot / columns) * (height + gap);
        SceneKit::place(*button, anchors::kTopLeft, {x, y}, {width, height});
        layOutItem(*button, {width, height});
    }
}

void registerBurst(platform::Scene& scene) {
    scene.registerTemplate("UpgradeFx", [](GameObject& o) {
        o.addComponent<platform::UiRect>(anchors::kBottomLeft, Vec2{}, Vec2{70.0f, 70.0f})
            .setPivot(anchors::kCenter);
        auto& ring = o.addComponent<platform::Image>(SpriteId::Ring);
        ring.setColor(kBurst);
        ring.setSortOrder(kBurstOrder);
        o.addComponent<PurchaseBurst>();
    });
}

} // namespace

GameObject& buildShopTab(platform::Scene& scene, Menus::RunScreens& screens) {
    registerBurst(scene);
    ShopParts parts;
    parts.frame = buildTabFrame(scene, screens, "Shop", "SHOP");
    GameObject& root = *parts.frame.root;
    GameObject& safe = *parts.frame.safe;
    auto& tab = root.addComponent<UpgradeTab>();
    tab.upgradeFx = "UpgradeFx";

    parts.badge = &SceneKit::image(scene, "Look", &safe, SpriteId::Circle, kTabWhite, kTabContentOrder);
    GameObject& face =
        SceneKit::image(scene, "Face", parts.badge, SpriteId::None, kFaceInk, kTabContentOrder + 1);
    face.getComponent<platform::UiRect>()->setFillsParent(true);
    auto& look = parts.badge->addComponent<LookPreview>();
    look.shape = parts.badge->getComponent<platform::Image>();
    look.face = face.getComponent<platform::Image>();
    parts.coin = &SceneKit::image(scene, "Coin", &safe, SpriteId::Coin, kCoin, kTabContentOrder);
    platform::TextLabel& money =
        SceneKit::text(scene, "Money", safe, 36.0f, platform::TextAlignment::Right, kTabContentOrder);
    money.setBold(true);
    parts.money = &money.gameObject();
    platform::TextLabel& description =
        SceneKit::text(scene, "Description", safe, 21.0f, platform::TextAlignment::Left, kTabContentOrder);
    parts.description = &description.gameObject();
    platform::TextLabel& notice =
        SceneKit::text(scene, "Notice", safe, 18.0f, platform::TextAlignment::Left, kTabContentOrder);
    notice.setColor(kNotice);
    parts.notice = &notice.gameObject();
    parts.buy = &SceneKit::plateButton(scene, "Buy", &safe, SpriteId::PanelGo, kTabPlateOrder,
                                       [&tab] { tab.BuyCurrentItem(); });
    SceneKit::caption(scene, *parts.buy, "BUY", 30.0f, kTabContentOrder);

    GameObject& grid = scene.createObject("Items", &safe);
    grid.addComponent<platform::UiRect>().setFillsParent(true);
    parts.pages = &grid.addComponent<ShopPages>();
    for (const ShopItem& item : kItems) {
        GameObject& button = itemButton(scene, grid, tab, item);
        tab.*(item.button) = button.handle();
        parts.pages->buttons.push_back(button.handle());
    }
    tab.buyBtn = parts.buy->getComponent<platform::Image>();
    tab.money = &money;
    tab.shoptext = &description;
    tab.notice = &notice;
    // Nothing is selected yet: the buy button waits dimmed.
    tab.buyBtn->setColor({0.5f, 0.5f, 0.5f, 1.0f});

    auto& layout = root.addComponent<platform::ResponsiveLayout>();
    layout.layout = [&scene, parts](Vec2 reference) { layOutShop(scene, parts, reference); };
    parts.pages->onPageShown = [&layout] { layout.apply(); };
    return root;
}

} // namespace Game
