#include "progression/LevelController.h"

#include "audio/AudioManager.h"
#include "entities/SpawnEnemies.h"
#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SmoothDamp.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/PrefixedNumber.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerMovement.h"
#include "presentation/CameraShake.h"
#include "progression/BarGlow.h"
#include "progression/BestDistance.h"
#include "progression/DeathCause.h"
#include "progression/EventScript.h"
#include "progression/LevelCurve.h"
#include "progression/Score.h"
#include "progression/ScorePop.h"
#include "save/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A single run's XP, and the XP total the run-end panel starts from, are held below this.
constexpr float kXpCap = 60000000.0f;
constexpr std::int64_t kMoneyShownCap = 1000000000;
constexpr float kPopTime = 0.3f;
constexpr float kMarkerTime = 1.6f;
constexpr float kClockRate = 1.5f;
constexpr float kSkippedClock = 5.0f;
// World units of run per 70 reference pixels of the distance track.
constexpr float kWorldPerTrackStep = 1200.0f;
constexpr float kTrackStep = 70.0f;
constexpr float kPopUpEnlarge = 1.5f;
// The earned line fades in over this many real seconds, rising its last reference unit.
constexpr float kEarnedSettle = 0.3f;
constexpr float kEarnedRise = 7.2f;
// The summary's buttons: this far apart, and this far above the card's bottom edge.
constexpr float kButtonGap = 28.8f;
constexpr float kButtonLift = 14.4f;

// Counters of the save record only ever grow; a hand-edited record near the int limit stays there
// instead of wrapping round to a negative number.
int addClamped(int value, std::int64_t add) {
    // Added in 64 bits, because an int sum could overflow before the clamp sees it.
    const std::int64_t sum = static_cast<std::int64_t>(value) + add;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

void show(platform::TextLabel* label, const platform::Words& text) {
    if (label != nullptr) {
        label->setText(text);
    }
}

platform::Words plus(std::int64_t n) {
    return gainText(n);
}

} // namespace

// [SECTION] Set-up

void LevelController::onCreate() {
    registerInstance(this);
    defaultScale = {2.1375f, 0.1752397f};
    if (levelText != nullptr) {
        defaultLevelScale = levelText->gameObject().localScale();
        maxLevelScale = defaultLevelScale * 1.5f;
    }
    if (moneyText != nullptr) {
        defaultMoneyScale = moneyText->gameObject().localScale();
        moneyScaleMax = defaultMoneyScale * 1.5f;
    }
    defaultEntireScale = gameObject().localScale();
    if (earnedText != nullptr) {
        earnedRest_ = earnedText->gameObject().getComponent<platform::UiRect>()->offset();
    }
}

void LevelController::onDestroy() {
    clearInstance(this);
}

// [SECTION] Run end and bonus

void LevelController::SetXp() {
    Game::PlayerSave& save = SaveManager::Instance->state;
    filler = false;
    // A hand-edited xp may be NaN, infinite or negative: the summary counts from what the level curve
    // can show, so the whole-number conversions below stay defined.
    totalXp = save.xp >= 0.0f ? std::min(save.xp, kXpCap) : 0.0f;
    save.deaths = addClamped(save.deaths, 1);
    currentLevel = GetLevel();

    const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    const int runKills = player != nullptr ? player->GetKills() : 0;
    const int travelled =
        Game::SpawnEnemies::Instance != nullptr ? Game::SpawnEnemies::Instance->GetDistTravelled() : 0;
    const int runScore = Score::Instance != nullptr ? Score::Instance->GetScore() : 0;
    credited = {runScore, travelled, runKills};
    desiredDist = travelled / 10;
    desiredKills = runKills;
    desiredSCore = runScore / 100;
    show(causeText, DeathCause::Describe(player != nullptr ? player->health.deathCause : std::string_view()));

    save.UpdateEvent(runKills);
    if (EventScript::Instance != nullptr) {
        EventScript::Instance->UpdateProgress();
    }
    gameObject().setLocalScale({0.0f, 0.0f});

    const std::int64_t runXp = static_cast<std::int64_t>(desiredKills) + desiredDist + desiredSCore;
    xpGained = std::min(static_cast<float>(runXp), kXpCap);
    earned = static_cast<int>(xpGained);
    ShowBreakdown(false);
    currentXp = 0.0f;
    desiredScaleXp = xpGained;
    time = 0.8f;
    startXp = totalXp;
    desiredXp = xpGained + totalXp;
    SetRunCounters();
    t = 0.0f;
    restFor_ = 0.0f;
    if (xpFx != nullptr) {
        xpFx->Stop();
    }
    ShowBar();

    save.xp += xpGained;
    save.kills = addClamped(save.kills, runKills);
    save.distanceTravelled = addClamped(save.distanceTravelled, travelled);
    save.totalScore = addClamped(save.totalScore, runScore);
    save.money = addClamped(save.money, static_cast<std::int64_t>(xpGained));
    SaveManager::Instance->Save();

    currentMoney = std::min<std::int64_t>(save.money, kMoneyShownCap);
    show(moneyText, ::moneyText(currentMoney));
    SetLevelText();
    scene().setActive(rewardBtn, rewardOffered_);
    ArrangeButtons();
    UpdateRewards();
    ShowDistance();

    save.money = addClamped(save.money, GetLevelMoney(static_cast<int>(startXp), static_cast<int>(xpGained)));
    SaveManager::Instance->Save();
}

