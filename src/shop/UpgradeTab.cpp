/*
 * Keeps the shop's selection, sends purchases to the save and repaints the buttons from the save
 * record. An item's click must call SendButton before SendString and SetShopText, because
 * SendButton first deselects, which clears the name and the description. The buy button then
 * passes that stored name to BuyUpgrade, which picks the one-off or the levelled path. Either path
 * checks the record, then refuses with a notice or pays through Purchases and calls celebrate,
 * which repaints the tab. The record is read anew at each repaint, so no copy of levels or prices
 * is kept here.
 */
#include "shop/UpgradeTab.h"

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PrefixedNumber.h"
#include "platform/ui/TextLabel.h"
#include "run/EffectsContext.h"
#include "save/Colors.h"
#include "save/SaveManager.h"
#include "save/UpgradeCatalog.h"
#include "shop/Purchases.h"

#include <algorithm>
#include <string>

namespace {

constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::Color kDimmed{0.5f, 0.5f, 0.5f, 1.0f};
constexpr std::size_t kPriceChild = 0;
constexpr std::size_t kIconChild = 1;
constexpr std::size_t kFirstPipChild = 2;

// Null when the button has no second child or that child carries no image, so callers must test
// the result.
platform::Image* iconOf(platform::GameObject& button) {
    return button.childCount() > kIconChild ? button.child(kIconChild).getComponent<platform::Image>()
                                            : nullptr;
}

void setButtonColor(platform::GameObject& button, platform::Color color) {
    if (auto* image = button.getComponent<platform::Image>()) {
        image->setColor(color);
    }
    if (platform::Image* icon = iconOf(button)) {
        icon->setColor(color);
    }
}

// Found by name, not by position, because the ring comes after the pips and so its child index
// differs between buttons.
void showRing(platform::GameObject& button, bool shown) {
    if (platform::GameObject* ring = button.findChild(UpgradeTab::kSelectionRing)) {
        ring->setActive(shown);
    }
}

void setPriceText(platform::GameObject& button, const platform::Words& text) {
    if (button.childCount() > kPriceChild) {
        if (auto* label = button.child(kPriceChild).getComponentInChildren<platform::TextLabel>()) {
            label->setText(text);
        }
    }
}

// A reference into the live record, not a copy. The instance is not checked here, so a SaveManager
// must exist before this is called; BuyUpgrade and UpdateTab test for it first.
Game::PlayerSave& record() {
    return SaveManager::Instance->state;
}

} // namespace

void UpgradeTab::onCreate() {
    registerInstance(this);
}

void UpgradeTab::onEnable() {
    UpdateTab();
}

void UpgradeTab::onDestroy() {
    clearInstance(this);
}

void UpgradeTab::SendButton(platform::ObjectHandle b) {
    // Runs even when the same button is pressed again: it whitens that button and dims the buy
    // button, so both are coloured anew below.
    DeselectButton();
    if (buyBtn != nullptr) {
        buyBtn->setColor(kWhite);
    }
    currentBtn = b;
    if (platform::GameObject* button = scene().get(b)) {
        setButtonColor(*button, kDimmed);
        showRing(*button, true);
    }
    setNotice("");
}

void UpgradeTab::DeselectButton() {
    // A handle that finds no object skips the repainting, but the selection is still cleared
    // below.
    if (platform::GameObject* button = scene().get(currentBtn)) {
        setButtonColor(*button, kWhite);
        showRing(*button, false);
    }
    currentBtn = {};
    currentString.clear();
    SetShopText("");
    // A refusal spoke of the item let go: it goes with it.
    setNotice("");
    if (buyBtn != nullptr) {
        buyBtn->setColor(kDimmed);
    }
    // A sold-out button that was selected goes back to its faded look.
    UpdateTab();
}

void UpgradeTab::SetShopText(const platform::Words& s) {
    if (shoptext != nullptr) {
        shoptext->setText(s);
    }
}

