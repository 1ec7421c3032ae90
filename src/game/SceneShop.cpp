// The shop screen: header (back, title, the player's look, money), the item buttons four to a page
// between the two paging arrows with a row of page dots beneath, and the footer with the
// description, the notice of a refused purchase and the buy button.
//
// The pages, from left to right (the pager's -1 to 2):
//   -1  the newest items: explosions, blast missiles, gold rush and love; the "NEW" hint over the
//       left arrow points there until the player first looks;
//    0  the basics a new player buys first: health, slow motion, combo, launch speed (the shop
//       opens here);
//    1  the powers: missiles, split, hit missile, auto-bounce;
//    2  the one-off crushers and shapes: spike crusher, super crusher, cube, triangle.
// Four tiles fit a page at every window size (one row of four when the window is wide enough, else
// two rows of two), so every item is reachable everywhere and the pages never change with the
// window; an arrow that cannot page further is dimmed and takes no clicks.

#include "game/LobbyTabs.h"
#include "menus/RunScreens.h"
#include "menus/SceneKit.h"
#include "menus/ScrollButtons.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PrefixedNumber.h"
#include "platform/ui/ResponsiveLayout.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "presentation/InterfaceLook.h"
#include "presentation/Pulse.h"
#include "save/Colors.h"
#include "save/SaveManager.h"
#include "shop/LookPreview.h"
#include "shop/PurchaseBurst.h"
#include "shop/Purchases.h"
#include "shop/ShopPages.h"
#include "shop/UpgradeTab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Game {
namespace {

namespace anchors = platform::anchors;
using platform::GameObject;
using platform::SpriteId;
using platform::Vec2;

constexpr int kPurchaseBurstOrder = 95;
constexpr int kPips = 9;
const platform::Color kNotice{1.0f, 0.55f, 0.45f, 1.0f};
const platform::Color kCoin{1.0f, 0.82f, 0.3f, 1.0f};
const platform::Color kPipRing{0.94f, 0.95f, 1.0f, 0.45f};
const platform::Color kBurst{1.0f, 0.85f, 0.35f, 1.0f};

constexpr float kBuyWidth = 220.0f;
constexpr float kBuyHeight = 64.0f;

// Paging: four items a page, tiles between a narrow and a wide limit and a little taller than wide,
// arrows above the sliding tiles so that a page glides under them.
constexpr int kPerPage = 4;
constexpr int kFirstPage = -1;
constexpr float kMinTileWidth = 190.0f;
constexpr float kMaxTileWidth = 300.0f;
constexpr float kTileAspect = 1.1f;
constexpr float kWidestTile = 1.3f;
constexpr float kArrowWidth = 64.0f;
constexpr float kArrowHeight = 112.0f;
constexpr float kDot = 12.0f;
constexpr int kArrowOrder = kTabContentOrder + 2;
const platform::Color kDotRing{0.94f, 0.95f, 1.0f, 0.5f};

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

/// The items in page order, four to a page.
const std::array<ShopItem, 16> kItems{{
    // Page -1: the newest items.
    {"explosion", &UpgradeTab::explosionBtn, "Explosions", SpriteId::IconExplosion, true,
     "+3.5% a level that a hit explodes,\nwith a bigger blast every level."},
    {"explosiveMissiles", &UpgradeTab::missileExplosionBtn, "Blast missiles", SpriteId::IconExplosiveMissile,
     false, "Your missiles may explode\nwhen they hit.", Purchases::kMissileExplosionPrice},
    {"gold", &UpgradeTab::goldBtn, "Gold rush", SpriteId::IconGold, false,
     "Golden and cash enemies turn up\nthree times as often.", Purchases::kGoldPrice},
    {"love", &UpgradeTab::loveBtn, "Love", SpriteId::Heart, false,
     "The heart shape: enemies and your\nmissiles turn to hearts too.", Purchases::kLovePrice},
    // Page 0: the basics.
    {"juice", &UpgradeTab::juiceBtn, "Health", SpriteId::IconJuice, true,
     "More health: +15 a level.\nLaunching, aiming and flying burn it."},
    {"slowmo", &UpgradeTab::slowmoBtn, "Slow motion", SpriteId::IconSlowmo, true,
     "Time runs slower while you aim,\na little more with every level."},
    {"combo", &UpgradeTab::comboBtn, "Combo", SpriteId::IconCombo, true,
     "Your combo climbs 2 higher a level:\nmore points for quick hits."},
    {"speed", &UpgradeTab::speedBtn, "Launch speed", SpriteId::IconSpeed, true,
     "You fling faster and further:\n+1 launch speed a level."},
    // Page 1: the powers.
    {"missile", &UpgradeTab::missileBtn, "Missiles", SpriteId::IconMissile, true,
     "A homing missile flies out every\nso often, sooner with each level."},
    {"split", &UpgradeTab::splitBtn, "Split", SpriteId::IconSplit, true,
     "+2% a level that an enemy you hit\nsplits into four."},
    {"bmissile", &UpgradeTab::bMissileBtn, "Hit missile", SpriteId::IconHitMissile, true,
     "+1.5% a level that a hit fires\na homing missile."},
    {"autoBounce", &UpgradeTab::autoBounceBtn, "Auto-bounce", SpriteId::IconAutoBounce, true,
     "Each auto-bounce keeps you up\n0.65 s longer a level."},
    // Page 2: the crushers and the shapes.
    {"spike", &UpgradeTab::spikeBtn, "Spike crusher", SpriteId::Spike, false,
     "Land on spiky enemies and\ncrush them instead of dying.", Purchases::kSpikePrice},
    {"superSpike", &UpgradeTab::superSpikeBtn, "Super crusher", SpriteId::IconSuperSpike, false,
     "Crush super spiky enemies too\ninstead of dying on them.", Purchases::kSuperSpikePrice},
    {"cube", &UpgradeTab::cubeBtn, "Cube", SpriteId::Square, false,
     "The cube shape, worn as soon\nas you buy it.", Purchases::kCubePrice},
    {"triangle", &UpgradeTab::triangleBtn, "Triangle", SpriteId::Triangle, false,
     "The triangle shape, worn as soon\nas you buy it.", Purchases::kTrianglePrice},
}};

// Children in the order the shop reads them: 0 price, 1 icon, 2.. pips (each with its fill), then the
// title and the ring shown round the chosen item.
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
        price.setText(moneyText(item.price));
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
    // The chosen item keeps its dimmed tint; the ring in the player's colour says which one it is.
    GameObject& ring = SceneKit::image(scene, UpgradeTab::kSelectionRing, &button, SpriteId::FocusRing,
                                       Player::Colors::blue.Color().toPlatform(), kTabContentOrder + 2);
    ring.getComponent<platform::UiRect>()->setFillsParent(true);
    ring.setActive(false);
    return button;
}

