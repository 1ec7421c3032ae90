#pragma once
// What there is to draw: the cameras, the world's renderers and the interface's graphics, the
// post-processing profile and the screen size. The game creates one and provides it as a service
// (engine.services().provide(&renderSystem)); components register with it while enabled. It knows
// nothing of SDL: the window's renderer reads it, and headless runs simply never draw it.

#include "platform/core/Vec2.h"
#include "platform/render/Backdrop.h"
#include "platform/render/DrawItem.h"
#include "platform/render/PostProcessProfile.h"

#include <unordered_map>
#include <vector>

namespace platform {

class Button;
class GameObject;
class Camera;
class Engine;

class RenderSystem {
public:
    /// The render system provided to an engine, or nullptr.
    static RenderSystem* of(Engine& engine);

    /// The screen in pixels (the renderer's output size; 1280x720 until told otherwise).
    Vec2 screenSize() const { return screenSize_; }
    /// Sets the screen size and passes it on to every camera.
    void setScreenSize(Vec2 pixels);

    /// Screen pixels per reference pixel. The interface is laid out for a 1280x720 screen; offsets and
    /// sizes in reference pixels scale with the shorter screen side, so a layout keeps its
    /// proportions in portrait and landscape.
    float uiScale() const;
    /// How much larger than designed the interface's text is drawn (1, or more for large text); each
    /// label still keeps within its rectangle's width (TextLabel::shownPixelSize).
    float textScale() const { return textScale_; }
    void setTextScale(float scale) { textScale_ = scale; }

    /// The shared post-processing profile.
    PostProcessProfile& postProcess() { return postProcess_; }
    const PostProcessProfile& postProcess() const { return postProcess_; }

    /// The sky and the silhouettes behind the world (off until the game sets them).
    Backdrop& backdrop() { return backdrop_; }
    const Backdrop& backdrop() const { return backdrop_; }

    /// The camera that draws the world (the first enabled), or nullptr.
    Camera* mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }
    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);

    /// Adds an item to the world's or the interface's draw list; the pointer must stay valid
    /// until removed.
    void addWorld(DrawKind kind, const void* item);
    void addInterface(DrawKind kind, const void* item);
    /// Removes an item from whichever list holds it.
    void remove(const void* item);
    /// The registered world items and interface items, unsorted.
    const std::vector<DrawItem>& worldItems() const { return world_; }
    const std::vector<DrawItem>& interfaceItems() const { return interface_; }

    void addButton(Button& button);
    void removeButton(Button& button);
    /// Whether an enabled, interactable button covers a screen position (pixels, y up); the game
    /// uses it so a tap on a button does not also act on the world.
    bool pointerOverButton(Vec2 pixels) const;
    /// The button a pointer at a screen position acts on: of those that take it there, the one
    /// whose graphic is drawn last (highest sort order, then the later registered). nullptr if none.
    const Button* topmostButtonAt(Vec2 pixels) const;
    /// While a modal element is set (an advert on screen), only the buttons inside it take the
    /// pointer, and every position counts as over a button so nothing behind acts on a tap.
    void setModal(const GameObject* root) { modal_ = root; }
    const GameObject* modal() const { return modal_; }
    /// The enabled buttons (active or not, interactable or not), in the order they were enabled.
    const std::vector<Button*>& buttons() const { return buttons_; }

    /// Text labels removed since the last call; the renderer frees their textures.
    std::vector<std::uint64_t>& releasedLabels() { return releasedLabels_; }
    /// Records that a label's cached texture is no longer needed. Nothing is recorded until a
    /// renderer caches textures, so headless runs (which never draw) do not pile up ids.
    void releaseLabel(std::uint64_t labelId) {
        if (labelTexturesCached_) {
            releasedLabels_.push_back(labelId);
        }
    }
    /// Called by a renderer that keeps a texture per label and drains releasedLabels() each frame.
    void setLabelTexturesCached(bool cached) { labelTexturesCached_ = cached; }

private:
    /// Where a button's graphic stands in the interface's draw order.
    DrawItem drawOrderOf(const Button& button) const;
    void add(bool interface, DrawKind kind, const void* item);

    Vec2 screenSize_{1280.0f, 720.0f};
    float textScale_ = 1.0f;
    PostProcessProfile postProcess_;
    Backdrop backdrop_;
    std::vector<Camera*> cameras_;
    std::vector<DrawItem> world_;
    std::vector<DrawItem> interface_;
    /// Which list holds each registered item, and where in it.
    struct Place {
        bool interface = false;
        std::size_t index = 0;
    };
    std::unordered_map<const void*, Place> places_;
    bool insideModal(const Button& button) const;

    std::vector<Button*> buttons_;
    const GameObject* modal_ = nullptr;
    std::vector<std::uint64_t> releasedLabels_;
    bool labelTexturesCached_ = false;
    std::uint64_t nextSequence_ = 0;
};

} // namespace platform
