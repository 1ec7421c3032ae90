// The entity side of the game scene. Sections:
//   [templates] one template per enemy kind (built from its row of EnemyKinds), and the hit and
//               explosion effects
//   [scene]     spawner, template lookup, world pieces and clean-up trigger

#include "entities/EntityScene.h"

#include "entities/CollectEntities.h"
#include "entities/EnemyKinds.h"
#include "entities/GenerateWorld.h"
#include "entities/KindPaint.h"
#include "entities/PrefabManager.h"
#include "entities/SpawnEnemies.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "player/Explosion.h"
#include "run/EffectsContext.h"

#include <string>
#include <vector>

namespace Entities {
namespace {

using platform::Color;
using platform::GameObject;
using platform::SpriteId;
using platform::Vec2;

// [templates] ---------------------------------------------------------------------------------------

constexpr float kEntitySize = 1.6f;
// Half of kEntitySize, so the circle collider matches the undecorated body; spikes and glows reach
// beyond it and do not widen the hit area.
constexpr float kEntityRadius = 0.8f;
// Entities drift to a halt after a push (split copies fly apart, then stop).
constexpr float kEntityDrag = 2.0f;
// Base of an entity's draw order. Decorations add their depth to it, so with depths from -2 to 2
// an entity uses orders 8 to 12.
constexpr int kEntitySortOrder = 10;
// Radius of the area an explosion hits, before the explosion upgrade scales it.
constexpr float kBlastRadius = 3.0f;

void registerKind(platform::Scene& scene, const EnemyKind& kind) {
    const int enemyLayer = scene.engine().layers().index("Enemy");
    scene.registerTemplate(kind.name, [&kind, enemyLayer](GameObject& o) {
        platform::Scene& s = o.scene();
        const KindLook& look = kind.look;
        o.setLayer(enemyLayer);
        auto& body = o.addComponent<platform::RigidBody>();
        body.setGravityScale(0.0f);
        body.setLinearDrag(kEntityDrag);
        body.setFreezeRotation(true);
        body.setMass(1.0f);
        o.addComponent<platform::CircleCollider>(kEntityRadius);
        auto& sprite = o.addComponent<platform::SpriteRenderer>(look.body);
        sprite.setColor(look.color);
        sprite.setSize({kEntitySize, kEntitySize});
        sprite.setSortOrder(kEntitySortOrder);
        auto& paint = o.addComponent<KindPaint>();
        paint.standard = look.color;
        paint.safe = kind.safeColour.value_or(look.color);
        paint.tinted.push_back(&sprite);
        for (const Decoration& d : look.decorations) {
            GameObject& child = s.createObject("Look", &o);
            child.setLocalPosition(d.offset);
            child.setLocalRotation(d.rotation);
            auto& r = child.addComponent<platform::SpriteRenderer>(d.sprite);
            r.setColor(d.color);
            r.setSize({kEntitySize * d.size, kEntitySize * d.size});
            r.setSortOrder(kEntitySortOrder + d.depth);
            // Decorations in the kind's own colour (spikes, glows) follow the palette; the rest keep theirs.
            if (d.color.r == look.color.r && d.color.g == look.color.g && d.color.b == look.color.b) {
                paint.tinted.push_back(&r);
            }
        }
        paint.Paint();
        kind.behaviour(o);
    });
}

// One puff at time zero. The particle limit equals the count, so the full burst fits and nothing
// more. Removal at the end is the default; a caller turns it off where another system decides when
// the effect is over.
platform::ParticleSettings burst(int count, Color color, SpriteId sprite) {
    platform::ParticleSettings p;
    p.bursts = {{0.0f, count}};
    p.maxParticles = count;
    p.startColor = color;
    p.sprite = sprite;
    p.destroyWhenFinished = true;
    p.playOnAwake = true;
    return p;
}

void registerHitFx(platform::Scene& scene) {
    platform::ParticleSettings hit = burst(18, {1.0f, 1.0f, 1.0f, 1.0f}, SpriteId::GlowDot);
    hit.speedMin = 3.0f;
    hit.speedMax = 9.0f;
    hit.drag = 3.0f;
    hit.lifetimeMin = 0.3f;
    hit.lifetimeMax = 0.6f;
    hit.sizeMin = 0.3f;
    hit.sizeMax = 0.6f;
    hit.sortOrder = 30;
    // The flash of the impact: a bright flare and a thin ring that widens, both white whatever the
    // enemy's colour, gone before the sparks (the sparks' end removes them with the effect).
    platform::ParticleSettings flare = burst(1, {1.0f, 1.0f, 1.0f, 0.95f}, SpriteId::GlowDot);
    flare.speedMin = flare.speedMax = 0.0f;
    flare.sizeMin = flare.sizeMax = 3.0f;
    flare.endSizeFactor = 1.3f;
    flare.lifetimeMin = flare.lifetimeMax = 0.12f;
    flare.sortOrder = 31;
    flare.destroyWhenFinished = false;
    platform::ParticleSettings ring = flare;
    ring.sprite = SpriteId::Ring;
    ring.startColor = {1.0f, 1.0f, 1.0f, 0.8f};
    ring.sizeMin = ring.sizeMax = 1.0f;
    ring.endSizeFactor = 3.2f;
    ring.lifetimeMin = ring.lifetimeMax = 0.25f;
    scene.registerTemplate("HitFx", [hit, flare, ring](GameObject& o) {
        o.addComponent<platform::ParticleSystem>(hit);
        o.scene().createObject("Hit Flare", &o).addComponent<platform::ParticleSystem>(flare);
        o.scene().createObject("Hit Ring", &o).addComponent<platform::ParticleSystem>(ring);
    });
}

// The holder's parts: the blast that hits what it covers, and two bursts that remove themselves;
// the blast ends the explosion once the bursts are gone.
void registerExplosion(platform::Scene& scene) {
    platform::ParticleSettings flash = burst(6, {1.0f, 0.75f, 0.3f, 0.9f}, SpriteId::GlowDot);
    flash.speedMin = 0.2f;
    flash.speedMax = 1.0f;
    flash.sizeMin = 4.0f;
    flash.sizeMax = 6.5f;
    flash.lifetimeMin = 0.25f;
    flash.lifetimeMax = 0.4f;
    flash.endSizeFactor = 1.4f;
    flash.sortOrder = 31;
    // The blast lasts as long as its bursts, so their draws are seeded by where it goes off: no other
    // effect, shown or not, shifts how long it hits.
    flash.ownRandom = true;
    platform::ParticleSettings sparks = burst(40, {1.0f, 0.5f, 0.15f, 1.0f}, SpriteId::GlowDot);
    sparks.speedMin = 4.0f;
    sparks.speedMax = 14.0f;
    sparks.drag = 2.5f;
    sparks.lifetimeMin = 0.4f;
    sparks.lifetimeMax = 0.8f;
    sparks.sizeMin = 0.25f;
    sparks.sizeMax = 0.6f;
    sparks.sortOrder = 32;
    sparks.ownRandom = true;
    scene.registerTemplate("Explosion", [flash, sparks](GameObject& root) {
        platform::Scene& s = root.scene();
        GameObject& holder = s.createObject("Holder", &root);
        GameObject& blast = s.createObject("Blast", &holder);
        blast.addComponent<platform::CircleCollider>(kBlastRadius).setTrigger(true);
        blast.addComponent<Player::Explosion>();
        // As bright as the player's flashing option lets it be (at 0 the sparks alone show the blast);
        // made even when it is hidden, since the blast lasts as long as its bursts.
        platform::ParticleSettings shown = flash;
        shown.startColor =
            flash.startColor.withAlpha(flash.startColor.a * Run::EffectsContext::Current().flashing);
        s.createObject("Flash", &holder).addComponent<platform::ParticleSystem>(shown);
        s.createObject("Sparks", &holder).addComponent<platform::ParticleSystem>(sparks);
    });
}

// Tall silhouettes far behind the play, so the sideways scrolling reads at a glance. They mark
// nothing: faint columns of haze rising from the ground, soft at the sides and thinning upwards, so
// no one takes them for a wall, a zone or something to hit.
void registerWorldPiece(platform::Scene& scene) {
    scene.registerTemplate("WorldPiece", [](GameObject& o) {
        auto& sprite = o.addComponent<platform::SpriteRenderer>(SpriteId::Haze);
        sprite.setSize({12.0f, 44.0f});
        sprite.setColor({0.16f, 0.19f, 0.32f, 0.3f});
        sprite.setSortOrder(-30);
    });
}

// [scene] -------------------------------------------------------------------------------------------

void addSpawner(platform::Scene& scene, const EntitySceneRefs& refs) {
    constexpr float kCollectDepth = -16.0f;
    const Vec2 kCollectSize{240.0f, 8.0f};
    GameObject& object = scene.createObject("SpawnEnemies");
    auto& spawner = object.addComponent<Game::SpawnEnemies>();
    if (refs.player != nullptr) {
        spawner.follow = refs.player->handle();
    }
    // Below the ground, moving with the spawner: split copies flung downwards end here.
    GameObject& collect = scene.createObject("CollectEntities", &object);
    collect.setLocalPosition({0.0f, kCollectDepth});
    collect.addComponent<platform::BoxCollider>(kCollectSize).setTrigger(true);
    collect.addComponent<CollectEntities>();
    scene.awaken(object);
}

void addPrefabManager(platform::Scene& scene) {
    GameObject& object = scene.createObject("PrefabManager");
    object.addComponent<PrefabManager>();
    scene.awaken(object);
}

} // namespace

std::vector<std::string> entityTemplateNames() {
    std::vector<std::string> names;
    for (const EnemyKind& kind : enemyKinds()) {
        names.push_back(kind.name);
    }
    return names;
}

void registerEntityTemplates(platform::Scene& scene) {
    for (const EnemyKind& kind : enemyKinds()) {
        registerKind(scene, kind);
    }
    registerHitFx(scene);
    registerExplosion(scene);
    registerWorldPiece(scene);
}

void addEntityScene(platform::Scene& scene, const EntitySceneRefs& refs) {
    constexpr float kWorldPieceY = 19.0f;
    platform::Engine& engine = scene.engine();
    const int enemy = engine.layers().index("Enemy");
    const int ground = engine.layers().index("Ground");
    // Entities float where they are placed: they pass through one another and the ground.
    if (enemy >= 0) {
        engine.physics().setLayersCollide(enemy, enemy, false);
        if (ground >= 0) {
            engine.physics().setLayersCollide(enemy, ground, false);
        }
    }
    registerEntityTemplates(scene);
    addSpawner(scene, refs);
    addPrefabManager(scene);
    GameObject& world = scene.createObject("GenerateWorld");
    world.setPosition({0.0f, kWorldPieceY});
    world.addComponent<GenerateWorld>().worldPiece = "WorldPiece";
    scene.awaken(world);
}

} // namespace Entities
