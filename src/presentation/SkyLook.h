#pragma once
// The sky behind the play: a gradient darker at the top and two bands of soft, far hills, whose hue
// tells the player how far the run has gone. Navy at the start, warming to an ember dusk towards the
// lava in the west, turning teal where the cube zone begins and drifting to violet far beyond it. The
// hills are a little darker than the horizon they stand against and have no faces or edges, so they
// never read as something to hit; everything that moves stays brighter and warmer than they are.

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/render/Backdrop.h"

class SkyLook : public platform::Behaviour {
public:
    /// Drives the backdrop the renderer draws (null: nothing to drive).
    explicit SkyLook(platform::Backdrop* backdrop = nullptr) : backdrop(backdrop) {}

    platform::Backdrop* backdrop = nullptr;
    /// World height of the ground line the hills stand on, and the camera's height above it where
    /// they sit as drawn (the lobby's view).
    float horizon = -3.0f;
    float restHeight = 4.0f;
    /// How fast the colours follow the run, per real second.
    float easeRate = 1.5f;

    /// The sky's top and bottom colours for a spawner at this x distance (the hue of the run).
    struct Sky {
        platform::Color top;
        platform::Color bottom;
    };
    static Sky SkyAt(float distance, bool cubeZone);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    /// Fills the layers' colours from the sky's current colours.
    void ApplyLayers();

    Sky current_{};
};
