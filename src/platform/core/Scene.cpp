/*
 * Owns the game objects in a pool of reusable slots and drives them through their lives. Objects
 * are created asleep, awakened once their components are attached, started at a later start phase,
 * and then called in the update phases. Destruction only marks an object; sweep later runs the
 * final hooks, frees the slot and closes the gaps left in the phase lists. A requested scene
 * change also waits for sweep, so hooks can ask for one while the lists are being walked.
 */
#include "platform/core/Scene.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace platform {

Scene::Scene(Engine& engine) : engine_(&engine) {}

// Teardown runs the usual disable and destroy hooks, so one-of-a-kind instances unregister and
// bodies leave the world; the engine destroys the scene first, while its services still exist.
Scene::~Scene() {
    // Destroying only marks, so the slots do not change under this loop. Roots are enough, as
    // marking spreads to their children.
    for (const Slot& slot : slots_) {
        if (slot.object != nullptr && slot.object->parent_ == nullptr) {
            destroy(*slot.object);
        }
    }
    // A load still waiting would otherwise make sweep build a new scene during teardown.
    pendingScene_.clear();
    sweep();
}

// [SECTION] Objects and handles

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    std::uint32_t index = 0;
    if (!freeSlots_.empty()) {
        // The generation was advanced when the slot was released, so handles to its former object
        // no longer match.
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object.reset(new GameObject(*this, ObjectHandle{index, slot.generation}, std::move(name)));
    ++liveCount_;
    GameObject& object = *slot.object;
    if (parent != nullptr) {
        // The object has no components yet, so no transform hook runs here. Its world pose is
        // kept, so the local pose is recomputed against the parent.
        object.setParent(parent);
    }
    return object;
}

// Objects marked but not yet swept are still returned. After slot 3 moves from generation 1 to 2,
// the handle {3, 1} gives nullptr.
GameObject* Scene::get(ObjectHandle handle) const {
    if (handle.isNull() || handle.index >= slots_.size()) {
        return nullptr;
    }
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation ? slot.object.get() : nullptr;
}

void Scene::awaken(GameObject& object) {
    // All creation hooks of the hierarchy run before any enable hook, so creation code can rely on
    // every sibling component existing but not on it having been enabled.
    std::vector<GameObject*> order{&object};
    // The vector grows while it is walked, hence the index. This lists the hierarchy breadth
    // first, each parent ahead of its children.
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (GameObject* c : order[i]->children_) {
            order.push_back(c);
        }
    }
    std::vector<Component*> created;
    for (GameObject* o : order) {
        if (o->awake_) {
            continue;
        }
        // Set before the hooks run, so a component added by a creation hook is created at once by
        // attach. The count taken below leaves such late ones out of this loop.
        o->awake_ = true;
        const std::size_t count = o->components_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& c = *o->components_[i];
            if (!c.awake_) {
                c.awake_ = true;
                c.refreshActiveAndEnabled();
                c.onCreate();
                created.push_back(&c);
            }
        }
    }
    for (Component* c : created) {
        // A creation hook may have destroyed this object. It is only marked, so the pointer still
        // holds, but its components must not be enabled.
        if (!c->owner_->destroyed_) {
            c->refreshLive();
        }
    }
}

void Scene::awakenAll() {
    // Indexed with the size read afresh, because creation hooks can add slots. Children are
    // reached through their root, and survivors of a scene change are already awake.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        GameObject* o = slots_[i].object.get();
        if (o != nullptr && !o->awake_ && o->parent_ == nullptr) {
            awaken(*o);
        }
    }
}

void Scene::setActive(ObjectHandle handle, bool active) const {
    if (GameObject* object = get(handle)) {
        object->setActive(active);
    }
}

void Scene::destroy(GameObject& object) {
    if (object.destroyed_) {
        return;
    }
    markDestroyed(object);
}

