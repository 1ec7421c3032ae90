#pragma once
// Points of the current run, the combo multiplier and the high score, with the on-screen counters.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"
#include "platform/core/Vec2.h"

namespace platform {
class TextLabel;
}

class Score : public platform::Behaviour, public platform::UniqueInstance<Score> {
public:
    float totalScore = 0.0f;
    float highScore = 0.0f;
    int combo = 1;
    int maxCombo = 1;
    platform::ObjectHandle newScore;
    platform::TextLabel* textMeshScore = nullptr;
    platform::TextLabel* textMeshCombo = nullptr;
    platform::TextLabel* textMeshHigh = nullptr;
    platform::ObjectHandle scoreText;
    platform::ObjectHandle comboText;
    platform::ObjectHandle highText;
    platform::Vec2 defaultScale, maxScale, velScale;
    float scaleSpeed = 0.5f;
    platform::Vec2 defaultComboScale, maxComboScale, velComboScale;
    platform::Vec2 defaultHighScale, desiredHighScale, velHigh;

    /// Adds points already multiplied by the combo, then advances the combo.
    void AddScore(float score);
    /// Starts a run's scoring afresh.
    void ResetScore();
    /// Stores a new high score when the run beat it; called once at death.
    void CheckHighscore();
    /// The run's points as an int, truncated and limited to the int range.
    int GetScore() const;
    /// Plays the button sound.
    void ButtonSound();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void ResetCombo();
};
