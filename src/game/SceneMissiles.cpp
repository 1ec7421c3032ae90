// The missiles of the game scene: the enemies' homing missile and the blast it ends in.

#include "bosses/EnemyMissile.h"
#include "game/SceneParts.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {
namespace {

using platform::Color;
using platform::GameObject;
using platform::SpriteId;
using platform::Vec2;

constexpr int kMissileSortOrder = 25;
const Color kEnemyMissileColor{1.0f, 0.3f, 0.22f, 1.0f};
const Color kEnemyExhaustColor{1.0f, 0.62f, 0.2f, 0.9f};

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
void addMissileLook(GameObject& o, SpriteId body, Color color, Color exhaust) {
    auto& sprite = o.addComponent<platform::SpriteRenderer>(body);
    sprite.setColor(color);
    sprite.setSize({0.55f, 0.95f});
    sprite.setSortOrder(kMissileSortOrder);
    GameObject& glow = o.scene().createObject("Exhaust", &o);
    glow.setLocalPosition({0.0f, -0.45f});
    auto& glowSprite = glow.addComponent<platform::SpriteRenderer>(SpriteId::GlowDot);
    glowSprite.setColor(exhaust);
    glowSprite.setSize({0.7f, 0.7f});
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
    trail.sizeMin = 0.25f;
    trail.sizeMax = 0.4f;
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

} // namespace

void registerMissileTemplates(platform::Scene& scene) {
    registerMissileBlast(scene);
    registerEnemyMissile(scene);
}

} // namespace Game
