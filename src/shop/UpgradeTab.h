#pragma once
// The shop screen: the player's money, a button per levelled upgrade with its next price and level
// pips, a button per one-off item, the selected item's description and the buy button. Buying checks
// the money, ownership and the level cap, then answers with a sound, a camera shake and a burst at
// the pointer; a refused purchase says why on the notice line.
//
// Every item button has, in order: child 0 with the price (or "sold out") label, child 1 with the
// icon image, and for a levelled upgrade children 2 and on, the level pips, each with one child that
// is shown when the pip is filled; then its title, and the ring (named kSelectionRing) shown while it
// is the selected item, which is also dimmed. The button's own image is its background.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"
#include "platform/text/Words.h"

#include <string>

namespace platform {
class Image;
class TextLabel;
} // namespace platform

class Purchases;

class UpgradeTab : public platform::Behaviour, public platform::UniqueInstance<UpgradeTab> {
public:
    // Levelled upgrades.
    platform::ObjectHandle juiceBtn;
    platform::ObjectHandle slowmoBtn;
    platform::ObjectHandle comboBtn;
    platform::ObjectHandle speedBtn;
    platform::ObjectHandle missileBtn;
    platform::ObjectHandle splitBtn;
    platform::ObjectHandle bMissileBtn;
    platform::ObjectHandle autoBounceBtn;
    platform::ObjectHandle explosionBtn;
    // One-off items.
    platform::ObjectHandle cubeBtn;
    platform::ObjectHandle spikeBtn;
    platform::ObjectHandle superSpikeBtn;
    platform::ObjectHandle triangleBtn;
    platform::ObjectHandle missileExplosionBtn;
    platform::ObjectHandle goldBtn;
    platform::ObjectHandle loveBtn;

    platform::Image* buyBtn = nullptr;
    platform::TextLabel* money = nullptr;
    platform::TextLabel* shoptext = nullptr;
    /// Says why the last purchase was refused; emptied by the next selection or purchase.
    platform::TextLabel* notice = nullptr;
    /// Template of the purchase burst, placed at the pointer.
    std::string upgradeFx;

    /// The selected item button and its shop name (empty when none is selected).
    platform::ObjectHandle currentBtn;
    std::string currentString;
    /// The name of the ring child each item button shows while selected.
    static constexpr const char* kSelectionRing = "Selection Ring";
    /// The highest level of every levelled upgrade.
    int max = 9;

    // Bound to the buttons: an item's click sends itself, its shop name and its description.
    void SendButton(platform::ObjectHandle b);
    void DeselectButton();
    void SendString(const std::string& n) { currentString = n; }
    void SetShopText(const platform::Words& s);
    void BuyCurrentItem() { BuyUpgrade(currentString); }

    /// Buys a one-off item by name, or the next level of the selected levelled upgrade.
    void BuyUpgrade(const std::string& n);
    void BuyCube();
    void BuyTriangle();
    void BuySpike();
    void BuySuperSpike();
    void BuyMissileExplosion();
    void BuyGold();
    void BuyLove();

    /// Refreshes every button and the money label.
    void UpdateTab();
    /// Shows a levelled upgrade: its next price, or "sold out.." at the top level, and its pips.
    void UpdateButton(platform::ObjectHandle button, int level, int baseCost, float e);
    /// Marks a one-off item sold out when it is bought.
    void UpdateButton(platform::ObjectHandle btn, bool bought);
    void SoldOut(platform::ObjectHandle btn);
    static int CalculateAmount(int baseCost, int level, float e);
    /// The answer to a purchase that cannot be made: the error sound and a short shake.
    void BuyDeny();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

private:
    // Tells the player why nothing was bought, then denies.
    void refuse(const platform::Words& reason);
    // A one-off item's purchase: refused when owned or too dear, else bought with the shake given.
    void buyOneOff(bool owned, int price, bool (Purchases::*buy)(), platform::ObjectHandle button,
                   float shakeStrength);
    // The sound, the refresh and the burst that follow every purchase.
    void celebrate(float shakeLength, float shakeStrength);
    void setNotice(const platform::Words& text);
};
