#pragma once
// A game behaviour: a component with the per-frame, physics-step and contact hooks.

#include "platform/core/Component.h"

#include <array>
#include <functional>
#include <string>
#include <type_traits>

namespace platform {

class Collider;
struct Collision;

/// The hooks that run again and again, as bits: each frame phase visits only the behaviours whose
/// type overrides its hook, and persisting contacts are only gathered for objects that hear them.
namespace hooks {
inline constexpr unsigned kUpdate = 1u << 0;
inline constexpr unsigned kLateUpdate = 1u << 1;
inline constexpr unsigned kFixedUpdate = 1u << 2;
inline constexpr unsigned kCollisionStay = 1u << 3;
inline constexpr unsigned kTriggerStay = 1u << 4;
inline constexpr unsigned kAll = (1u << 5) - 1u;
} // namespace hooks

/// The frame phases that run a hook of every behaviour listening for it, in a fixed order.
enum class FramePhase { Update, LateUpdate, FixedUpdate };
inline constexpr std::size_t kFramePhaseCount = 3;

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
    /// The repeating hooks this behaviour's type overrides (bits of `hooks`).
    unsigned hooks() const { return hooks_; }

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
    friend class GameObject;
    friend class Scene;
    bool started_ = false;
    /// Set when the behaviour is attached, from its type; every hook until then.
    unsigned hooks_ = hooks::kAll;
    /// Position in each frame phase's list that it is on, so removal is constant time.
    std::array<std::size_t, kFramePhaseCount> listIndex_{};
};

/// Which repeating hooks behaviour type T overrides. It derives from T only to name T's hooks, since
/// a protected member is reachable through a derived class: the type of `&HookProbe::onUpdate` names
/// the class that declared the onUpdate it finds, Behaviour itself when no class below overrides it.
template <class T> struct HookProbe : T {
    static constexpr unsigned hooks() {
        unsigned found = 0;
        if constexpr (!std::is_same_v<decltype(&HookProbe::onUpdate), void (Behaviour::*)()>) {
            found |= hooks::kUpdate;
        }
        if constexpr (!std::is_same_v<decltype(&HookProbe::onLateUpdate), void (Behaviour::*)()>) {
            found |= hooks::kLateUpdate;
        }
        if constexpr (!std::is_same_v<decltype(&HookProbe::onFixedUpdate), void (Behaviour::*)()>) {
            found |= hooks::kFixedUpdate;
        }
        if constexpr (!std::is_same_v<decltype(&HookProbe::onCollisionStay),
                                      void (Behaviour::*)(const Collision&)>) {
            found |= hooks::kCollisionStay;
        }
        if constexpr (!std::is_same_v<decltype(&HookProbe::onTriggerStay), void (Behaviour::*)(Collider&)>) {
            found |= hooks::kTriggerStay;
        }
        return found;
    }
};

} // namespace platform