void Scene::markDestroyed(GameObject& object) {
    object.destroyed_ = true;
    for (const auto& component : object.components_) {
        component->refreshActiveAndEnabled();
    }
    // The parent is listed ahead of its children. Sweep then releases the subtree with the parent,
    // and the children's own handles find nothing.
    marked_.push_back(object.handle_);
    for (GameObject* c : object.children_) {
        if (!c->destroyed_) {
            markDestroyed(*c);
        }
    }
}

void Scene::release(GameObject& object) {
    // Children go first so that no object outlives its parent.
    while (!object.children_.empty()) {
        // Each released child removes itself from this list, which is what ends the loop.
        release(*object.children_.back());
    }
    // All live components are disabled before the first destroy hook runs. The flag is cleared
    // ahead of the call.
    for (const auto& component : object.components_) {
        if (component->live_) {
            component->live_ = false;
            component->onDisable();
        }
    }
    for (const auto& component : object.components_) {
        // A component whose creation hook never ran gets no destroy hook either.
        if (component->awake_) {
            component->onDestroy();
        }
        unregisterBehaviour(*component);
    }
    if (object.parent_ != nullptr) {
        // Looked for from the end, where a parent being emptied keeps the child it releases next: a
        // parent of many children is emptied in time linear in their number.
        std::vector<GameObject*>& siblings = object.parent_->children_;
        const auto listed = std::find(siblings.rbegin(), siblings.rend(), &object);
        assert(listed != siblings.rend() && "a child missing from its parent's list");
        // A reverse iterator's base is one past its element: for the last of three children, base
        // is the end and the step back gives index 2.
        siblings.erase(std::prev(listed.base()));
        object.parent_ = nullptr;
    }
    // Copied out because the handle goes away with the object when the slot is reset.
    const std::uint32_t index = object.handle_.index;
    Slot& slot = slots_[index];
    slot.object.reset();
    // Generation 0 stays reserved for null handles, even when the counter wraps.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    freeSlots_.push_back(index);
    --liveCount_;
}

void Scene::sweep() {
    // Destroy hooks may mark more objects; keep going until nothing is left marked.
    while (!marked_.empty()) {
        // Swapped out so that hooks marking more objects fill a fresh list instead of growing the
        // one being walked.
        std::vector<ObjectHandle> batch;
        batch.swap(marked_);
        for (ObjectHandle h : batch) {
            if (GameObject* o = get(h)) {
                release(*o);
            }
        }
    }
    // Only the stretch after the first removal moves up.
    for (std::size_t p = 0; p < kFramePhaseCount; ++p) {
        PhaseList& list = phases_[p];
        if (list.firstGap == kNoGap) {
            continue;
        }
        const auto from = list.behaviours.begin() + static_cast<std::ptrdiff_t>(list.firstGap);
        // With [a, null, b, null, c] and firstGap 1, the list becomes [a, b, c]; b and c get
        // indices 1 and 2 and a is not touched. Stale indices would make unregisterBehaviour clear
        // another behaviour's entry.
        list.behaviours.erase(std::remove(from, list.behaviours.end(), nullptr), list.behaviours.end());
        for (std::size_t i = list.firstGap; i < list.behaviours.size(); ++i) {
            list.behaviours[i]->listIndex_[p] = i;
        }
        list.firstGap = kNoGap;
    }
    if (!pendingScene_.empty()) {
        // Taken out and cleared before loading, since loading sweeps again and would otherwise
        // find the same request. A request made by the scene's builder then waits for the next
        // sweep.
        const std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(name);
    }
}

// Results come in slot order, which differs from creation order once slots are reused. Inactive
// objects are included.
std::vector<GameObject*> Scene::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const Slot& slot : slots_) {
        if (slot.object && !slot.object->destroyed_ && slot.object->tag_ == tag) {
            found.push_back(slot.object.get());
        }
    }
    return found;
}

GameObject* Scene::find(std::string_view name) const {
    for (const Slot& slot : slots_) {
        if (slot.object && !slot.object->destroyed_ && slot.object->name_ == name) {
            return slot.object.get();
        }
    }
    return nullptr;
}