void LevelController::SetXp(int xpG, int /*moneyG*/) {
    Game::PlayerSave& save = SaveManager::Instance->state;
    platform::log("money before boost: " + std::to_string(save.money));
    filler = false;
    totalXp = save.xp;
    currentMoney = save.money;
    currentLevel = GetLevel();
    const int level = currentLevel;

    show(text, plus(xpG));
    earned = addClamped(earned, xpG);
    ShowBreakdown(true);
    show(bonusT, plus(xpG));
    time = 0.8f;
    t = 0.0f;
    restFor_ = 0.0f;
    desiredKills = desiredDist = desiredSCore = 0;
    currentXp = 0.0f;
    startXp = totalXp;
    xpGained = static_cast<float>(xpG);
    desiredXp = static_cast<float>(xpG) + totalXp;
    desiredScaleXp = static_cast<float>(xpG);
    if (xpFx != nullptr) {
        xpFx->Stop();
    }
    ShowBar();

    save.xp += static_cast<float>(xpG);
    SaveManager::Instance->Save();
    SetLevelText();
    scene().setActive(rewardBtn, false);
    ArrangeButtons();

    const int bonus = LevelCurve::MoneyForLevel(level + 1);
    AddMoney(bonus);
    const std::int64_t levels = GetLevelMoney(static_cast<int>(startXp), static_cast<int>(xpGained));
    save.money = addClamped(save.money, levels + bonus);
    platform::log("money after boost: " + std::to_string(save.money));
    SaveManager::Instance->Save();
}

void LevelController::RewardOneLevel() {
    if (SaveManager::Instance == nullptr) {
        return;
    }
    // Measured from the XP already saved rather than from where the bar has got to: the offer is on
    // screen from the first moment of the summary, and one taken while the run's XP still count up
    // or fill would otherwise pay for the level the run itself reached and lift the player nowhere.
    SetXp(GetRewardXp(SaveManager::Instance->state.xp), GetCash());
}

// [SECTION] The curve on the bar

int LevelController::GetLevel() const {
    return LevelCurve::PanelLevel(totalXp);
}

// Takes a total of XP, not a gain, and leaves the panel's own total out of it.
int LevelController::GetLevel(int dXp) {
    return LevelCurve::PanelLevel(static_cast<float>(dXp));
}

int LevelController::GetXpForLevel() const {
    return LevelCurve::XpForLevel(GetLevel());
}

int LevelController::GetXpOnCurrentLevel() const {
    const int level = GetLevel();
    // Above the last threshold there is no level to be within.
    if (level > LevelCurve::kSteps) {
        return 0;
    }
    // Counts back from the level's upper threshold. With a threshold of 300, a level 100 XP wide
    // and a total of 250, 50 are missing, so 50 are done and the bar stands at half.
    const int missing = static_cast<int>(LevelCurve::Threshold(level) - totalXp);
    return LevelCurve::XpForLevel(level) - missing;
}

