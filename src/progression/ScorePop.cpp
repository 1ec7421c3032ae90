#include "progression/ScorePop.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SmoothDamp.h"
#include "platform/ui/TextLabel.h"

namespace {

// The creator may have enlarged the pop-up; it shrinks back by this factor.
constexpr float kShrink = 1.5f;
constexpr float kLifetime = 2.5f;
// One fade from full to nothing, started once: a fade renewed every frame from wherever it had got
// to would only ever halve the rest, leaving a grey number hanging until the pop-up is removed.
constexpr float kPopFadeSeconds = 1.0f;

} // namespace

void ScorePop::SetText(platform::Words s) {
    if (textMesh != nullptr) {
        textMesh->setText(std::move(s));
    }
}

void ScorePop::ShowOn(platform::GameObject& popUp, const platform::Words& text) {
    if (popUp.childCount() > 0) {
        if (auto* shown = popUp.child(0).getComponent<ScorePop>()) {
            shown->SetText(text);
        }
    }
}

void ScorePop::onStart() {
    desiredPosition = gameObject().position() + platform::Vec2{0.0f, rise};
    if (const platform::GameObject* shown = scene().get(score)) {
        desiredScale = shown->localScale() / kShrink;
    }
    if (textMesh != nullptr) {
        textMesh->crossFadeAlpha(0.0f, kPopFadeSeconds, false);
    }
    invoke("DestroySelf", kLifetime, [this] { DestroySelf(); });
}

void ScorePop::onUpdate() {
    platform::GameObject* shown = scene().get(score);
    if (shown != nullptr) {
        const float delta = engine().time().deltaTime;
        shown->setPosition(platform::smoothDamp(shown->position(), desiredPosition, velPos, moveSpeed,
                                                platform::kUnlimitedSpeed, delta));
        shown->setLocalScale(platform::smoothDamp(shown->localScale(), desiredScale, velScale, scaleSpeed,
                                                  platform::kUnlimitedSpeed, delta));
    }
}

void ScorePop::DestroySelf() {
    if (platform::GameObject* root = scene().get(parent)) {
        scene().destroy(*root);
    }
}