void Scene::forEachObject(const std::function<void(GameObject&)>& fn) const {
    // Indexed because the callback may create objects and so move the slots.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        GameObject* o = slots_[i].object.get();
        if (o != nullptr && !o->destroyed_) {
            fn(*o);
        }
    }
}

// [SECTION] Templates and scene loading

void Scene::registerTemplate(const std::string& name, Builder build) {
    templates_[name] = std::move(build);
}

GameObject* Scene::instantiate(const std::string& name, Vec2 position, float rotationDegrees,
                               GameObject* parent) {
    const auto it = templates_.find(name);
    if (it == templates_.end()) {
        log("No template named " + name);
        return nullptr;
    }
    GameObject& object = createObject(name, parent);
    // The builder runs while the object is asleep, so creation hooks later find all its
    // components. The pose is set after it, replacing any the builder gave the root, and before
    // awaken, so those hooks see the final place. Both values are in world space, even under a
    // parent.
    it->second(object);
    object.setPosition(position);
    object.setRotation(rotationDegrees);
    awaken(object);
    return &object;
}

void Scene::registerScene(const std::string& name, SceneBuilder build) {
    sceneBuilders_[name] = std::move(build);
}

bool Scene::loadScene(const std::string& name) {
    if (!sceneBuilders_.contains(name)) {
        log("No scene named " + name);
        return false;
    }
    // Only recorded here. A later request replaces an earlier one, while an unknown name leaves
    // the earlier one standing.
    pendingScene_ = name;
    return true;
}

bool Scene::loadSceneNow(const std::string& name) {
    const auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) {
        log("No scene named " + name);
        return false;
    }
    // The old objects are gone before the builder runs, and nothing is awakened until it has
    // finished, so creation hooks can look up anything it built.
    destroyAllExceptSurvivors();
    sceneName_ = name;
    it->second(*this);
    awakenAll();
    return true;
}

void Scene::destroyAllExceptSurvivors() {
    for (const Slot& slot : slots_) {
        GameObject* o = slot.object.get();
        // Only a root's flag counts: a child marked to survive still goes with a root that is not.
        if (o != nullptr && o->parent_ == nullptr && !o->survivesSceneLoad_) {
            destroy(*o);
        }
    }
    // Set aside so that the sweep below does not start loading the waiting scene in the middle of
    // this clearing.
    const std::string keepPending = std::move(pendingScene_);
    pendingScene_.clear();
    sweep();
    pendingScene_ = keepPending;
}

// [SECTION] Behaviour bookkeeping and frame phases

namespace {

// Indexed like phases_ and listIndex_, so the order must match the values of FramePhase.
constexpr std::array<unsigned, kFramePhaseCount> kPhaseHooks{hooks::kUpdate, hooks::kLateUpdate,
                                                             hooks::kFixedUpdate};
constexpr unsigned kStayHooks = hooks::kCollisionStay | hooks::kTriggerStay;

} // namespace

void Scene::registerBehaviour(Component& component) {
    Behaviour* behaviour = component.behaviour_;
    if (behaviour == nullptr) {
        return;
    }
    for (std::size_t p = 0; p < kFramePhaseCount; ++p) {
        // hooks_ must be filled in by now, which addComponent does before attaching. A behaviour
        // enters only the lists of phases it overrides.
        if ((behaviour->hooks_ & kPhaseHooks[p]) != 0) {
            behaviour->listIndex_[p] = phases_[p].behaviours.size();
            phases_[p].behaviours.push_back(behaviour);
        }
    }
    component.owner_->behaviours_.push_back(behaviour);
    component.owner_->hooks_ |= behaviour->hooks_;
    if ((behaviour->hooks_ & kStayHooks) != 0) {
        ++stayListeners_;
    }
}

