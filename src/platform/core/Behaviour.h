#pragma once
// A game behaviour: a component with the per-frame, physics-step and contact hooks.

#include "platform/core/Component.h"

#include <functional>
#include <string>

namespace platform {

class Collider;
struct Collision;

class Behaviour : public Component {
public:
    Behaviour() { behaviour_ = this; }

    /// Runs fn after delay seconds of game time, under a name that cancelInvoke can use.
    /// A newer call of the same name is queued beside older ones, never replacing them.
    void invoke(const std::string& name, float delay, std::function<void()> fn);
    /// Cancels every pending delayed call of this behaviour.
    void cancelInvoke();
    /// Cancels this behaviour's pending delayed calls of the given name.
    void cancelInvoke(const std::string& name);
    /// Whether a delayed call of that name is pending.
    bool isInvoking(const std::string& name) const;

    /// Whether the before-first-frame hook has run.
    bool started() const { return started_; }

protected:
    /// Before the first frame this behaviour takes part in.
    virtual void onStart() {}
    /// Every frame.
    virtual void onUpdate() {}
    /// Every frame, after every behaviour's onUpdate and the delayed calls.
    virtual void onLateUpdate() {}
    /// Every fixed physics step, before the world is stepped.
    virtual void onFixedUpdate() {}
    /// A contact with a solid collider began, went on, or ended during the last step.
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    /// Overlap with a trigger collider (either side being the trigger) began, went on, or ended.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

private:
    friend class Scene;
    bool started_ = false;
    /// Position in the scene's update list, so removal is constant time.
    std::size_t listIndex_ = 0;
};

} // namespace platform
