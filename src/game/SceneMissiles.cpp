// The missiles of the game scene: the enemies' homing missile, the player's homing rocket, the blast
// either ends in, and the collision rules of the player's rockets.

#include "bosses/EnemyMissile.h"
#include "game/SceneParts.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Missile.h"

namespace Game {
namespace {

using platform::GameObject;
using platform::SpriteId;
using platform::Vec2;

constexpr int kMissileSortOrder = 25;
// How far around it a player's rocket notices enemies: about half the height of the view.
constexpr float kRocketReach = 8.0f;
const platform::Color kEnemyMissileColor{1.0f, 0.3f, 0.22f, 1.0f};
const platform::Color kEnemyExhaustColor{1.0f, 0.62f, 0.2f, 0.9f};
const platform::Color kPlayerExhaustColor{0.75f, 0.9f, 1.0f, 0.9f};

// A small flash and sparks, purely a look: it hits nothing.
void registerMissileBlast(platform::Scene& scene) {
    platform::ParticleSettings sparks;
    sparks.bursts = {{0.0f, 24}};
    sparks.maxParticles = 24;
    sparks.startColor = {1.0f, 0.6f, 0.25f, 1.0f};
    sparks.sprite = SpriteId::GlowDot;
    sparks.speedMin = 2.0f;
    sparks.speedMax = 8.0f;
    sparks.drag = 3.0f;
    sparks.lifetimeMin = 0.25f;
    sparks.lifetimeMax = 0.5f;
    sparks.sizeMin = 0.25f;
    sparks.sizeMax = 0.6f;
    sparks.sortOrder = 32;
    sparks.destroyWhenFinished = true;
    scene.registerTemplate("MissileBlast",
                           [sparks](GameObject& o) { o.addComponent<platform::ParticleSystem>(sparks); });
}

// A pointed body with a glowing exhaust and a short trail behind it; the sprite's up axis is the nose.
void addMissileLook(GameObject& o, SpriteId body, platform::Color color, platform::Color exhaust) {
    auto& sprite = o.addComponent<platform::SpriteRenderer>(body);
    sprite.setColor(color);
    sprite.setSize({0.7f, 1.25f});
    sprite.setSortOrder(kMissileSortOrder);
    GameObject& glow = o.scene().createObject("Exhaust", &o);
    glow.setLocalPosition({0.0f, -0.6f});
    auto& glowSprite = glow.addComponent<platform::SpriteRenderer>(SpriteId::GlowDot);
    glowSprite.setColor(exhaust);
    glowSprite.setSize({0.9f, 0.9f});
    glowSprite.setSortOrder(kMissileSortOrder - 1);
    platform::ParticleSettings trail;
    trail.ratePerUnit = 5.0f;
    trail.maxParticles = 40;
    trail.startColor = exhaust.withAlpha(0.7f);
    trail.sprite = SpriteId::GlowDot;
    trail.speedMin = 0.0f;
    trail.speedMax = 0.4f;
    trail.lifetimeMin = 0.25f;
    trail.lifetimeMax = 0.4f;
    trail.sizeMin = 0.35f;
    trail.sizeMax = 0.55f;
    trail.looping = true;
    trail.sortOrder = kMissileSortOrder - 2;
    glow.addComponent<platform::ParticleSystem>(trail);
}

// No gravity; a little drag keeps the homing from swinging round the player for ever.
platform::RigidBody& addMissileBody(GameObject& o, float drag) {
    auto& body = o.addComponent<platform::RigidBody>();
    body.setGravityScale(0.0f);
    body.setLinearDrag(drag);
    body.setMass(1.0f);
    body.setFreezeRotation(true);
    o.addComponent<platform::CircleCollider>(0.3f);
    return body;
}

void registerEnemyMissile(platform::Scene& scene) {
    scene.registerTemplate("EnemyMissile", [](GameObject& o) {
        o.setTag("EnemyMissile");
        addMissileBody(o, 0.8f);
        addMissileLook(o, SpriteId::Triangle, kEnemyMissileColor, kEnemyExhaustColor);
        o.addComponent<EnemyMissile>().explosion = "MissileBlast";
    });
}

// The rocket takes the player's colour when it is created.
void registerPlayerMissile(platform::Scene& scene) {
    const int layer = scene.engine().layers().index("PlayerMissile");
    scene.registerTemplate("PlayerMissile", [layer](GameObject& o) {
        o.setLayer(layer);
        addMissileBody(o, 0.3f).setGravityScale(0.5f);
        addMissileLook(o, SpriteId::Triangle, {1.0f, 1.0f, 1.0f, 1.0f}, kPlayerExhaustColor);
        auto& rocket = o.addComponent<Missile>();
        rocket.explosion = "MissileBlast";
        rocket.reach = kRocketReach;
    });
}

} // namespace

void addMissiles(platform::Scene& scene) {
    platform::Engine& engine = scene.engine();
    const int rockets = engine.layers().index("PlayerMissile");
    const int player = engine.layers().index("Player");
    // Rockets leave from the player's position and often together: they pass through the player and
    // one another.
    if (rockets >= 0 && player >= 0) {
        engine.physics().setLayersCollide(rockets, player, false);
        engine.physics().setLayersCollide(rockets, rockets, false);
    }
    registerMissileBlast(scene);
    registerEnemyMissile(scene);
    registerPlayerMissile(scene);
}

} // namespace Game
