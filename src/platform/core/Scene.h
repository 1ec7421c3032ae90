#pragma once
// The scene: a pool of objects with generational handles, the hook phases of a frame, deferred
// destruction, named templates and scene (re)loading.

#include "platform/core/GameObject.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class Behaviour;
class Collider;
struct Collision;

/// Which moment of a contact or trigger overlap a hook reports.
enum class ContactPhase { Enter, Stay, Exit };

class Scene {
public:
    /// Builds a pre-configured object (components, children, tuning) into the given fresh object.
    using Builder = std::function<void(GameObject&)>;

    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }

    /// A new object at the root or under parent. Its components' creation hooks wait for awaken().
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    /// Runs creation, then enable hooks, for an object and its children that are not awake yet.
    void awaken(GameObject& object);
    /// Awakens every object that is not awake yet (after a builder made several roots).
    void awakenAll();
    /// The object a handle names, or nullptr once it has been swept (or for a null handle).
    GameObject* get(ObjectHandle handle) const;
    /// Activates or deactivates the object a handle names; nothing when it no longer exists.
    void setActive(ObjectHandle handle, bool active) const;
    /// Marks the object and its children for destruction at the end of the frame.
    void destroy(GameObject& object);
    /// Number of live objects (marked ones included until swept).
    std::size_t objectCount() const { return liveCount_; }

    /// Registers (or replaces) a named template.
    void registerTemplate(const std::string& name, Builder build);
    /// Builds a copy of a template at a world position and rotation, awake; nullptr (and a log line)
    /// for an unknown name.
    GameObject* instantiate(const std::string& name, Vec2 position, float rotationDegrees = 0.0f,
                            GameObject* parent = nullptr);

    /// The first live object with that name, or nullptr.
    GameObject* find(std::string_view name) const;
    /// Every live object carrying that tag.
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    /// Calls fn for every live object not marked for destruction, in creation order.
    void forEachObject(const std::function<void(GameObject&)>& fn) const;

    /// Builds a whole scene's objects.
    using SceneBuilder = std::function<void(Scene&)>;
    /// Registers how a named scene is built.
    void registerScene(const std::string& name, SceneBuilder build);
    /// Loads a scene at the end of this frame: objects not kept across loads are destroyed, then
    /// the scene is built and awakened. Returns false for an unknown name.
    bool loadScene(const std::string& name);
    /// Loads a scene right away (start-up and tests).
    bool loadSceneNow(const std::string& name);
    /// The name of the scene loaded last.
    const std::string& sceneName() const { return sceneName_; }

    /// Frame phases, run by the engine in its fixed order.
    void runStartPhase();
    void runUpdatePhase();
    void runLateUpdatePhase();
    void runFixedUpdatePhase();
    /// Destroys everything marked this frame, then performs a requested scene load.
    void sweep();

    /// Whether any behaviour of the scene hears persisting contacts or trigger overlaps: when none
    /// does, physics gathers none.
    bool hasStayListeners() const { return stayListeners_ > 0; }
    /// Delivers a contact hook to every behaviour of the object (physics calls this after the step).
    void dispatchCollision(GameObject& object, ContactPhase phase, const Collision& collision);
    /// Delivers a trigger hook to every behaviour of the object.
    void dispatchTrigger(GameObject& object, ContactPhase phase, Collider& other);

private:
    friend class GameObject;
    friend class Component;

    struct Slot {
        std::uint32_t generation = 1;
        std::unique_ptr<GameObject> object;
    };

    void registerBehaviour(Component& component);
    void queueStart(Component& component);
    void unregisterBehaviour(Component& component);
    void markDestroyed(GameObject& object);
    void release(GameObject& object);
    void destroyAllExceptSurvivors();
    template <class Hook> void runPhase(FramePhase phase, Hook hook);
    template <class Hook> void forEachListening(GameObject& object, Hook hook);

    Engine* engine_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveCount_ = 0;
    static constexpr std::size_t kNoGap = static_cast<std::size_t>(-1);
    /// Each frame phase's list: the behaviours whose type overrides its hook, in the order attached.
    struct PhaseList {
        std::vector<Behaviour*> behaviours;
        /// The lowest place emptied since the last sweep, if any.
        std::size_t firstGap = kNoGap;
    };
    std::array<PhaseList, kFramePhaseCount> phases_;
    /// Behaviours that override a stay hook, attached and not yet swept.
    std::size_t stayListeners_ = 0;
    struct PendingStart {
        ObjectHandle owner;
        Behaviour* behaviour = nullptr;
    };
    std::vector<PendingStart> pendingStart_;
    std::vector<ObjectHandle> marked_;
    std::map<std::string, Builder, std::less<>> templates_;
    std::map<std::string, SceneBuilder, std::less<>> sceneBuilders_;
    std::string pendingScene_;
    std::string sceneName_;
};

} // namespace platform
