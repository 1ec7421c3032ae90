/*
 * Keeps a run's score, combo and best score, and animates their labels. AddScore lengthens the
 * combo, adds the points and restarts a timer; when that runs out, ResetCombo drops the combo to
 * 1. Both enlarge labels in one jump, and onUpdate eases them back to the rest scales that onStart
 * read from the scene. CheckHighscore reveals the best-score label by changing its target scale,
 * and ResetScore hides it again the same way.
 */
#include "progression/Score.h"

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SmoothDamp.h"
#include "platform/ui/TextLabel.h"
#include "progression/ScorePop.h"
#include "progression/ScoreText.h"
#include "run/Feedback.h"
#include "run/RunState.h"
#include "save/SaveManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

constexpr float kPopFactor = 1.25f;
constexpr float kComboLostPop = 1.5f;
constexpr float kMaxPop = 2.5f;
constexpr float kComboSeconds = 1.5f;
constexpr float kHighScaleTime = 0.25f;
// Points are kept in single precision below this cap; anything beyond is dropped.
constexpr float kScoreCap = 1e11f;
// Entry i is the sound of combo i + 1; longer combos play none of these.
const std::array<const char*, 5> kComboSounds{"Combo1", "Combo2", "Combo3", "Combo4", "Combo5"};

void setLabel(platform::TextLabel* label, platform::Words text) {
    if (label != nullptr) {
        label->setText(std::move(text));
    }
}

platform::Vec2 scaleOf(platform::Scene& scene, platform::ObjectHandle h) {
    const platform::GameObject* o = scene.get(h);
    return o != nullptr ? o->localScale() : platform::Vec2{};
}

// Enlarges a counter by a factor, but never past its largest pop.
void pop(platform::Scene& scene, platform::ObjectHandle h, float factor, platform::Vec2 largest) {
    platform::GameObject* o = scene.get(h);
    if (o == nullptr) {
        return;
    }
    const platform::Vec2 scaled = o->localScale() * factor;
    // Only x is compared, but both axes take the limit. From a rest scale of 1, pops with no
    // easing between them give 1.25, 1.56, 1.95 and 2.44; a fifth would reach 3.05 and is held at
    // 2.5.
    o->setLocalScale(scaled.x > largest.x ? largest : scaled);
}

// Eases a counter's scale back towards its target.
void settle(platform::Scene& scene, platform::ObjectHandle h, platform::Vec2 target, platform::Vec2& velocity,
            float smoothTime, float delta) {
    platform::GameObject* o = scene.get(h);
    if (o == nullptr) {
        return;
    }
    o->setLocalScale(platform::smoothDamp(o->localScale(), target, velocity, smoothTime,
                                          platform::kUnlimitedSpeed, delta));
}

} // namespace

void Score::onCreate() {
    // The pop-ups of hits and payouts show their text through the score, which their floor knows.
    if (Run::Feedback* feedback = Run::Feedback::Instance) {
        feedback->popUpText = &ScorePop::ShowOn;
    }
}

void Score::onStart() {
    highScore = static_cast<float>(SaveManager::Instance->state.highScore);
    registerInstance(this);
    defaultScale = scaleOf(scene(), scoreText);
    defaultComboScale = scaleOf(scene(), comboText);
    maxComboScale = defaultComboScale * kMaxPop;
    maxScale = defaultScale * kMaxPop;
    // Must be read before the label is shrunk to zero below, or CheckHighscore would have only a
    // zero scale to reveal it with.
    defaultHighScale = scaleOf(scene(), highText);
    desiredHighScale = {};
    if (platform::GameObject* high = scene().get(highText)) {
        high->setLocalScale({});
    }
}

void Score::onDestroy() {
    if (Run::Feedback* feedback = Run::Feedback::Instance) {
        feedback->popUpText = nullptr;
    }
    clearInstance(this);
}

void Score::onUpdate() {
    const float delta = engine().time().deltaTime;
    settle(scene(), scoreText, defaultScale, velScale, scaleSpeed, delta);
    settle(scene(), comboText, defaultComboScale, velComboScale, scaleSpeed, delta);
    settle(scene(), highText, desiredHighScale, velHigh, kHighScaleTime, delta);
}

void Score::AddScore(float score) {
    const Run::RunState* run = Run::RunState::Instance;
    if (run == nullptr || !run->playing) {
        return;
    }
    // Drops the reset still pending from the previous hit, so the combo lasts 1.5 seconds from the
    // latest one instead of ending on an older timer.
    cancelInvoke();
    combo = std::min(combo + 1, maxCombo);
    setLabel(textMeshCombo, {"x{0}", {platform::Words::number(combo)}});
    pop(scene(), comboText, kPopFactor, maxComboScale);
    // Bounded on both sides: a combo of 0 must not reach before the table.
    if (combo >= 1 && combo <= static_cast<int>(kComboSounds.size())) {
        Audio::AudioManager::PlayIfPresent(kComboSounds[static_cast<std::size_t>(combo - 1)]);
    }
    pop(scene(), scoreText, kPopFactor, maxScale);
    // The combo does not multiply the points. Near the cap neighbouring floats lie 8192 apart, so
    // adding less than half of that leaves the total unchanged.
    totalScore = std::min(totalScore + score, kScoreCap);
    setLabel(textMeshScore, {"SCORE: {0}", {Progression::ScoreWords(totalScore)}});
    invoke("ResetCombo", kComboSeconds, [this] { ResetCombo(); });
}

void Score::ResetCombo() {
    combo = 1;
    setLabel(textMeshCombo, {"x{0}", {platform::Words::number(1)}});
    pop(scene(), comboText, kComboLostPop, maxComboScale);
    Audio::AudioManager::PlayIfPresent("ComboLost");
}

void Score::ResetScore() {
    maxCombo = SaveManager::Instance->state.GetMaxCombo();
    totalScore = 0.0f;
    setLabel(textMeshScore, {"SCORE: {0}", {platform::Words::number(0)}});
    // A reset left over from the last run would otherwise fire during the new one.
    cancelInvoke();
    ResetCombo();
    desiredHighScale = {};
}

void Score::CheckHighscore() {
    // Equalling the best is no record. Since highScore is raised here, a second call with the same
    // total hides newScore again.
    const bool newRecord = totalScore > highScore;
    if (newRecord) {
        highScore = totalScore;
        // The stored record is an int: a run past the int range stores the largest int.
        SaveManager::Instance->SetHighscore(GetScore());
    }
    setLabel(textMeshHigh, {"BEST: {0}", {Progression::ScoreWords(highScore)}});
    scene().setActive(newScore, newRecord);
    desiredHighScale = defaultHighScale;
}

int Score::GetScore() const {
    // Beyond the int range (the cap allows 1e11) the run summary reads the largest int.
    constexpr float kIntLimit = 2147483647.0f;
    // The limit rounds to 2147483648 as a float, and the next float below it is 2147483520, so
    // every total that reaches the cast from above fits an int.
    return totalScore >= kIntLimit ? 2147483647 : static_cast<int>(totalScore);
}

void Score::ButtonSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance) {
        audio->PlayButton();
    }
}
