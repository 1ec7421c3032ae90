#include "shop/PurchaseBurst.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

void PurchaseBurst::onUpdate() {
    // Real time: the shop may be open while the game is slowed.
    age_ += engine().time().unscaledDeltaTime;
    platform::GameObject& object = gameObject();
    if (age_ >= lifetime) {
        scene().destroy(object);
        return;
    }
    const platform::RenderSystem* system = platform::RenderSystem::of(engine());
    const platform::Camera* camera = system != nullptr ? system->mainCamera() : nullptr;
    auto* rect = object.getComponent<platform::UiRect>();
    if (camera != nullptr && rect != nullptr && system->uiScale() > 0.0f) {
        // The rectangle adds the object's position, here a world point, to its offset: take it off.
        rect->setOffset(camera->worldToScreen(object.position()) * (1.0f / system->uiScale()) -
                        object.localPosition());
    }
    const float t = age_ / lifetime;
    // Ease out: quick at first, settling as it fades.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const float scale = 1.0f + (growth - 1.0f) * eased;
    object.setLocalScale({scale, scale});
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (auto* graphic = object.child(i).getComponent<platform::Graphic>()) {
            graphic->setFadeAlpha(1.0f - t);
        }
    }
    if (auto* graphic = object.getComponent<platform::Graphic>()) {
        graphic->setFadeAlpha(1.0f - t);
    }
}
