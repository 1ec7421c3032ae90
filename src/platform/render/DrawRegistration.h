#pragma once
// Keeps a drawable in the render system's list while its component is enabled.

#include "platform/render/DrawItem.h"

namespace platform {

class Engine;
class RenderSystem;

/// Which draw list an item belongs to.
enum class DrawLayer : std::uint8_t { World, Interface };

class DrawRegistration {
public:
    DrawRegistration() = default;
    ~DrawRegistration() { detach(); }
    DrawRegistration(const DrawRegistration&) = delete;
    DrawRegistration& operator=(const DrawRegistration&) = delete;

    /// Adds the item to the engine's render system (nothing happens without one).
    void attach(Engine& engine, DrawLayer layer, DrawKind kind, const void* item);
    /// Removes it again; safe to call when not attached.
    void detach();
    /// The render system the item is registered with, or nullptr.
    RenderSystem* system() const { return system_; }

private:
    RenderSystem* system_ = nullptr;
    const void* item_ = nullptr;
};

} // namespace platform
