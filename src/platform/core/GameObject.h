#pragma once
// A node of the scene: name, tag, collision layer, active flag, transform, parent and children,
// and the components attached to it. Objects live in the scene's pool; hold them by ObjectHandle.

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    /// This object's weak handle.
    ObjectHandle handle() const { return handle_; }
    /// The scene that owns the object.
    Scene& scene() const { return *scene_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    /// True when the tag equals the given text.
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    /// Collision layer index (0..31); see Layers for names.
    int layer() const { return layer_; }
    void setLayer(int layer);
    /// Whether the object is on the collision layer of that name.
    bool isOnLayer(std::string_view layerName) const;

    /// The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object; enable/disable hooks run down the hierarchy.
    void setActive(bool active);
    /// Marked for destruction at the end of this frame.
    bool destroyed() const { return destroyed_; }
    /// Kept when the scene is reloaded.
    void setSurvivesSceneLoad(bool keep) { survivesSceneLoad_ = keep; }

    /// Parent object, or nullptr at the root.
    GameObject* parent() const { return parent_; }
    /// Re-parents the object; its world position and rotation are kept.
    void setParent(GameObject* parent);
    std::size_t childCount() const { return children_.size(); }
    /// The child at an index (0-based, in the order children were attached).
    GameObject& child(std::size_t index) const;
    /// The first direct child with the given name, or nullptr.
    GameObject* findChild(std::string_view name) const;

    /// Position, rotation (degrees, counter-clockwise about the view axis) and scale relative to the parent.
    Vec2 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec2 position);
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 scale);

    /// World-space position and rotation.
    Vec2 position() const;
    void setPosition(Vec2 position);
    float rotation() const;
    void setRotation(float degrees);
    /// Scale including every ancestor's.
    Vec2 lossyScale() const;
    /// Maps a point from this object's local space to world space.
    Vec2 transformPoint(Vec2 local) const;

    /// Position to draw at: between the last two physics steps for interpolated bodies.
    Vec2 renderPosition(float alpha) const;
    /// Rotation to draw at, interpolated the same way.
    float renderRotation(float alpha) const;
    /// Set by the physics body each step: the pose it had before the step.
    void setPreviousPose(Vec2 position, float degrees);
    /// Writes the world pose from a simulated body without telling components it was moved by hand.
    void setPoseFromPhysics(Vec2 position, float degrees);
    /// Whether this object's own pose is interpolated for drawing.
    void setInterpolated(bool interpolated) { interpolated_ = interpolated; }

    /// Attaches a new component; if the object is already awake its creation hook runs at once.
    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            static_cast<Behaviour&>(ref).hooks_ = HookProbe<T>::hooks();
        }
        attach(std::move(component));
        return ref;
    }
    /// The first component of type T (or derived from it), or nullptr.
    template <class T> T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    /// Every component of type T on this object.
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }
    /// The first component of type T on this object or any descendant (depth first), or nullptr.
    template <class T> T* getComponentInChildren() const {
        if (T* own = getComponent<T>()) {
            return own;
        }
        for (const GameObject* c : children_) {
            if (T* found = c->getComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    /// Every component attached, in attach order.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Whether a behaviour attached overrides one of these hooks (bits of `hooks`): persisting contacts
    /// are gathered only for objects that hear them.
    bool listensFor(unsigned hookBits) const { return (hooks_ & hookBits) != 0; }

private:
    friend class Scene;
    GameObject(Scene& scene, ObjectHandle handle, std::string name);

    void attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy();
    /// Whether a change of the transform put the object somewhere else or only turned or scaled it.
    enum class Change { Placed, Reshaped };
    void notifyTransformChanged(Change change = Change::Reshaped);

    Scene* scene_;
    ObjectHandle handle_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool awake_ = false;
    bool survivesSceneLoad_ = false;
    bool interpolated_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec2 localPosition_;
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    Vec2 previousPosition_;
    float previousRotation_ = 0.0f;
    std::vector<std::unique_ptr<Component>> components_;
    /// The behaviours among the components, in attach order, so hooks reach them without casts.
    std::vector<Behaviour*> behaviours_;
    /// Every repeating hook one of them overrides.
    unsigned hooks_ = 0;
};

} // namespace platform
