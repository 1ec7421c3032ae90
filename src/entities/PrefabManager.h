#pragma once
// Finds an entity's template by the entity's name, so a split copy is of the same kind.

#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"

#include <string>

namespace Entities {

class PrefabManager : public platform::Behaviour, public platform::UniqueInstance<PrefabManager> {
public:
    // Template names of the kinds that can be looked up (the gravity enemy is not among them).
    std::string normal;
    std::string spike;
    std::string dir;
    std::string golden;
    std::string healer;
    std::string blackHole;
    std::string money;
    std::string super;
    std::string missile;
    std::string superduper;
    std::string detDir;
    std::string succ;

    /// The template whose name equals name exactly; the normal enemy for any other name.
    const std::string& GetPrefab(const std::string& name) const;

protected:
    void onStart() override { registerInstance(this); }
    void onDestroy() override { clearInstance(this); }
};

} // namespace Entities
