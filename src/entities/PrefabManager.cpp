/*
 * Answers which template a split copy uses, and lends that answer to the player code through the
 * splitTemplate hook between onStart and onDestroy.
 */
#include "entities/PrefabManager.h"

#include "entities/EnemyKinds.h"
#include "platform/core/Log.h"
#include "player/Neighbours.h"

namespace Entities {

void PrefabManager::onStart() {
    registerInstance(this);
    Player::Neighbours::splitTemplate.fill(this, [this](const std::string& name) { return GetPrefab(name); });
}

void PrefabManager::onDestroy() {
    clearInstance(this);
    Player::Neighbours::splitTemplate.empty(this);
}

const std::string& PrefabManager::GetPrefab(const std::string& name) const {
    platform::log("splittin");
    const EnemyKind* kind = findEnemyKind(name);
    if (kind != nullptr && kind->split == SplitCopies::OwnKind) {
        // Returns the table's own string rather than the argument, so the reference does not
        // depend on the caller's name.
        return kind->name;
    }
    return enemyKind(kNormalEnemy).name;
}

} // namespace Entities