float LevelController::GetBarRatio() const {
    const int forLevel = GetXpForLevel();
    // A level with no width would divide by zero; it shows as a full bar.
    if (forLevel == 0) {
        return 1.0f;
    }
    return static_cast<float>(GetXpOnCurrentLevel()) / static_cast<float>(forLevel);
}

int LevelController::GetRewardXp() const {
    // The extra point carries the total over the threshold even when the missing XP lost a
    // fraction in the cast: 49.6 missing is cut to 49, and the reward of 50 still suffices.
    return GetXpForLevel() - GetXpOnCurrentLevel() + 1;
}

int LevelController::GetRewardXp(float xp) {
    const int level = LevelCurve::PanelLevel(xp);
    // Above the last threshold there is no level left to fill: one point, as on a full bar.
    if (level > LevelCurve::kSteps) {
        return 1;
    }
    const int forLevel = LevelCurve::XpForLevel(level);
    const int onLevel = forLevel - static_cast<int>(LevelCurve::Threshold(level) - xp);
    return forLevel - onLevel + 1;
}

int LevelController::GetCash() const {
    return LevelCurve::MoneyForLevel(currentLevel + 1);
}

// Despite its name, endXp is the amount gained, not the final total: the level reached is that of
// the sum, added in 64 bits.
int LevelController::GetLevelMoney(int myStartXp, int endXp) {
    const int from = GetLevel(myStartXp);
    const int to = LevelCurve::PanelLevel(static_cast<float>(static_cast<std::int64_t>(myStartXp) + endXp));
    int money = 0;
    // The starting level is left out as already paid: going from level 3 to 5 pays for 4 and 5,
    // and staying on a level pays nothing.
    for (int j = from + 1; j <= to; ++j) {
        money += LevelCurve::MoneyForLevel(j);
    }
    return money;
}

// [SECTION] Display steps

void LevelController::LevelUp() {
    // Updated first, so FillBar does not celebrate the same level again on the next frame and the
    // money below is that of the level reached.
    currentLevel = GetLevel();
    CreateAt(levelFx, middle, "LEVEL UP!");
    CameraShake::ShakeOnce(0.4f, 2.0f);
    Audio::AudioManager::PlayIfPresent("LevelUp");
    PopIn(levelText != nullptr ? levelText->gameObject().handle() : platform::ObjectHandle{}, maxLevelScale);
    AddMoney(LevelCurve::MoneyForLevel(currentLevel));
}

void LevelController::AddMoney(int levelMoney) {
    currentMoney += levelMoney;
    show(moneyText, ::moneyText(static_cast<std::int32_t>(currentMoney)));
    if (moneyText != nullptr) {
        PopIn(moneyText->gameObject().handle(), moneyScaleMax);
        CreateAt(moneyFx, scene().get(moneyFxAt) != nullptr ? moneyFxAt : moneyText->gameObject().handle(),
                 ::moneyText(levelMoney));
    }
    Audio::AudioManager::PlayIfPresent("Coin2");
}

void LevelController::UpdateRewards() {
    // The video lifts the XP already saved, run included, so the offer names the bonus of the level
    // after that one; the level before the run would understate it whenever the run levelled up.
    const float saved = SaveManager::Instance != nullptr ? SaveManager::Instance->state.xp : totalXp;
    show(moneyRewardText, moneyGainText(LevelCurve::MoneyForLevel(LevelCurve::PanelLevel(saved) + 1)));
}

float LevelController::TrackPosition(float distance) const {
    // NaN (a world gone wrong) lands at the start like a run that ended behind it.
    const float along = distance / kWorldPerTrackStep * kTrackStep;
    return along > 0.0f ? std::min(along, distMeterEnd) : 0.0f;
}

