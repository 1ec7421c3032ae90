#include "presentation/Flash.h"

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/TriangleWave.h"

void Flash::onUpdate() {
    if (sr == nullptr) {
        return;
    }
    const float gameTime = static_cast<float>(engine().time().time);
    sr->setColor(sr->color().withAlpha(triangleWave(gameTime * 0.5f, 0.3f) + 0.15f));
}
