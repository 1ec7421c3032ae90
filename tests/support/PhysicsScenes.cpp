/*
 * Creates each object, sets it up in full and only then awakens it, so that it wakes with its
 * layer, position and material in place.
 */
#include "PhysicsScenes.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"

namespace testsupport {

platform::GameObject& addGround(platform::Scene& scene, int layer) {
    platform::GameObject& ground = scene.createObject("Ground");
    ground.setLayer(layer);
    // The position is the centre of the slab: with a half height of 1 it lies at y = -1, which
    // puts the top at 0.
    ground.setPosition({0.0f, -kGroundHalfHeight});
    auto& box = ground.addComponent<platform::BoxCollider>(
        platform::Vec2{2.0f * kGroundHalfWidth, 2.0f * kGroundHalfHeight});
    box.setFriction(kFriction);
    scene.awaken(ground);
    return ground;
}

platform::GameObject& addBall(platform::Scene& scene, platform::Vec2 position, int layer) {
    platform::GameObject& ball = scene.createObject("Ball");
    ball.setLayer(layer);
    ball.setPosition(position);
    ball.addComponent<platform::RigidBody>();
    auto& circle = ball.addComponent<platform::CircleCollider>(kBallRadius);
    circle.setFriction(kFriction);
    circle.setBounciness(kBallBounciness);
    scene.awaken(ball);
    return ball;
}

// Centres in a row lie 1.25 apart and a ball is 1 wide, which leaves a gap of 0.25. Each row is
// shifted by 0.1, so balls do not stand exactly above one another. Ball 205 is column 5 of row 2,
// at x = -45 * 1.25 + 0.2 = -56.05 and y = 3.5.
platform::Vec2 pilePosition(std::size_t i) {
    const auto column = static_cast<float>(i % 100);
    const auto row = static_cast<float>(i / 100);
    return {(column - 50.0f) * 2.5f * kBallRadius + 0.1f * row, 1.0f + row * 2.5f * kBallRadius};
}

} // namespace testsupport
