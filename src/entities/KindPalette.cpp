/*
 * Looks up a kind's colour-safe colour in the kinds table, and repaints a scene by having each
 * KindPaint found on its objects apply the current palette itself.
 */
#include "entities/KindPalette.h"

#include "entities/EnemyKinds.h"
#include "entities/KindPaint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Entities {

std::optional<platform::Color> KindPalette::safeColour(std::string_view kind) {
    const EnemyKind* found = findEnemyKind(kind);
    return found != nullptr ? found->safeColour : std::nullopt;
}

void KindPalette::Repaint(platform::Scene& scene) {
    scene.forEachObject([](platform::GameObject& o) {
        if (auto* paint = o.getComponent<KindPaint>()) {
            paint->Paint();
        }
    });
}

} // namespace Entities
