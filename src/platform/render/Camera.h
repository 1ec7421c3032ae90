#pragma once
// The orthographic camera: sits on a scene object (its position is the view's centre) and maps
// between world units and screen pixels. The orthographic size fixes the view's height; its width
// follows the screen's aspect, so a portrait phone sees less to the sides than a landscape window,
// unless a least width is asked for: then a tall screen is zoomed out until the view is that wide.

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace platform {

class RenderSystem;

class Camera : public Component {
public:
    /// Half the view's height in world units (the zoom).
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    /// The screen the view fills, in pixels (the renderer's output size; a virtual size headless).
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    /// The least half-width of the view as a share of the orthographic size (0, the default: the
    /// height alone fixes the view). Only a screen narrower than that share of its height changes.
    float minimumWidthShare() const { return minimumWidthShare_; }
    void setMinimumWidthShare(float share) { minimumWidthShare_ = share; }
    /// Colour the world is cleared to before anything is drawn.
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color) { backgroundColor_ = color; }

    /// The view's centre in world units.
    Vec2 position() const;
    /// Screen pixels per world unit at the current size.
    float pixelsPerUnit() const;
    /// Half the view's width and height in world units.
    Vec2 halfExtents() const;
    /// A world point in screen pixels (origin at the bottom-left corner, y up).
    Vec2 worldToScreen(Vec2 world) const;
    /// A screen pixel position (origin bottom-left, y up) in world units.
    Vec2 screenToWorld(Vec2 pixels) const;

    /// The camera that draws the world: the first one enabled in the engine's render system.
    static Camera* main(Engine& engine);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float orthographicSize_ = 5.0f;
    float minimumWidthShare_ = 0.0f;
    Vec2 screenSize_{1280.0f, 720.0f};
    Color backgroundColor_{0.1f, 0.12f, 0.18f, 1.0f};
    RenderSystem* system_ = nullptr;
};

} // namespace platform