void LevelController::ShowDistance() {
    const float distance =
        Game::SpawnEnemies::Instance != nullptr ? Game::SpawnEnemies::Instance->GetCurrentDistance() : 0.0f;
    if (platform::GameObject* marker = scene().get(distMeter)) {
        const float y = marker->localPosition().y;
        desiredDistVector = {TrackPosition(distance), y};
        marker->setLocalPosition({0.0f, y});
    }
    auto* store = engine().services().find<platform::PreferencesStore>();
    // An erased store takes nothing until a new record starts it again.
    const bool erased = SaveManager::Instance != nullptr && SaveManager::Instance->store().erased();
    if (store == nullptr || erased) {
        return;
    }
    const int best = BestDistance::record(*store, distance);
    if (platform::GameObject* marker = scene().get(bestMeter)) {
        marker->setLocalPosition({TrackPosition(static_cast<float>(best)), marker->localPosition().y});
    }
}

void LevelController::ArrangeButtons() {
    // The buttons shown stand side by side, the row centred on the card.
    platform::UiRect* shown[2] = {nullptr, nullptr};
    int count = 0;
    float width = 0.0f;
    for (platform::ObjectHandle h : {lobbyBtn, rewardBtn}) {
        platform::GameObject* o = scene().get(h);
        auto* rect = o != nullptr && o->activeSelf() ? o->getComponent<platform::UiRect>() : nullptr;
        if (rect != nullptr) {
            width += (count > 0 ? kButtonGap : 0.0f) + rect->size().x;
            shown[count++] = rect;
        }
    }
    float left = -width * 0.5f;
    for (int i = 0; i < count; ++i) {
        shown[i]->setAnchor({0.5f, 0.0f});
        shown[i]->setPivot({0.5f, 0.0f});
        shown[i]->setOffset({left + shown[i]->size().x * 0.5f, kButtonLift});
        left += shown[i]->size().x + kButtonGap;
    }
}

void LevelController::ShowBreakdown(bool bonus) {
    scene().setActive(breakdown, !bonus);
    scene().setActive(bonusRow, bonus);
}

void LevelController::ShowEarned() {
    if (earnedText == nullptr) {
        return;
    }
    const float shown = clamp01(restFor_ / kEarnedSettle);
    // Ease-out: quick at first, settling into place.
    const float eased = 1.0f - (1.0f - shown) * (1.0f - shown);
    earnedText->setText({"+{0} XP earned", {platform::Words::number(earned)}});
    earnedText->setFadeAlpha(eased);
    earnedText->gameObject().getComponent<platform::UiRect>()->setOffset(
        {earnedRest_.x, earnedRest_.y - (1.0f - eased) * kEarnedRise});
}

void LevelController::PopIn(platform::ObjectHandle h, platform::Vec2 scale) {
    // Jumps straight to the given scale; the easing in onUpdate then brings the element back to
    // rest, which makes the pop.
    if (platform::GameObject* o = scene().get(h)) {
        o->setLocalScale(scale);
    }
}

// Effects are interface objects: they are placed on the screen where the given element is, above
// the panel, and a ScorePop on their first child takes the caption.
void LevelController::CreateAt(const std::string& templateName, platform::ObjectHandle at,
                               const platform::Words& caption) {
    const platform::GameObject* anchor = scene().get(at);
    const auto* anchorRect = anchor != nullptr ? anchor->getComponent<platform::UiRect>() : nullptr;
    if (templateName.empty() || anchorRect == nullptr) {
        return;
    }
    platform::GameObject* fx = scene().instantiate(templateName, {0.0f, 0.0f});
    if (fx == nullptr) {
        return;
    }
    if (auto* rect = fx->getComponent<platform::UiRect>()) {
        rect->movePivotTo(anchorRect->screenPivot());
    }
    if (platform::GameObject* first = fx->childCount() > 0 ? &fx->child(0) : nullptr) {
        if (auto* pop = first->getComponent<ScorePop>()) {
            pop->SetText(caption);
        }
        first->setLocalScale(first->localScale() * kPopUpEnlarge);
    }
}

void LevelController::ShowBar() {
    if (platform::GameObject* bar = scene().get(xpBar)) {
        bar->setLocalScale({GetBarRatio() * defaultScale.x, defaultScale.y});
    }
}

void LevelController::SetRunCounters() {
    currentKills = currentDist = currentScore = 0;
    show(scoreT, plus(0));
    show(killsT, plus(0));
    show(distanceT, plus(0));
}

void LevelController::SetLevelText() {
    show(levelText, {"level {0}", {platform::Words::number(GetLevel())}});
}

