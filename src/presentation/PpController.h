#pragma once
// Animates the screen effects (vignette, colour split, bloom) for slow motion and the auto-bounce,
// and applies the performance setting.

#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"
#include "platform/render/PostProcessProfile.h"

class PpController : public platform::Behaviour, public platform::UniqueInstance<PpController> {
public:
    /// Drives the given profile, the one the renderer draws with (null: nothing is drawn or applied).
    explicit PpController(platform::PostProcessProfile* profile = nullptr) : profile(profile) {}

    platform::PostProcessProfile* profile = nullptr;

    // The three looks: normal play, aiming in slow motion, auto-bounce.
    float chromaDefault = 0.2f;
    float vignetteDefault = 0.2f;
    float chromaSlowmo = 0.7f;
    float vignetteSlowmo = 0.3f;
    float chromaAuto = 1.0f;
    float vignetteAuto = 0.45f;
    // What the effects ease towards; nothing until the first look is chosen.
    float chromaDesired = 0.0f;
    float vignetteDesired = 0.0f;
    /// Easing rate per second of game time.
    float animateSpeed = 6.0f;

    /// Screen effects of slow motion on.
    void StartSlowmo();
    /// Screen effects of the auto-bounce on.
    void StartAutoBounce();
    /// Screen effects of slow motion off.
    void StopSlowmo();
    /// Applies the save record's performance flag: frame-rate target and effect settings.
    void UpdateSave();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    platform::VignetteSettings* vignette_ = nullptr;
    platform::ChromaticAberrationSettings* chroma_ = nullptr;
    platform::BloomSettings* bloom_ = nullptr;
};