// BuyCurrentItem passes currentString itself, so n may refer to that member. Nothing on this path
// may call DeselectButton or SendString while n is still needed, or the name would change under
// it.
void UpgradeTab::BuyUpgrade(const std::string& n) {
    if (SaveManager::Instance == nullptr) {
        return;
    }
    if (n == "spike") {
        return BuySpike();
    }
    if (n == "cube") {
        return BuyCube();
    }
    if (n == "triangle") {
        return BuyTriangle();
    }
    if (n == "superSpike") {
        return BuySuperSpike();
    }
    if (n == "explosiveMissiles") {
        return BuyMissileExplosion();
    }
    if (n == "gold") {
        return BuyGold();
    }
    if (n == "love") {
        return BuyLove();
    }
    // The one-off names above need no selected button, but a levelled upgrade does. After a
    // deselect the press ends here, with no sound or notice.
    if (scene().get(currentBtn) == nullptr) {
        return;
    }
    const Game::PlayerSave& save = record();
    const int level = save.GetUpgradeLevel(n);
    // With max at 9, level 8 can still buy its last step and level 9 cannot. A level above the cap
    // in the save is stopped too.
    if (level >= max) {
        // No sound at the cap: the button already says "sold out..".
        setNotice("Sold out: this upgrade is at its highest level.");
        return;
    }
    // The same formula and inputs as in UpdateButton, so the price charged is the one on the
    // button.
    const int price = CalculateAmount(Game::PlayerSave::getBaseCost(n), level, Game::PlayerSave::getBaseE(n));
    // Money equal to the price is enough. With 350 against a price of 500, the notice asks for 150
    // more.
    if (save.money < price) {
        return refuse({"Not enough money: {0} more needed.", {moneyText(price - save.money)}});
    }
    Purchases(SaveManager::Instance->store()).BuyUpgrade(n, price);
    celebrate(0.2f, 2.0f);
}

// The price given here decides just the refusal and its notice, while the method behind buy does
// the paying. Callers must therefore pass the price constant that belongs to that method.
// Ownership is tested first, so an owned item is reported as owned even when money is short.
void UpgradeTab::buyOneOff(bool owned, int price, bool (Purchases::*buy)(), platform::ObjectHandle button,
                           float shakeStrength) {
    if (owned) {
        return refuse("You own this already.");
    }
    if (record().money < price) {
        return refuse({"Not enough money: {0} more needed.", {moneyText(price - record().money)}});
    }
    Purchases purchases(SaveManager::Instance->store());
    (purchases.*buy)();
    celebrate(0.4f, shakeStrength);
    SoldOut(button);
}

void UpgradeTab::BuySpike() {
    buyOneOff(record().spike, Purchases::kSpikePrice, &Purchases::BuySpike, spikeBtn, 3.0f);
}

void UpgradeTab::BuySuperSpike() {
    buyOneOff(record().superSpike, Purchases::kSuperSpikePrice, &Purchases::BuySuperSpike, superSpikeBtn,
              3.0f);
}

void UpgradeTab::BuyMissileExplosion() {
    buyOneOff(record().missileExplosion, Purchases::kMissileExplosionPrice, &Purchases::BuyMissileExplosion,
              missileExplosionBtn, 3.0f);
}

void UpgradeTab::BuyGold() {
    buyOneOff(record().goldMultiplier, Purchases::kGoldPrice, &Purchases::BuyGold, goldBtn, 3.0f);
}

void UpgradeTab::BuyLove() {
    buyOneOff(record().love, Purchases::kLovePrice, &Purchases::BuyLove, loveBtn, 3.0f);
}

// An owned cube skips the money check and payment. Its shape number and shape name describe the
// same choice, so both are set before the one Save.
void UpgradeTab::BuyCube() {
    Game::PlayerSave& save = record();
    if (save.cube) {
        // An owned shape is not refused: pressing it again wears it.
        save.currentShapeInt = 1;
        save.currentShape = "cube";
        SaveManager::Instance->Save();
        Audio::AudioManager::PlayIfPresent("Buy");
        setNotice("You wear the cube.");
        return;
    }
    // The owned case has returned above, so ownership is passed as false.
    buyOneOff(false, Purchases::kCubePrice, &Purchases::BuyCube, cubeBtn, 3.3f);
}

// Works as BuyCube does, with 2 and "triangle" as the pair that must stay in step.
void UpgradeTab::BuyTriangle() {
    Game::PlayerSave& save = record();
    if (save.triangle) {
        save.currentShapeInt = 2;
        save.currentShape = "triangle";
        SaveManager::Instance->Save();
        Audio::AudioManager::PlayIfPresent("Buy");
        setNotice("You wear the triangle.");
        return;
    }
    buyOneOff(false, Purchases::kTrianglePrice, &Purchases::BuyTriangle, triangleBtn, 3.0f);
}

// Call this after the purchase is recorded, since UpdateTab reads the new money and levels from
// the save. It leaves the selection alone, so the next level can be bought with another press.
void UpgradeTab::celebrate(float shakeLength, float shakeStrength) {
    setNotice("");
    Audio::AudioManager::PlayIfPresent("Buy");
    Run::EffectsContext::ShakeIfPresent(shakeLength, shakeStrength);
    UpdateTab();
    const platform::RenderSystem* system = platform::RenderSystem::of(engine());
    const platform::Camera* camera = system != nullptr ? system->mainCamera() : nullptr;
    const platform::Button* buy =
        buyBtn != nullptr ? buyBtn->gameObject().getComponent<platform::Button>() : nullptr;
    // The click position is in screen coordinates and the burst lives in the world, hence the
    // conversion. If the camera, button or template is missing, just the burst is dropped.
    if (camera != nullptr && buy != nullptr && !upgradeFx.empty()) {
        // Where the buy button was pressed: the pointer, or the button's middle when pressed by key.
        scene().instantiate(upgradeFx, camera->screenToWorld(buy->clickPosition()));
    }
}

