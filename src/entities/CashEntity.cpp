/*
 * Turns a hit into money: the payout is worked out from the saved level, shown as a pop-up, added
 * to the balance and saved at once.
 */
#include "entities/CashEntity.h"

#include "platform/core/Scene.h"
#include "platform/ui/PrefixedNumber.h"
#include "run/Feedback.h"
#include "save/SaveManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace Entities {
namespace {

constexpr int kPayPerLevel = 200;
constexpr int kBonusFromLevel = 16;
constexpr int kMaxPayout = 40000;
constexpr float kPopEnlarge = 1.5f;

} // namespace

int CashEntity::GetScore() const {
    return 5000;
}

// Level 15 pays 3000. Level 16 pays 3200 plus 1176, the bonus being cut to a whole number, so
// 4376. The cap takes hold from level 51.
int CashEntity::Payout(int level) {
    int amount = kPayPerLevel * level;
    if (level >= kBonusFromLevel) {
        amount += static_cast<int>(0.5f * std::pow(static_cast<float>(level), 2.8f));
    }
    return std::min(amount, kMaxPayout);
}

void CashEntity::SpecificAct(Player::PlayerMovement&) {
    Game::PlayerSave& save = SaveManager::Instance->state;
    const int amount = Payout(save.GetLevel());
    platform::GameObject* fx =
        scene().instantiate(moneyFx, gameObject().position() + platform::Vec2{0.0f, 2.0f});
    // A missing pop-up, or one without a child, costs only the display; the money is still paid.
    if (fx != nullptr && fx->childCount() > 0) {
        Run::Feedback::PopUpText(*fx, moneyText(amount));
        platform::GameObject& popObject = fx->child(0);
        popObject.setLocalScale(popObject.localScale() * kPopEnlarge);
    }
    Play("Cash");
    // Money saturates instead of wrapping round to a negative balance.
    save.money = static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(save.money) + amount));
    SaveManager::Instance->Save();
}

} // namespace Entities
