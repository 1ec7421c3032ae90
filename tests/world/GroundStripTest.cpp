// The endless ground under a rolling player: one surface for the physics, however far the player
// rolls and however often the drawn segments leapfrog.

#include "GameFixture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerMovement.h"

#include <gtest/gtest.h>

namespace {

using Player::PlayerMovement;

// Counts the player's contacts with the ground as the physics reports them.
class GroundContacts : public platform::Behaviour {
public:
    int begins = 0;
    int ends = 0;

protected:
    void onCollisionEnter(const platform::Collision& c) override {
        begins += c.other != nullptr && c.other->isOnLayer("Ground") ? 1 : 0;
    }
    void onCollisionExit(const platform::Collision& c) override {
        ends += c.other != nullptr && c.other->isOnLayer("Ground") ? 1 : 0;
    }
};

TEST(GroundStrip, RollingAcrossTheOldSegmentSeamsIsOneContact) {
    testsupport::GameFixture game;
    platform::Engine& engine = *game.engine;
    // Only the ground is under test: nothing in the sky may knock the player off it.
    engine.physics().setLayersCollide(engine.layers().index("Player"), engine.layers().index("Enemy"), false);
    game.startRun();
    PlayerMovement& player = *PlayerMovement::Instance;
    auto& contacts = player.gameObject().addComponent<GroundContacts>();
    game.landPlayer();
    ASSERT_TRUE(player.contacts.grounded);
    ASSERT_EQ(contacts.begins, 1);
    // The segments were 100 units long from x = -1000, so seams lay at 0, 100, 200 and 300.
    const float startX = player.gameObject().position().x;
    ASSERT_LT(startX, 0.5f);
    int frames = 0;
    while (player.gameObject().position().x < 360.0f && frames < 6000) {
        const platform::Vec2 v = player.rig.rb->velocity();
        player.rig.rb->setVelocity({24.0f, v.y});
        game.runFrames(1);
        ++frames;
        ASSERT_TRUE(player.contacts.grounded)
            << "left the ground at x = " << player.gameObject().position().x;
    }
    EXPECT_GE(player.gameObject().position().x, 360.0f);
    // A second begin would heal, play "Hit" and throw dust as a landing does.
    EXPECT_EQ(contacts.begins, 1) << "a seam started a second ground contact";
    EXPECT_EQ(contacts.ends, 0);
}

} // namespace