std::vector<GameObject*> pipsOf(const GameObject& button) {
    std::vector<GameObject*> pips;
    for (std::size_t i = 0; i < button.childCount(); ++i) {
        if (button.child(i).name() == "Pip") {
            pips.push_back(&button.child(i));
        }
    }
    return pips;
}

GameObject& titleOf(const GameObject& button) {
    return *button.findChild("Title");
}

// Places a wide item button's contents: icon on the left, then title, price and pips.
void layOutWideItem(GameObject& button, Vec2 size, bool levelled) {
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
    // Items without pips carry their price a little lower, where the pips would be.
    SceneKit::place(price, anchors::kLeft, {x0, levelled ? 0.0f : -size.y * 0.12f}, {room, priceFont * 1.3f});
    const std::vector<GameObject*> pips = pipsOf(button);
    for (std::size_t i = 0; i < pips.size(); ++i) {
        const float x = x0 + static_cast<float>(i) * (pip + pip * 0.45f);
        SceneKit::place(*pips[i], anchors::kBottomLeft, {x, pad * 0.9f}, {pip, pip});
    }
    GameObject& title = titleOf(button);
    title.getComponent<platform::TextLabel>()->setFontSize(titleFont);
    SceneKit::place(title, anchors::kTopLeft, {x0, -pad * 0.55f}, {room, titleFont * 1.35f});
}

