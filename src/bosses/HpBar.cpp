#include "bosses/HpBar.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <sstream>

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
    const float r = std::max(static_cast<float>(hp) / maxHp, 0.0f);
    std::ostringstream line;
    line << "hp: " << hp << ", max: " << maxHp << ", r: " << r;
    platform::log(line.str());
    if (platform::GameObject* bar = scene().get(greenBar)) {
        bar->setLocalScale({r * defaultScale.x, r * defaultScale.y});
    }
}
