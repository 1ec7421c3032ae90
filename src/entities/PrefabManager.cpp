/*
 * Compares a name with the twelve template fields in turn and falls back to the normal enemy.
 */
#include "entities/PrefabManager.h"

#include "platform/core/Log.h"

#include <array>

namespace Entities {

const std::string& PrefabManager::GetPrefab(const std::string& name) const {
    platform::log("splittin");
    const std::array<const std::string*, 12> known{&normal,  &spike,      &dir,    &golden,
                                                   &healer,  &blackHole,  &money,  &super,
                                                   &missile, &superduper, &detDir, &succ};
    for (const std::string* candidate : known) {
        // An unset field is skipped, so it can never be the match.
        if (!candidate->empty() && *candidate == name) {
            // This refers to the manager's own field, not to the argument.
            return *candidate;
        }
    }
    return normal;
}

} // namespace Entities
