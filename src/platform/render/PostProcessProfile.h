#pragma once
// The screen-wide effects applied to the world after it is drawn and before the interface.

namespace platform {

struct VignetteSettings {
    /// Darkening towards the corners, 0 (none) to 1.
    float intensity = 0.0f;
};

struct ChromaticAberrationSettings {
    /// Colour fringing that grows towards the edges, 0 (none) to 1.
    float intensity = 0.0f;
    /// Two passes instead of three: red apart from cyan rather than red, green and blue apart.
    bool fastMode = false;
};

struct BloomSettings {
    /// Whether bright parts glow.
    bool enabled = false;
    /// Strength of the glow added back over the picture.
    float intensity = 0.35f;
};

struct PostProcessProfile {
    VignetteSettings vignette;
    ChromaticAberrationSettings chromaticAberration;
    BloomSettings bloom;

    /// Whether any effect would change the picture (if not, the world is drawn straight to the screen).
    bool active() const {
        return vignette.intensity > 0.0f || chromaticAberration.intensity > 0.0f || bloom.enabled;
    }
};

} // namespace platform