void Scene::unregisterBehaviour(Component& component) {
    Behaviour* behaviour = component.behaviour_;
    if (behaviour == nullptr) {
        return;
    }
    for (std::size_t p = 0; p < kFramePhaseCount; ++p) {
        if ((behaviour->hooks_ & kPhaseHooks[p]) != 0) {
            PhaseList& list = phases_[p];
            const std::size_t at = behaviour->listIndex_[p];
            assert(list.behaviours[at] == behaviour && "phase list index out of step");
            // Blanked, not erased: a running phase keeps its place and the other behaviours'
            // indices stay right until sweep compacts the list.
            list.behaviours[at] = nullptr;
            list.firstGap = std::min(list.firstGap, at);
        }
    }
    if ((behaviour->hooks_ & kStayHooks) != 0) {
        --stayListeners_;
    }
}

void Scene::queueStart(Component& component) {
    Behaviour* behaviour = component.behaviour_;
    if (behaviour != nullptr && !behaviour->started_) {
        // A behaviour can be queued twice before it starts; the started_ check in runStartPhase
        // ignores the second entry.
        pendingStart_.push_back({component.owner_->handle_, behaviour});
    }
}

void Scene::runStartPhase() {
    // Behaviours that become ready during this phase start in the next frame.
    std::vector<PendingStart> batch;
    batch.swap(pendingStart_);
    for (const PendingStart& p : batch) {
        // The handle is tested first, because the behaviour pointer dangles once its owner is
        // released. An entry that is inactive now is dropped and must be queued again to start.
        if (get(p.owner) != nullptr && !p.behaviour->started_ && p.behaviour->isActiveAndEnabled()) {
            // Set before the hook, so that queueStart called from within it adds nothing.
            p.behaviour->started_ = true;
            p.behaviour->onStart();
        }
    }
}

template <class Hook> void Scene::runPhase(FramePhase phase, Hook hook) {
    // Behaviours added during the phase join from the next frame on; the list only grows here (and
    // may move as it grows, so it is indexed afresh each time).
    const std::vector<Behaviour*>& list = phases_[static_cast<std::size_t>(phase)].behaviours;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        // Entries are null where a behaviour was unregistered since the last sweep. One that has
        // not started is passed over, so no update comes before onStart.
        if (b != nullptr && b->started_ && b->isActiveAndEnabled()) {
            hook(*b);
        }
    }
}

void Scene::runUpdatePhase() {
    runPhase(FramePhase::Update, [](Behaviour& b) { b.onUpdate(); });
}

void Scene::runLateUpdatePhase() {
    runPhase(FramePhase::LateUpdate, [](Behaviour& b) { b.onLateUpdate(); });
}

void Scene::runFixedUpdatePhase() {
    runPhase(FramePhase::FixedUpdate, [](Behaviour& b) { b.onFixedUpdate(); });
}

// Behaviours added by these hooks hear from the next contact on; one destroyed by them hears no more.
template <class Hook> void Scene::forEachListening(GameObject& object, Hook hook) {
    const std::size_t count = object.behaviours_.size();
    // The destroyed flag is tested before every call, so a hook that destroys the object silences
    // the behaviours after it.
    for (std::size_t i = 0; i < count && !object.destroyed_; ++i) {
        Behaviour* b = object.behaviours_[i];
        if (b->isActiveAndEnabled()) {
            hook(*b);
        }
    }
}

void Scene::dispatchCollision(GameObject& object, ContactPhase phase, const Collision& collision) {
    forEachListening(object, [&](Behaviour& b) {
        switch (phase) {
        case ContactPhase::Enter:
            b.onCollisionEnter(collision);
            break;
        case ContactPhase::Stay:
            b.onCollisionStay(collision);
            break;
        case ContactPhase::Exit:
            b.onCollisionExit(collision);
            break;
        }
    });
}

void Scene::dispatchTrigger(GameObject& object, ContactPhase phase, Collider& other) {
    forEachListening(object, [&](Behaviour& b) {
        switch (phase) {
        case ContactPhase::Enter:
            b.onTriggerEnter(other);
            break;
        case ContactPhase::Stay:
            b.onTriggerStay(other);
            break;
        case ContactPhase::Exit:
            b.onTriggerExit(other);
            break;
        }
    });
}

} // namespace platform
