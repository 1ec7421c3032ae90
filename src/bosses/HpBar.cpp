/*
 * Scales the green bar by the share of health left and fades out the whole bar at zero. SetStartHP
 * must give a maximum before UpdateHp has any effect, and onStart must have stored the full-size
 * scale that UpdateHp multiplies.
 */
#include "bosses/HpBar.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr float kBarFadeSeconds = 0.4f;

} // namespace

void HpBar::onStart() {
    if (const platform::GameObject* bar = scene().get(greenBar)) {
        defaultScale = bar->localScale();
    }
}

void HpBar::SetStartHP(int hp) {
    maxHp = static_cast<float>(hp);
}

void HpBar::UpdateHp(int hp) {
    if (maxHp == 0.0f) {
        return;
    }
    // With a maximum of 50, 25 gives 0.5 and -5 is held at 0; nothing caps the top, so 60 gives
    // 1.2.
    const float r = std::max(static_cast<float>(hp) / maxHp, 0.0f);
    std::ostringstream line;
    line << "hp: " << hp << ", max: " << maxHp << ", r: " << r;
    platform::log(line.str());
    if (platform::GameObject* bar = scene().get(greenBar)) {
        // Multiplying the stored scale, not the current one, keeps successive hits from
        // compounding.
        bar->setLocalScale({r * defaultScale.x, r * defaultScale.y});
    }
    // An empty bar has nothing more to say: it fades away with its boss.
    if (r <= 0.0f) {
        fadeOut(gameObject());
    }
}

void HpBar::fadeOut(platform::GameObject& part) {
    for (platform::Graphic* g : part.getComponents<platform::Graphic>()) {
        g->crossFadeAlpha(0.0f, kBarFadeSeconds);
    }
    for (std::size_t i = 0; i < part.childCount(); ++i) {
        fadeOut(part.child(i));
    }
}
