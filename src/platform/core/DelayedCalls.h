#pragma once
// Calls that run after a delay in game time, owned by a behaviour and named so they can be cancelled.
// One queue for the whole game, drained at one point of the frame.
//
// A call is known by its behaviour and the handle of that behaviour's object. When the object is
// destroyed its calls stay queued and are dropped as they come due: a call that outlives its object
// is never run and never seen, even by a behaviour later made at the same address (its object has
// another handle), and destroying a missile need not search the whole queue.

#include "platform/core/Handle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace platform {

class Behaviour;
class Scene;

class DelayedCalls {
public:
    /// Queues fn to run at game time `due`; calls of the same name queue up side by side.
    void schedule(ObjectHandle owner, const Behaviour* behaviour, std::string name, double due,
                  std::function<void()> fn);
    /// Drops every pending call of a behaviour (on the object with that handle).
    void cancelAll(ObjectHandle owner, const Behaviour* behaviour);
    /// Drops a behaviour's pending calls of one name.
    void cancel(ObjectHandle owner, const Behaviour* behaviour, const std::string& name);
    /// Whether a behaviour has a pending call of that name.
    bool pending(ObjectHandle owner, const Behaviour* behaviour, const std::string& name) const;
    /// Runs, in due order, the calls due at or before now whose owners still exist. Calls queued
    /// while running wait for the next drain, even with a zero delay.
    void runDue(double now, const Scene& scene);
    /// Number of calls waiting (the calls of destroyed objects among them, until they come due).
    std::size_t size() const { return calls_.size(); }
    /// Drops everything.
    void clear() { calls_.clear(); }

private:
    struct Call {
        ObjectHandle owner;
        const Behaviour* behaviour = nullptr;
        std::string name;
        std::function<void()> fn;

        bool belongsTo(ObjectHandle o, const Behaviour* b) const { return owner == o && behaviour == b; }
    };
    using Key = std::pair<double, std::uint64_t>;

    std::map<Key, Call> calls_;
    std::uint64_t nextSequence_ = 0;
};

} // namespace platform
