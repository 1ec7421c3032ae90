#pragma once
// What the player asks of its neighbours on its floor: the spawner's field of entities (whether hits
// count double there, how far the run has gone, the split copies it keeps), the template a split copy
// is made from, and the boss a rocket strikes. The entities and the bosses act on the player and
// include it; the player reaches them only through these slots, which each fills in as it comes into
// the scene and empties as it goes. A slot left empty answers as its owner's absence would.

#include "platform/core/Handle.h"

#include <functional>
#include <string>
#include <utility>

namespace platform {
class GameObject;
}

namespace Player {

/// One hook and the object that filled it in: only that object empties it, so a newer owner that
/// came in before the old one went keeps its hook.
template <class Signature> class NeighbourSlot {
public:
    void fill(const void* owner, std::function<Signature> call) {
        owner_ = owner;
        call_ = std::move(call);
    }
    void empty(const void* owner) {
        if (owner_ == owner) {
            owner_ = nullptr;
            call_ = nullptr;
        }
    }
    explicit operator bool() const { return static_cast<bool>(call_); }
    template <class... Args> decltype(auto) operator()(Args&&... args) const {
        return call_(std::forward<Args>(args)...);
    }

private:
    const void* owner_ = nullptr;
    std::function<Signature> call_;
};

struct Neighbours {
    /// The spawner: whether the player is in the cube zone, where hits count double.
    static inline NeighbourSlot<bool()> cubeZone;
    /// The spawner: the distance travelled so far, as an int.
    static inline NeighbourSlot<int()> distTravelled;
    /// The spawner: lists a split copy among the entities it clears at a reset.
    static inline NeighbourSlot<void(platform::ObjectHandle copy)> keepSplitCopy;
    /// The template finder: the template split copies of an entity of this name are made from.
    static inline NeighbourSlot<std::string(const std::string& name)> splitTemplate;
    /// The bosses: one hit on the boss an object on the "Boss" layer belongs to.
    static inline NeighbourSlot<void(const platform::GameObject& boss)> strikeBoss;
};

} // namespace Player
