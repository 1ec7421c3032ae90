#pragma once
// What a missile does to a boss it strikes, the player's or an enemy's alike.

namespace platform {
class GameObject;
}

/// One hit on the boss an object on the "Boss" layer belongs to: the final boss when it carries the
/// tag "Pentagon", the circle boss otherwise; nothing when that boss is not in the scene.
void damageStruckBoss(const platform::GameObject& boss);
