#pragma once
// Moves the camera rig and sets the zoom: lobby view, boss framing, or following the player.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"
#include "platform/core/Vec2.h"

namespace platform {
class Camera;
}

class CameraMovement : public platform::Behaviour, public platform::UniqueInstance<CameraMovement> {
public:
    platform::ObjectHandle player;
    float speed = 0.15f;
    platform::Vec2 velSpeed;
    float defaultZoom = 4.0f;
    float zoomSpeed = 0.3f;
    float velZoom = 0.0f;
    float yMin = 0.0f;
    platform::ObjectHandle bossPos;
    platform::Vec2 startPos;
    float bossZoom = 0.0f;
    /// The main camera, whose orthographic size is the zoom.
    platform::Camera* cam = nullptr;
    /// Out of the lobby the view is at least this share of the zoom wide on each side, so that a
    /// portrait screen sees as far ahead as a landscape one of its width instead of a narrow slot.
    /// Only what is seen changes: the rig, and all that reads it, moves as before.
    float playWidthShare = 1.0f;

    /// Starts or retargets the boss framing.
    void SetPosition(platform::ObjectHandle pos, float zoom);
    /// Places the rig at the origin at once and ends any boss framing.
    void ResetGame();
    /// Places the rig at its recorded start position at once.
    void StartPos();

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    /// Eases the camera's least width towards the lobby's (none) or the play's, in real time.
    void FrameWidth(bool lobby);

    float widthShare_ = 0.0f;
    float widthShareVel_ = 0.0f;
};
