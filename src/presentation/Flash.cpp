#include "presentation/Flash.h"

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/TriangleWave.h"
#include "run/EffectsContext.h"

void Flash::onUpdate() {
    if (sr == nullptr) {
        return;
    }
    const float gameTime = static_cast<float>(engine().time().time);
    // At a swing of 1 this is exactly wave + 0.15; at 0 it holds 0.3.
    const float s = Run::EffectsContext::Current().flashing;
    sr->setColor(sr->color().withAlpha(triangleWave(gameTime * 0.5f, 0.3f) * s + 0.15f + 0.15f * (1.0f - s)));
}
