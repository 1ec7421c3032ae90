#pragma once
// Anything attached to a scene object: behaviours, renderers, bodies, colliders, audio sources.

namespace platform {

class Behaviour;
class GameObject;
class Scene;
class Engine;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object this component is attached to.
    GameObject& gameObject() const { return *owner_; }
    /// The scene the owner lives in.
    Scene& scene() const;
    /// The engine running that scene (time, input, physics, services).
    Engine& engine() const;

    /// Whether the component takes part (its own flag; the object must be active too).
    bool enabled() const { return enabled_; }
    /// Turns the component on or off; enable and disable hooks run when that changes its state.
    void setEnabled(bool enabled);
    /// Enabled, awake, and on an object that is active in the hierarchy and not being destroyed.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

protected:
    Component() = default;

    /// Creation: runs once, when the object is awakened (after the builder added every component).
    virtual void onCreate() {}
    /// Runs each time the component becomes active and enabled.
    virtual void onEnable() {}
    /// Runs each time the component stops being active and enabled (also before destruction).
    virtual void onDisable() {}
    /// Runs once when the object is swept at the end of the frame in which it was destroyed.
    virtual void onDestroy() {}
    /// Runs when game code moved, turned or scaled this object or an ancestor (bodies follow it).
    virtual void onTransformChanged() {}
    /// Runs after onTransformChanged when game code put this object or an ancestor at a new position:
    /// a jump to there, not a path through the world.
    virtual void onPlaced() {}

private:
    friend class Behaviour;
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    /// This component as a behaviour, if it is one: the scene asks that of every component it adds
    /// or removes, where a dynamic_cast was a share of making and destroying an object worth saving.
    Behaviour* behaviour_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    /// Whether onEnable ran without a matching onDisable yet.
    bool live_ = false;
    /// isActiveAndEnabled(), kept up to date whenever one of its parts changes: every phase of every
    /// frame asks it of every behaviour, and the owner's flags would be a cache miss each time.
    bool activeAndEnabled_ = false;

    void refreshActiveAndEnabled();
    void refreshLive();
};

} // namespace platform
