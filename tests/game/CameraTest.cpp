// The camera: the lobby view holds still, the follow mode chases the player above the floor, and a
// shake request replaces the running shake.

#include "platform/render/Camera.h"
#include "GameFixture.h"
#include "game/GameController.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerMovement.h"
#include "presentation/CameraMovement.h"
#include "presentation/CameraShake.h"
#include "run/EffectsContext.h"

#include <gtest/gtest.h>

namespace {

class CameraTest : public ::testing::Test {
protected:
    platform::GameObject& rig() { return CameraMovement::Instance->gameObject(); }
    platform::Camera& camera() { return *CameraMovement::Instance->cam; }
    testsupport::GameFixture game;
};

TEST_F(CameraTest, LobbyViewHoldsTheStartPositionAndZoomsToSix) {
    game.runFrames(1);
    const platform::Vec2 start = CameraMovement::Instance->startPos;
    Player::PlayerMovement::Instance->gameObject().setPosition({30.0f, 40.0f});
    game.runFrames(240);
    EXPECT_EQ(rig().position(), start);
    EXPECT_NEAR(camera().orthographicSize(), 6.0f, 0.01f);
}

TEST_F(CameraTest, FollowModeChasesThePlayerAndKeepsAboveTheFloor) {
    game.startRun();
    auto& player = *Player::PlayerMovement::Instance;
    player.gameObject().setPosition({50.0f, 30.0f});
    player.rig.rb->setVelocity({0.0f, 0.0f});
    player.rig.rb->setGravityScale(0.0f);
    game.runFrames(240);
    EXPECT_NEAR(rig().position().x, 50.0f, 0.5f);
    EXPECT_NEAR(rig().position().y, 30.0f, 0.5f);
    // Height alone adds at most 4 to the zoom of 4 (30 x 0.125 = 3.75 here).
    EXPECT_NEAR(camera().orthographicSize(), 4.0f + 3.75f, 0.2f);

    player.gameObject().setPosition({50.0f, -10.0f});
    for (int i = 0; i < 120; ++i) {
        game.runFrames(1);
        ASSERT_GE(rig().position().y, 0.0f);
    }
}

TEST_F(CameraTest, AShakeRequestReplacesTheRunningShake) {
    game.runFrames(1);
    CameraShake::ShakeOnce(2.0f, 8.0f);
    game.runFrames(10);
    CameraShake::ShakeOnce(0.1f, 3.0f);
    EXPECT_FLOAT_EQ(testsupport::effects().shakeDuration, 0.1f);
    EXPECT_FLOAT_EQ(testsupport::effects().shakeAmount, 3.0f);
    game.runFrames(13);
    EXPECT_LE(testsupport::effects().shakeDuration, 0.0f);
    // The first frame after a shake puts the camera straight back at its resting offset.
    game.runFrames(1);
    platform::GameObject& cameraObject = camera().gameObject();
    EXPECT_EQ(cameraObject.localPosition(), cameraObject.getComponent<CameraShake>()->originalPos);
}

} // namespace
