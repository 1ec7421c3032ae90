#include "presentation/PpController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "run/EffectsContext.h"
#include "run/Feedback.h"
#include "save/SaveManager.h"

#include <algorithm>

void PpController::onCreate() {
    // A second controller (a scene loaded over a kept one) would fight the first over the same profile.
    if (Instance != nullptr && Instance != this && !Instance->gameObject().destroyed()) {
        scene().destroy(gameObject());
        return;
    }
    registerInstance(this);
    if (Run::Feedback* feedback = Run::Feedback::Instance) {
        feedback->slowMotion = [this](bool on) { on ? StartSlowmo() : StopSlowmo(); };
        feedback->autoBounce = [this] { StartAutoBounce(); };
    }
    if (profile != nullptr) {
        vignette_ = &profile->vignette;
        chroma_ = &profile->chromaticAberration;
        bloom_ = &profile->bloom;
    }
}

void PpController::onStart() {
    if (Instance == this) {
        UpdateSave();
    }
}

void PpController::onUpdate() {
    if (Instance != this || vignette_ == nullptr) {
        return;
    }
    // Scaled time: the effects settle slowly in slow motion and hold still while the game is paused.
    const float t = std::clamp(engine().time().deltaTime * animateSpeed, 0.0f, 1.0f);
    const float v = vignette_->intensity;
    const float c = chroma_->intensity;
    // The fringe is drawn at the share the player's flashing option lets it have; the vignette is
    // no flash and stays as chosen.
    const float fringe = chromaDesired * Run::EffectsContext::Current().flashing;
    vignette_->intensity = v + (vignetteDesired - v) * t;
    chroma_->intensity = c + (fringe - c) * t;
}

void PpController::onDestroy() {
    if (Run::Feedback* feedback = Run::Feedback::Instance; feedback != nullptr && Instance == this) {
        feedback->slowMotion = nullptr;
        feedback->autoBounce = nullptr;
    }
    clearInstance(this);
}

void PpController::StartSlowmo() {
    chromaDesired = chromaSlowmo;
    vignetteDesired = vignetteSlowmo;
}

void PpController::StartAutoBounce() {
    chromaDesired = chromaAuto;
    vignetteDesired = vignetteAuto;
}

void PpController::StopSlowmo() {
    chromaDesired = chromaDefault;
    vignetteDesired = vignetteDefault;
}

void PpController::UpdateSave() {
    if (SaveManager::Instance == nullptr) {
        return;
    }
    // Performance mode trades the glow and the three-way colour split for a smoother frame rate.
    const bool performance = SaveManager::Instance->state.performance;
    engine().time().targetFrameRate = performance ? 120 : 60;
    if (chroma_ != nullptr) {
        chroma_->fastMode = performance;
        bloom_->enabled = !performance;
    }
}