// [SECTION] Every frame: counting, then filling

void LevelController::onUpdate() {
    // Behind an advert the summary holds still: its clock runs on real time, so it would count on
    // unseen. The touches that work the advert do not skip the counting either, nor does the one
    // still down as the advert closes.
    const platform::Input& input = engine().input();
    if (platform::advertOnScreen(engine().services())) {
        touchOwnedByAdvert_ = true;
        return;
    }
    if (input.touchCount() == 0) {
        touchOwnedByAdvert_ = false;
    }
    const platform::Time& clock = engine().time();
    const float delta = clock.deltaTime;
    if (platform::GameObject* marker = scene().get(distMeter)) {
        marker->setLocalPosition(platform::smoothDamp(marker->localPosition(), desiredDistVector,
                                                      desiredDistVel, kMarkerTime, platform::kUnlimitedSpeed,
                                                      delta));
    }
    const auto settle = [&](platform::GameObject* o, platform::Vec2 rest, platform::Vec2& velocity) {
        if (o != nullptr) {
            o->setLocalScale(platform::smoothDamp(o->localScale(), rest, velocity, kPopTime,
                                                  platform::kUnlimitedSpeed, delta));
        }
    };
    settle(levelText != nullptr ? &levelText->gameObject() : nullptr, defaultLevelScale, levelScaleVel);
    settle(moneyText != nullptr ? &moneyText->gameObject() : nullptr, defaultMoneyScale, moneyScaleVel);
    settle(&gameObject(), defaultEntireScale, totalScaleVel);

    t += clock.unscaledDeltaTime * kClockRate;
    if (input.touchCount() >= 1 && !touchOwnedByAdvert_ && t > 1.0f) {
        t = kSkippedClock;
    }
    if (Counting()) {
        CountUp();
    } else {
        FillBar();
    }
    restFor_ = Counting() || Filling() ? 0.0f : restFor_ + clock.unscaledDeltaTime;
    ShowEarned();
}

void LevelController::CountUp() {
    // The counts take turns, one unit of t each: kills from 1 to 2, distance from 2 to 3, score
    // from 3 to 4. At t 2.5 the kills are complete, a distance of 40 shows 20 and the score is
    // still 0.
    currentKills = static_cast<int>(clamp01(t - 1.0f) * static_cast<float>(desiredKills));
    currentDist = static_cast<int>(clamp01(t - 2.0f) * static_cast<float>(desiredDist));
    currentScore = static_cast<int>(clamp01(t - 3.0f) * static_cast<float>(desiredSCore));
    // The XP figure climbs across all three turns, from just under t 1 to just under t 4, in whole
    // points.
    currentXp = std::trunc(desiredScaleXp * clamp01(t / 3.0f - 0.33f));
    show(scoreT, plus(currentScore));
    show(killsT, plus(currentKills));
    show(distanceT, plus(currentDist));
    show(text, plus(static_cast<std::int64_t>(std::floor(currentXp))));
}

void LevelController::FillBar() {
    if (!filler) {
        filler = true;
        Audio::AudioManager::PlayIfPresent("Filling");
    }
    if (xpFx != nullptr && xpFx->IsStopped()) {
        xpFx->Play();
    }
    if (!Filling()) {
        show(text, gainText(0));
        if (xpFx != nullptr) {
            xpFx->Stop();
        }
        return;
    }
    if (GetLevel() > currentLevel) {
        LevelUp();
    }
    SetLevelText();
    const platform::GameObject* tip = scene().get(fxPos);
    const auto* tipRect = tip != nullptr ? tip->getComponent<platform::UiRect>() : nullptr;
    auto* glowRect = xpFx != nullptr ? xpFx->gameObject().getComponent<platform::UiRect>() : nullptr;
    if (tipRect != nullptr && glowRect != nullptr) {
        glowRect->movePivotTo(tipRect->screenPivot());
    }
    totalXp = platform::smoothDamp(totalXp, desiredXp, speed, time, platform::kUnlimitedSpeed,
                                   engine().time().deltaTime);
    show(text, plus(static_cast<std::int64_t>(std::floor(xpGained - (totalXp - startXp)))));
    ShowBar();
}