// Places a tall item tile's contents as one centred column: the icon, the title, the price and the
// pips.
void layOutTallItem(GameObject& button, Vec2 size, bool levelled) {
    const float pad = std::max(10.0f, size.x * 0.07f);
    const float titleFont = std::clamp(size.y * 0.085f, 17.0f, 26.0f);
    const float priceFont = std::clamp(size.y * 0.11f, 19.0f, 34.0f);
    const float pip = std::clamp(size.y * 0.045f, 9.0f, 14.0f);
    const float pipGap = pip * 0.45f;
    const float room = size.x - 2.0f * pad;
    const float titleHeight = titleFont * 1.35f;
    const float priceHeight = priceFont * 1.3f;
    // Every tile keeps room for the pips, so that icons and titles line up along a row; a one-off
    // item's price sits halfway down into that room.
    const float pipsHeight = pip + pad * 0.5f;
    const float icon = std::min({room * 0.6f, size.y * 0.38f,
                                 size.y - 2.0f * pad - pad * 0.5f - titleHeight - priceHeight - pipsHeight});
    const float column = icon + pad * 0.5f + titleHeight + priceHeight + pipsHeight;
    float y = -(size.y - column) * 0.5f;
    SceneKit::place(button.child(1), anchors::kTop, {0.0f, y}, {icon, icon});
    y -= icon + pad * 0.5f;
    GameObject& title = titleOf(button);
    title.getComponent<platform::TextLabel>()->setFontSize(titleFont);
    SceneKit::place(title, anchors::kTop, {0.0f, y}, {room, titleHeight});
    y -= titleHeight;
    GameObject& price = button.child(0);
    price.getComponent<platform::TextLabel>()->setFontSize(priceFont);
    SceneKit::place(price, anchors::kTop, {0.0f, levelled ? y : y - pipsHeight * 0.5f}, {room, priceHeight});
    y -= priceHeight + pad * 0.5f;
    const std::vector<GameObject*> pips = pipsOf(button);
    const float count = static_cast<float>(pips.size());
    const float row = count * pip + (count - 1.0f) * pipGap;
    for (std::size_t i = 0; i < pips.size(); ++i) {
        const float x = (size.x - row) * 0.5f + static_cast<float>(i) * (pip + pipGap);
        SceneKit::place(*pips[i], anchors::kTopLeft, {x, y}, {pip, pip});
    }
}

// Places an item button's contents for its size: a tile taller than it is wide stacks them, a wide
// button lines them up.
void layOutItem(GameObject& button, Vec2 size) {
    const bool levelled = !pipsOf(button).empty();
    const bool tall = size.y >= size.x * 0.6f;
    const platform::TextAlignment align =
        tall ? platform::TextAlignment::Center : platform::TextAlignment::Left;
    button.child(0).getComponent<platform::TextLabel>()->setAlignment(align);
    titleOf(button).getComponent<platform::TextLabel>()->setAlignment(align);
    if (tall) {
        layOutTallItem(button, size, levelled);
    } else {
        layOutWideItem(button, size, levelled);
    }
}

struct ShopParts {
    TabFrame frame;
    UpgradeTab* tab = nullptr;
    GameObject* badge = nullptr;
    GameObject* coin = nullptr;
    GameObject* money = nullptr;
    GameObject* description = nullptr;
    GameObject* notice = nullptr;
    GameObject* buy = nullptr;
    GameObject* strip = nullptr;
    ShopPages* pages = nullptr;
    Menus::ScrollButtons* scroll = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    GameObject* hint = nullptr;
    std::vector<GameObject*> dots;
};

