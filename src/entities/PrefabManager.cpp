#include "entities/PrefabManager.h"

#include "entities/EnemyKinds.h"
#include "platform/core/Log.h"

namespace Entities {

const std::string& PrefabManager::GetPrefab(const std::string& name) const {
    platform::log("splittin");
    const EnemyKind* kind = findEnemyKind(name);
    if (kind != nullptr && kind->split == SplitCopies::OwnKind) {
        return kind->name;
    }
    return enemyKind(kNormalEnemy).name;
}

} // namespace Entities
