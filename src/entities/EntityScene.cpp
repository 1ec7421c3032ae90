// The entity side of the game scene. Sections:
//   [looks]     how each kind is drawn: a body sprite, its colour and decorations
//   [templates] one template per kind, and the hit, pop-up and explosion effects
//   [scene]     spawner, template lookup, world pieces, clean-up trigger and the score display

#include "entities/EntityScene.h"

#include "entities/BounceEntity.h"
#include "entities/CashEntity.h"
#include "entities/CollectEntities.h"
#include "entities/DeterminedDirEnemy.h"
#include "entities/DirectionEnemy.h"
#include "entities/GenerateWorld.h"
#include "entities/GoldenEnemy.h"
#include "entities/GravityEnemy.h"
#include "entities/HealEntity.h"
#include "entities/KillEntity.h"
#include "entities/KindPaint.h"
#include "entities/KindPalette.h"
#include "entities/MissileEntity.h"
#include "entities/PrefabManager.h"
#include "entities/SpawnEnemies.h"
#include "entities/SpikeEntity.h"
#include "entities/SuccEntity.h"
#include "entities/SuperDuperSpikeEnemy.h"
#include "entities/SuperSpikeEnemy.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "player/Explosion.h"
#include "progression/Score.h"
#include "progression/ScorePop.h"

#include <functional>
#include <string>
#include <vector>