void layOutShop(platform::Scene& scene, const ShopParts& parts, Vec2 reference) {
    const ScreenFrame frame = screenFrame(reference);
    const Vec2 safe = frame.safe;
    const float u = frame.unit;
    layOutTabFrame(parts.frame, frame);
    // The player's look sits just before the title, so that a title of any length in any language
    // follows it.
    constexpr float kBadge = 48.0f;
    SceneKit::place(*parts.badge, anchors::kTopLeft, {kBackWidth + 3.0f * u, -4.0f}, {kBadge, kBadge});
    SceneKit::place(*parts.frame.title, anchors::kTopLeft, {kBackWidth + 3.0f * u + kBadge + 2.0f * u, 0.0f},
                    {kTitleWidth, kTabHeaderHeight});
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

    // The page between header and footer: the tiles centred between the two arrows, the dots
    // beneath. One row of four when four fit side by side, else two rows of two.
    const float gap = 2.0f * u;
    const float top = kTabHeaderHeight + 3.0f * u;
    const float dotsRow = kDot + 3.0f * u;
    const float available = safe.y - top - footer - 3.0f * u - dotsRow;
    const float gridWidth = safe.x - 2.0f * (kArrowWidth + 2.0f * u);
    const int slots = parts.pages->slotsPerPage();
    const int columns =
        (gridWidth - 3.0f * gap) / 4.0f >= kMinTileWidth ? std::min(slots, 4) : std::min(slots, 2);
    const int rows = (slots + columns - 1) / columns;
    float width = std::min(kMaxTileWidth,
                           (gridWidth - static_cast<float>(columns - 1) * gap) / static_cast<float>(columns));
    const float height = std::min(width * kTileAspect, (available - static_cast<float>(rows - 1) * gap) /
                                                           static_cast<float>(rows));
    // A short page keeps its tiles from growing much wider than tall.
    width = std::min(width, height * kWidestTile);
    const float blockWidth = static_cast<float>(columns) * width + static_cast<float>(columns - 1) * gap;
    const float blockHeight = static_cast<float>(rows) * height + static_cast<float>(rows - 1) * gap;
    const float blockTop = top + (available - blockHeight) * 0.5f;
    const float blockLeft = (safe.x - blockWidth) * 0.5f;

    // The strip rests over the safe area; its pages lie a window's width apart, so the page beside
    // the shown one waits just outside the window.
    SceneKit::place(*parts.strip, anchors::kTopLeft, {}, safe);
    parts.pages->pageWidth = reference.x;
    parts.scroll->Restep(reference.x);
    for (std::size_t i = 0; i < parts.pages->buttons.size(); ++i) {
        GameObject* button = scene.get(parts.pages->buttons[i]);
        if (button == nullptr) {
            continue;
        }
        const int slot = parts.pages->slotOf(i);
        const float pageLeft = static_cast<float>(parts.pages->pageOf(i)) * reference.x;
        const float x = pageLeft + blockLeft + static_cast<float>(slot % columns) * (width + gap);
        const float y = -blockTop - static_cast<float>(slot / columns) * (height + gap);
        SceneKit::place(*button, anchors::kTopLeft, {x, y}, {width, height});
        layOutItem(*button, {width, height});
    }

    const float arrowHeight = std::min(kArrowHeight, blockHeight);
    const float arrowY = -blockTop - (blockHeight - arrowHeight) * 0.5f;
    // The arrows flank the tiles, at the safe area's edges when the page is narrow.
    const float arrowX = std::max(0.0f, blockLeft - 3.0f * u - kArrowWidth);
    SceneKit::place(*parts.left, anchors::kTopLeft, {arrowX, arrowY}, {kArrowWidth, arrowHeight});
    SceneKit::place(*parts.right, anchors::kTopRight, {-arrowX, arrowY}, {kArrowWidth, arrowHeight});
    // The hint sits over the left arrow, pivoted at its centre so that it beats in place.
    const float hintHeight = 28.0f;
    SceneKit::place(*parts.hint, anchors::kTopLeft,
                    {arrowX + kArrowWidth * 0.5f, arrowY + u + hintHeight * 0.5f},
                    {2.0f * kArrowWidth, hintHeight});
    parts.hint->getComponent<platform::UiRect>()->setPivot(anchors::kCenter);
    const float dotsWidth =
        static_cast<float>(parts.dots.size()) * kDot + static_cast<float>(parts.dots.size() - 1) * 2.0f * u;
    for (std::size_t i = 0; i < parts.dots.size(); ++i) {
        const float x = (safe.x - dotsWidth) * 0.5f + static_cast<float>(i) * (kDot + 2.0f * u);
        SceneKit::place(*parts.dots[i], anchors::kTopLeft, {x, -blockTop - blockHeight - 3.0f * u},
                        {kDot, kDot});
    }
}

// Shows a page: its tiles, which arrows can still page, and its dot. The selection, its description
// and BUY belong to the page in view: an item left behind on another page is let go.
void showPage(const ShopParts& parts, int page) {
    parts.pages->ShowPage(page);
    const std::vector<platform::ObjectHandle>& buttons = parts.pages->buttons;
    const auto selected = std::find(buttons.begin(), buttons.end(), parts.tab->currentBtn);
    if (selected != buttons.end() &&
        parts.pages->pageOf(static_cast<std::size_t>(selected - buttons.begin())) != page) {
        parts.tab->DeselectButton();
    }
    const auto showArrow = [](GameObject& arrow, bool enabled) {
        arrow.getComponent<platform::Button>()->setInteractable(enabled);
        // The glyph fades with its plate.
        arrow.child(0).getComponent<platform::TextLabel>()->setColor(
            {1.0f, 1.0f, 1.0f, enabled ? 1.0f : 0.35f});
    };
    showArrow(*parts.left, page > parts.pages->firstPage);
    showArrow(*parts.right, page < parts.pages->lastPage());
    for (std::size_t i = 0; i < parts.dots.size(); ++i) {
        parts.dots[i]->child(0).setActive(static_cast<int>(i) + parts.pages->firstPage == page);
    }
}

