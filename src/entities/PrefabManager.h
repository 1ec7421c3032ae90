#pragma once
// Finds an entity's template by the entity's name, so a split copy is of the same kind (or a normal
// enemy, for the kinds whose row says so).

#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"

#include <string>

namespace Entities {

class PrefabManager : public platform::Behaviour, public platform::UniqueInstance<PrefabManager> {
public:
    /// The template of split copies of an entity named name: the kind of that exact name, or the
    /// normal enemy for any other name and for kinds that split into normal enemies.
    const std::string& GetPrefab(const std::string& name) const;

protected:
    void onStart() override;
    void onDestroy() override;
};

} // namespace Entities
