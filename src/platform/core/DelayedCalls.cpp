/*
 * Keeps calls in a map sorted by due time, then by a rising sequence number that runs ties in
 * queueing order. Cancelling and asking scan the whole map, since owner and name are not in the
 * key.
 */
#include "platform/core/DelayedCalls.h"

#include "platform/core/Scene.h"

namespace platform {

void DelayedCalls::schedule(ObjectHandle owner, const Behaviour* behaviour, std::string name, double due,
                            std::function<void()> fn) {
    calls_.emplace(Key{due, nextSequence_++}, Call{owner, behaviour, std::move(name), std::move(fn)});
}

void DelayedCalls::cancelAll(ObjectHandle owner, const Behaviour* behaviour) {
    std::erase_if(calls_, [&](const auto& entry) { return entry.second.belongsTo(owner, behaviour); });
}

void DelayedCalls::cancel(ObjectHandle owner, const Behaviour* behaviour, const std::string& name) {
    std::erase_if(calls_, [&](const auto& entry) {
        return entry.second.belongsTo(owner, behaviour) && entry.second.name == name;
    });
}

bool DelayedCalls::pending(ObjectHandle owner, const Behaviour* behaviour, const std::string& name) const {
    for (const auto& [key, call] : calls_) {
        if (call.belongsTo(owner, behaviour) && call.name == name) {
            return true;
        }
    }
    return false;
}

void DelayedCalls::runDue(double now, const Scene& scene) {
    // Calls queued during this drain get numbers from here on: with a limit of 7, a zero-delay
    // call added by a running one gets at least 7 and is stepped over.
    const std::uint64_t drainLimit = nextSequence_;
    auto it = calls_.begin();
    while (it != calls_.end() && it->first.first <= now) {
        if (it->first.second >= drainLimit) {
            ++it;
            continue;
        }
        // Taken out before it runs, since fn may cancel its own entry, which would destroy the
        // function while it executes.
        Call call = std::move(it->second);
        calls_.erase(it);
        // A destroyed owner's calls are dropped; its behaviour pointer may already be gone.
        const GameObject* owner = scene.get(call.owner);
        if (owner != nullptr && !owner->destroyed()) {
            call.fn();
        }
        // The call may have added or cancelled entries: start over from the earliest.
        it = calls_.begin();
    }
}

} // namespace platform