void registerBurst(platform::Scene& scene) {
    scene.registerTemplate("UpgradeFx", [](GameObject& o) {
        o.addComponent<platform::UiRect>(anchors::kBottomLeft, Vec2{}, Vec2{70.0f, 70.0f})
            .setPivot(anchors::kCenter);
        auto& ring = o.addComponent<platform::Image>(SpriteId::Ring);
        ring.setColor(kBurst);
        ring.setSortOrder(kPurchaseBurstOrder);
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
    parts.tab = &tab;

    parts.badge = &SceneKit::image(scene, "Look", &safe, SpriteId::Circle, kTabWhite, kTabContentOrder);
    GameObject& face =
        SceneKit::image(scene, "Face", parts.badge, SpriteId::None, kFaceInk, kTabContentOrder + 1);
    face.getComponent<platform::UiRect>()->setFillsParent(true);
    parts.badge->addComponent<InterfaceLook>().shape = parts.badge->getComponent<platform::Image>();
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

    parts.strip = &scene.createObject("Items", &safe);
    parts.strip->addComponent<platform::UiRect>();
    parts.pages = &parts.strip->addComponent<ShopPages>();
    parts.pages->perPage = kPerPage;
    parts.pages->firstPage = kFirstPage;
    for (const ShopItem& item : kItems) {
        GameObject& button = itemButton(scene, *parts.strip, tab, item);
        tab.*(item.button) = button.handle();
        parts.pages->buttons.push_back(button.handle());
    }
    // Added after the pages, so that on opening it has the last word on the page shown.
    Menus::ScrollButtons& scroll = parts.strip->addComponent<Menus::ScrollButtons>();
    scroll.max = parts.pages->lastPage();
    parts.scroll = &scroll;
    parts.left = &SceneKit::plateButton(scene, "Page Left", &safe, SpriteId::Panel, kArrowOrder,
                                        [&scroll] { scroll.MoveShop(-1); });
    SceneKit::caption(scene, *parts.left, platform::Words::verbatim("\u2039"), 72.0f, kArrowOrder + 1);
    parts.right = &SceneKit::plateButton(scene, "Page Right", &safe, SpriteId::Panel, kArrowOrder,
                                         [&scroll] { scroll.MoveShop(1); });
    SceneKit::caption(scene, *parts.right, platform::Words::verbatim("\u203A"), 72.0f, kArrowOrder + 1);
    platform::TextLabel& hint =
        SceneKit::text(scene, "New Hint", safe, 20.0f, platform::TextAlignment::Center, kArrowOrder + 1);
    hint.setText("NEW");
    hint.setBold(true);
    hint.setColor(kCoin);
    parts.hint = &hint.gameObject();
    auto& beat = parts.hint->addComponent<Pulse>();
    beat.difference = 0.12f;
    beat.speed = 0.2f;
    beat.spasm = 0.12f;
    scroll.newText = parts.hint->handle();
    for (int p = parts.pages->firstPage; p <= parts.pages->lastPage(); ++p) {
        GameObject& dot =
            SceneKit::image(scene, "Page Dot", &safe, SpriteId::PipRing, kDotRing, kTabContentOrder);
        GameObject& fill =
            SceneKit::image(scene, "Fill", &dot, SpriteId::PipDot, kTabWhite, kTabContentOrder + 1);
        fill.getComponent<platform::UiRect>()->setFillsParent(true);
        parts.dots.push_back(&dot);
    }
    tab.buyBtn = parts.buy->getComponent<platform::Image>();
    tab.money = &money;
    tab.shoptext = &description;
    tab.notice = &notice;
    // Nothing is selected yet: the buy button waits dimmed.
    tab.buyBtn->setColor({0.5f, 0.5f, 0.5f, 1.0f});

    auto& layout = root.addComponent<platform::ResponsiveLayout>();
    layout.layout = [&scene, parts](Vec2 reference) { layOutShop(scene, parts, reference); };
    scroll.onPage = [parts](int page) { showPage(parts, page); };
    return root;
}

} // namespace Game