// Pairs the notice with the error sound and shake; the level cap in BuyUpgrade sets its notice
// without them.
void UpgradeTab::refuse(const platform::Words& reason) {
    setNotice(reason);
    BuyDeny();
}

void UpgradeTab::BuyDeny() {
    Audio::AudioManager::PlayIfPresent("Error");
    Run::EffectsContext::ShakeIfPresent(0.5f, 2.0f);
}

void UpgradeTab::UpdateTab() {
    if (SaveManager::Instance == nullptr) {
        return;
    }
    const Game::PlayerSave& save = record();
    // Each name is the key for level, base cost and growth alike, and must match the name the
    // button sends for buying. A levelled upgrade without a row here would never have its price or
    // pips refreshed.
    const std::pair<platform::ObjectHandle, const char*> levelled[] = {
        {juiceBtn, "juice"},       {slowmoBtn, "slowmo"},         {comboBtn, "combo"},
        {speedBtn, "speed"},       {missileBtn, "missile"},       {splitBtn, "split"},
        {bMissileBtn, "bmissile"}, {autoBounceBtn, "autoBounce"}, {explosionBtn, "explosion"},
    };
    for (const auto& [button, name] : levelled) {
        UpdateButton(button, save.GetUpgradeLevel(name), Game::PlayerSave::getBaseCost(name),
                     Game::PlayerSave::getBaseE(name));
    }
    const std::pair<platform::ObjectHandle, bool> oneOffs[] = {
        {cubeBtn, save.cube},
        {triangleBtn, save.triangle},
        {spikeBtn, save.spike},
        {superSpikeBtn, save.superSpike},
        {missileExplosionBtn, save.missileExplosion},
        {goldBtn, save.goldMultiplier},
        {loveBtn, save.love},
    };
    for (const auto& [button, bought] : oneOffs) {
        UpdateButton(button, bought);
    }
    if (money != nullptr) {
        // A hand-edited save may hold a negative amount; the label never shows less than nothing.
        money->setText(moneyText(std::max(save.money, 0)));
    }
}

void UpgradeTab::UpdateButton(platform::ObjectHandle button, int level, int baseCost, float e) {
    platform::GameObject* b = scene().get(button);
    if (b == nullptr) {
        return;
    }
    platform::Words text = moneyText(CalculateAmount(baseCost, level, e));
    // Colour is touched only at the cap, so a selected button below it stays dimmed through a
    // refresh.
    if (level >= max) {
        setButtonColor(*b, Player::Colors::fadedColor.Color().toPlatform());
        text = "sold out..";
    }
    setPriceText(*b, text);
    // Pips are only ever filled here: levels never go down.
    const int filled = std::min(level, max);
    // Pips start at child 2, so the last filled one is child filled + 1: level 3 lights children
    // 2, 3 and 4, and level 0 lights none. Capping at max keeps a larger saved level from reaching
    // the title and ring behind the pips.
    for (int i = static_cast<int>(kFirstPipChild); i <= filled + 1; ++i) {
        if (static_cast<std::size_t>(i) < b->childCount() &&
            b->child(static_cast<std::size_t>(i)).childCount() > 0) {
            b->child(static_cast<std::size_t>(i)).child(0).setActive(true);
        }
    }
}

// An item not yet bought is left untouched, so its price label keeps the text it already has.
void UpgradeTab::UpdateButton(platform::ObjectHandle btn, bool bought) {
    if (bought) {
        SoldOut(btn);
    }
}

// Repeating this is harmless, and it does repeat: UpdateTab calls it for each bought item and
// buyOneOff once more after a purchase. The fade replaces the dimmed colour of a selected button,
// whose ring stays shown.
void UpgradeTab::SoldOut(platform::ObjectHandle btn) {
    if (platform::GameObject* b = scene().get(btn)) {
        setPriceText(*b, "sold out");
        setButtonColor(*b, Player::Colors::fadedColor.Color().toPlatform());
    }
}

int UpgradeTab::CalculateAmount(int baseCost, int level, float e) {
    return UpgradeCatalog::CalculateAmount(baseCost, level, e);
}

void UpgradeTab::setNotice(const platform::Words& text) {
    if (notice != nullptr) {
        notice->setText(text);
    }
}