namespace Entities {
namespace {

using platform::Color;
using platform::GameObject;
using platform::SpriteId;
using platform::Vec2;

// [looks] -------------------------------------------------------------------------------------------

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

/// A decoration drawn with the body: another sprite at a size, turn, offset and depth.
struct Decoration {
    SpriteId sprite = SpriteId::None;
    Color color;
    // A factor of kEntitySize, not a length: 0.9 is drawn 1.44 wide.
    float size = 1.0f;
    float rotation = 0.0f;
    // In the entity's local units, not scaled by kEntitySize.
    Vec2 offset;
    /// Drawn behind the body when negative, in front when positive.
    int depth = 1;
};

// One row of the kind table. The rows are written as plain brace lists, so the order of these
// fields, and of those in Decoration, is part of the format.
struct KindLook {
    std::string name;
    SpriteId body = SpriteId::Circle;
    Color color;
    std::vector<Decoration> decorations;
    // Attaches the kind's behaviour; registerKind calls it last, when body, collider and renderers
    // already exist.
    std::function<void(GameObject&)> addKind;
};

// Differs from the body colours in kindLooks, which keeps faces out of the palette tinting.
const Color kFaceColor{0.08f, 0.08f, 0.12f, 0.9f};

Decoration face(SpriteId sprite) {
    return {sprite, kFaceColor, 0.9f, 0.0f, {}, 1};
}
// Only the alpha changes; red, green and blue stay those of the colour given, so registerKind can
// still recognise a glow in the kind's colour.
Decoration glow(Color c, float size) {
    return {SpriteId::GlowDot, c.withAlpha(0.55f), size, 0.0f, {}, -2};
}
// Several of these at different turns make a denser crown: 0 and 22.5 degrees for the super spike,
// 0, 15 and 30 for the super duper one.
Decoration spikes(Color c, float size, float turn) {
    return {SpriteId::Spike, c, size, turn, {}, -1};
}

// Covers kinds whose component needs no setup; the cash and missile rows write their own function
// because they must fill in fields.
template <class Kind> std::function<void(GameObject&)> kind() {
    return [](GameObject& o) { o.addComponent<Kind>(); };
}

// The single list from which both the kind templates and entityTemplateNames are made. A new kind
// needs a row here, and its name in addSpawner or addPrefabManager if those are to hand it out.
std::vector<KindLook> kindLooks() {
    const Color red{0.95f, 0.33f, 0.33f, 1.0f};
    const Color spikeGrey{0.62f, 0.64f, 0.72f, 1.0f};
    const Color superOrange{1.0f, 0.52f, 0.12f, 1.0f};
    const Color duperMagenta{0.95f, 0.1f, 0.55f, 1.0f};
    const Color cyan{0.2f, 0.85f, 0.95f, 1.0f};
    const Color teal{0.15f, 0.75f, 0.6f, 1.0f};
    const Color gold{1.0f, 0.82f, 0.15f, 1.0f};
    const Color cashGreen{0.3f, 0.95f, 0.35f, 1.0f};
    const Color pink{1.0f, 0.45f, 0.7f, 1.0f};
    const Color hole{0.03f, 0.02f, 0.06f, 1.0f};
    const Color violet{0.55f, 0.35f, 1.0f, 1.0f};
    const Color missileRust{0.8f, 0.4f, 0.2f, 1.0f};
    const Color succGreen{0.35f, 0.5f, 0.15f, 1.0f};
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // The names are the keys that spawning and lookup use, so renaming one means changing the same
    // string in addSpawner and addPrefabManager. The cash kind goes by "GoldenEnemy 1".
    return {
        {"Enemy", SpriteId::Circle, red, {face(SpriteId::FaceAngry)}, kind<BounceEntity>()},
        {"SpikeEnemy",
         SpriteId::Circle,
         spikeGrey.withAlpha(1.0f),
         {spikes(spikeGrey, 1.55f, 0.0f), face(SpriteId::FaceAngry)},
         kind<SpikeEntity>()},
        {"SuperSpikeEnemy",
         SpriteId::Circle,
         superOrange,
         {spikes(superOrange, 1.6f, 0.0f), spikes(superOrange, 1.6f, 22.5f), face(SpriteId::FaceAngry)},
         kind<SuperSpikeEnemy>()},
        {"SuperDuperSpikeEnemy",
         SpriteId::Circle,
         duperMagenta,
         {glow(duperMagenta, 2.8f), spikes(duperMagenta, 1.75f, 0.0f), spikes(duperMagenta, 1.75f, 15.0f),
          spikes(duperMagenta, 1.75f, 30.0f), face(SpriteId::FaceAngry)},
         kind<SuperDuperSpikeEnemy>()},
        {"DirectionEnemy",
         SpriteId::Ring,
         cyan,
         {{SpriteId::Triangle, cyan, 0.45f, 0.0f, {0.0f, 0.0f}, 1},
          {SpriteId::Triangle, cyan, 0.45f, 180.0f, {}, 1}},
         kind<DirectionEnemy>()},
        // An arrow along the entity's own x axis: the way it will launch the player.
        {"DetDirectionEnemy",
         SpriteId::Circle,
         teal,
         {{SpriteId::Triangle, white, 0.7f, -90.0f, {0.15f, 0.0f}, 1}},
         kind<DeterminedDirEnemy>()},
        {"GoldenEnemy",
         SpriteId::Pentagon,
         gold,
         {glow(gold, 2.6f), face(SpriteId::FaceHappy)},
         kind<GoldenEnemy>()},
        {"GoldenEnemy 1",
         SpriteId::Square,
         cashGreen,
         {glow(cashGreen, 2.8f), {SpriteId::Square, white.withAlpha(0.35f), 0.55f, 45.0f, {}, 1}},
         [](GameObject& o) { o.addComponent<CashEntity>().moneyFx = "MoneyPop"; }},
        {"HealerEnemy",
         SpriteId::Heart,
         pink,
         {glow(pink, 2.2f), face(SpriteId::FaceHappy)},
         kind<HealEntity>()},
        {"BlackHole",
         SpriteId::Circle,
         hole,
         {glow(violet, 3.0f), {SpriteId::Ring, violet, 1.25f, 0.0f, {}, -1}},
         kind<KillEntity>()},
        {"MissileEnemy",
         SpriteId::Square,
         missileRust,
         {{SpriteId::Ring, white.withAlpha(0.8f), 0.7f, 0.0f, {}, 1},
          {SpriteId::GlowDot, red, 0.5f, 0.0f, {}, 2}},
         [](GameObject& o) {
             auto& shooter = o.addComponent<MissileEntity>();
             shooter.missile = "EnemyMissile";
             // Finds the circle collider that registerKind added earlier; attaching the kind
             // before the collider would leave nothing to find here.
             shooter.myCollider = o.getComponent<platform::Collider>();
         }},
        {"GravityEnemy",
         SpriteId::Blob,
         violet,
         {{SpriteId::Ring, white.withAlpha(0.6f), 1.35f, 0.0f, {}, 1}, face(SpriteId::FaceEyes)},
         kind<GravityEnemy>()},
        {"SuccEnemy",
         SpriteId::Blob,
         succGreen,
         {{SpriteId::Ring, succGreen, 1.5f, 0.0f, {}, -1}, {SpriteId::Circle, hole, 0.5f, 0.0f, {}, 1}},
         kind<SuccEntity>()},
    };
}

// [templates] ---------------------------------------------------------------------------------------

void registerKind(platform::Scene& scene, const KindLook& look) {
    const int enemyLayer = scene.engine().layers().index("Enemy");
    // The look is captured by copy: the table it comes from is a temporary that is gone once
    // registerEntityTemplates returns, while the template is used later.
    scene.registerTemplate(look.name, [look, enemyLayer](GameObject& o) {
        platform::Scene& s = o.scene();
        o.setLayer(enemyLayer);
        auto& body = o.addComponent<platform::RigidBody>();
        // No gravity, so an entity hangs where it was placed.
        body.setGravityScale(0.0f);
        body.setLinearDrag(kEntityDrag);
        // Collisions must not spin the body: DeterminedDirEnemy launches the player along this
        // rotation, and the arrow has to keep showing it.
        body.setFreezeRotation(true);
        body.setMass(1.0f);
        o.addComponent<platform::CircleCollider>(kEntityRadius);
        // The body's renderer sits on the entity itself, not on a child, because BounceEntity
        // looks there when it swaps the sprite or reads the colour.
        auto& sprite = o.addComponent<platform::SpriteRenderer>(look.body);
        sprite.setColor(look.color);
        sprite.setSize({kEntitySize, kEntitySize});
        sprite.setSortOrder(kEntitySortOrder);
        auto& paint = o.addComponent<KindPaint>();
        paint.standard = look.color;
        // A kind for which the palette returns nothing gets its own colour in both fields.
        paint.safe = KindPalette::safeColour(look.name).value_or(look.color);
        paint.tinted.push_back(&sprite);
        for (const Decoration& d : look.decorations) {
            // A child object per decoration gives each its own offset and turn while it still
            // follows the entity.
            GameObject& child = s.createObject("Look", &o);
            child.setLocalPosition(d.offset);
            child.setLocalRotation(d.rotation);
            auto& r = child.addComponent<platform::SpriteRenderer>(d.sprite);
            r.setColor(d.color);
            r.setSize({kEntitySize * d.size, kEntitySize * d.size});
            r.setSortOrder(kEntitySortOrder + d.depth);
            // Decorations in the kind's own colour (spikes, glows) follow the palette; the rest keep theirs.
            if (d.color.r == look.color.r && d.color.g == look.color.g && d.color.b == look.color.b) {
                // The test leaves out alpha, so a glow at 0.55 counts. Exact comparison works
                // because the values are copied from the same constant. The black hole's violet
                // glow differs from its dark body and stays violet.
                paint.tinted.push_back(&r);
            }
        }
        // Runs after the loop, when the list of renderers to tint is complete.
        paint.Paint();
        look.addKind(o);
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
    // enemy's colour, gone before the sparks (the sparks' end removes them with the effect). They
    // draw from their own random stream, so they shift no draw of seeded play.
    platform::ParticleSettings flare = burst(1, {1.0f, 1.0f, 1.0f, 0.95f}, SpriteId::GlowDot);
    flare.speedMin = flare.speedMax = 0.0f;
    flare.sizeMin = flare.sizeMax = 3.0f;
    flare.endSizeFactor = 1.3f;
    // Shorter than the shortest spark life of 0.3 s, as is the ring's 0.25 s, so neither is cut
    // off by the sparks' end.
    flare.lifetimeMin = flare.lifetimeMax = 0.12f;
    flare.sortOrder = 31;
    flare.destroyWhenFinished = false;
    flare.ownRandom = true;
    // Copied after the flags are set, so the ring also has no speed, its own random stream and no
    // removal of its own. A setting changed on the flare after this line would not reach it.
    platform::ParticleSettings ring = flare;
    ring.sprite = SpriteId::Ring;
    ring.startColor = {1.0f, 1.0f, 1.0f, 0.8f};
    ring.sizeMin = ring.sizeMax = 1.0f;
    // Size 1.0 grows to 3.2, while the flare goes from 3.0 to 3.9.
    ring.endSizeFactor = 3.2f;
    ring.lifetimeMin = ring.lifetimeMax = 0.25f;
    // The sparks go on the root and the other two on children, which is what lets the end of the
    // sparks remove all three. The settings are copied in, as the locals end with this function.
    scene.registerTemplate("HitFx", [hit, flare, ring](GameObject& o) {
        o.addComponent<platform::ParticleSystem>(hit);
        o.scene().createObject("Hit Flare", &o).addComponent<platform::ParticleSystem>(flare);
        o.scene().createObject("Hit Ring", &o).addComponent<platform::ParticleSystem>(ring);
    });
}

// A pop-up root whose first child rises, shrinks and fades with the text.
void registerPopUp(platform::Scene& scene, const std::string& name, Color color, float height) {
    scene.registerTemplate(name, [color, height](GameObject& root) {
        // Must stay the root's first child: CashEntity reaches the pop-up through child 0.
        GameObject& shown = root.scene().createObject("Text", &root);
        auto& label = shown.addComponent<platform::TextLabel>("", height);
        label.setWorldSpace(true);
        label.setBold(true);
        label.setColor(color);
        // Above the hit and explosion effects, which use 30 to 32, so the text is not covered by
        // them.
        label.setSortOrder(40);
        auto& pop = shown.addComponent<ScorePop>();
        pop.score = shown.handle();
        pop.textMesh = &label;
        pop.parent = root.handle();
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
    // These live up to 0.8 s, twice the flash's longest 0.4 s, so the sparks are the last part
    // seen.
    platform::ParticleSettings sparks = burst(40, {1.0f, 0.5f, 0.15f, 1.0f}, SpriteId::GlowDot);
    sparks.speedMin = 4.0f;
    sparks.speedMax = 14.0f;
    sparks.drag = 2.5f;
    sparks.lifetimeMin = 0.4f;
    sparks.lifetimeMax = 0.8f;
    sparks.sizeMin = 0.25f;
    sparks.sizeMax = 0.6f;
    sparks.sortOrder = 32;
    scene.registerTemplate("Explosion", [flash, sparks](GameObject& root) {
        platform::Scene& s = root.scene();
        GameObject& holder = s.createObject("Holder", &root);
        GameObject& blast = s.createObject("Blast", &holder);
        // A trigger reports overlaps; a solid circle would also push bodies apart.
        blast.addComponent<platform::CircleCollider>(kBlastRadius).setTrigger(true);
        blast.addComponent<Player::Explosion>();
        // Made even when the option hides it: its particles draw the game's random numbers, which
        // must not depend on how the blast is shown.
        platform::ParticleSettings shown = flash;
        // Read as each explosion is built, so a changed option shows from the next one on. A scale
        // of 0 gives alpha 0: invisible, yet still emitted.
        shown.startColor = flash.startColor.withAlpha(flash.startColor.a * Player::Explosion::flashScale);
        s.createObject("Flash", &holder).addComponent<platform::ParticleSystem>(shown);
        s.createObject("Sparks", &holder).addComponent<platform::ParticleSystem>(sparks);
    });
}

// Tall silhouettes far behind the play, so the sideways scrolling reads at a glance. Faint and
// see-through, a haze over the sky rather than a wall, so no one takes them for something to hit.
void registerWorldPiece(platform::Scene& scene) {
    scene.registerTemplate("WorldPiece", [](GameObject& o) {
        auto& sprite = o.addComponent<platform::SpriteRenderer>(SpriteId::Block);
        sprite.setSize({12.0f, 44.0f});
        sprite.setColor({0.16f, 0.19f, 0.32f, 0.3f});
        // Well under the entities' lowest order of 8, so a piece is drawn behind them.
        sprite.setSortOrder(-30);
    });
}

// [scene] -------------------------------------------------------------------------------------------

void addSpawner(platform::Scene& scene, const EntitySceneRefs& refs) {
    // Relative to the spawner: an 8-high box centred at -16 covers -20 to -12 beneath it.
    constexpr float kCollectDepth = -16.0f;
    const Vec2 kCollectSize{240.0f, 8.0f};
    GameObject& object = scene.createObject("SpawnEnemies");
    auto& spawner = object.addComponent<Game::SpawnEnemies>();
    spawner.normalEnemy = "Enemy";
    spawner.spikeEnemy = "SpikeEnemy";
    spawner.directionEnemy = "DirectionEnemy";
    spawner.goldenEnemy = "GoldenEnemy";
    spawner.healerEnemy = "HealerEnemy";
    spawner.blackHoleEnemy = "BlackHole";
    spawner.cashEnemy = "GoldenEnemy 1";
    spawner.superSpikeEnemy = "SuperSpikeEnemy";
    spawner.missileEnemy = "MissileEnemy";
    spawner.superDuperSpikeEnemy = "SuperDuperSpikeEnemy";
    spawner.gravityEnemy = "GravityEnemy";
    spawner.detEnemy = "DetDirectionEnemy";
    spawner.succEnemy = "SuccEnemy";
    // Without a player the follow handle keeps its default.
    if (refs.player != nullptr) {
        spawner.follow = refs.player->handle();
    }
    // Below the ground, moving with the spawner: split copies flung downwards end here.
    GameObject& collect = scene.createObject("CollectEntities", &object);
    collect.setLocalPosition({0.0f, kCollectDepth});
    collect.addComponent<platform::BoxCollider>(kCollectSize).setTrigger(true);
    collect.addComponent<CollectEntities>();
    // Last, after the fields and the child are in place, so code run on waking finds them filled.
    // The other objects built for this scene keep the same order.
    scene.awaken(object);
}

void addPrefabManager(platform::Scene& scene) {
    // The field names differ from the spawner's, but the template strings are the same: money here
    // and cashEnemy there both hold "GoldenEnemy 1".
    GameObject& object = scene.createObject("PrefabManager");
    auto& prefabs = object.addComponent<PrefabManager>();
    prefabs.normal = "Enemy";
    prefabs.spike = "SpikeEnemy";
    prefabs.dir = "DirectionEnemy";
    prefabs.golden = "GoldenEnemy";
    prefabs.healer = "HealerEnemy";
    prefabs.blackHole = "BlackHole";
    prefabs.money = "GoldenEnemy 1";
    prefabs.super = "SuperSpikeEnemy";
    prefabs.missile = "MissileEnemy";
    prefabs.superduper = "SuperDuperSpikeEnemy";
    prefabs.detDir = "DetDirectionEnemy";
    prefabs.succ = "SuccEnemy";
    scene.awaken(object);
}

void addScore(platform::Scene& scene, const EntitySceneRefs& refs) {
    GameObject& object = scene.createObject("Score");
    auto& score = object.addComponent<Score>();
    score.textMeshScore = refs.scoreLabel;
    score.textMeshCombo = refs.comboLabel;
    score.textMeshHigh = refs.highScoreLabel;
    // Each label or marker may be null; its handle is then left at the default, while a label's
    // pointer is stored as null.
    if (refs.scoreLabel != nullptr) {
        score.scoreText = refs.scoreLabel->gameObject().handle();
    }
    if (refs.comboLabel != nullptr) {
        score.comboText = refs.comboLabel->gameObject().handle();
    }
    if (refs.highScoreLabel != nullptr) {
        score.highText = refs.highScoreLabel->gameObject().handle();
    }
    if (refs.newScoreMarker != nullptr) {
        score.newScore = refs.newScoreMarker->handle();
    }
    scene.awaken(object);
}

} // namespace

// Rebuilds the table on each call and keeps its order.
std::vector<std::string> entityTemplateNames() {
    std::vector<std::string> names;
    for (const KindLook& look : kindLooks()) {
        names.push_back(look.name);
    }
    return names;
}

void registerEntityTemplates(platform::Scene& scene) {
    for (const KindLook& look : kindLooks()) {
        registerKind(scene, look);
    }
    registerHitFx(scene);
    registerPopUp(scene, "ScorePop", {1.0f, 1.0f, 1.0f, 1.0f}, 1.1f);
    // The name must match the moneyFx given to the cash kind.
    registerPopUp(scene, "MoneyPop", {0.45f, 1.0f, 0.45f, 1.0f}, 1.1f);
    registerExplosion(scene);
    registerWorldPiece(scene);
}

// Collision rules and templates come before the objects, so the spawner does not wake before the
// templates it names are registered.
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
    addScore(scene, refs);
}

} // namespace Entities
