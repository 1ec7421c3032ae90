// The world side of the game scene: player, camera rig, ground, lava and the player's effects.

#include "game/GameController.h"
#include "game/SceneParts.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "player/AutoBounce.h"
#include "player/Lava.h"
#include "player/PlayerMovement.h"
#include "player/StartLavaWall.h"
#include "presentation/CameraMovement.h"
#include "presentation/CameraShake.h"
#include "presentation/LavaFlow.h"
#include "presentation/LavaFlows.h"
#include "presentation/PlayerLook.h"
#include "presentation/PlayerTrail.h"
#include "save/SaveManager.h"
#include "world/GroundStrip.h"

namespace Game {
namespace {

using platform::GameObject;
using platform::Vec2;

const platform::Color kSkyColor{0.06f, 0.07f, 0.13f, 1.0f};
const platform::Color kPreviewColor{1.0f, 1.0f, 1.0f, 0.85f};
// The player's shape; its rim, highlight and face sit just around it, its trail just below.
constexpr int kPlayerSortOrder = 20;
// Above every entity and boss, so the path is never hidden, and below the player it starts from.
constexpr int kPreviewSortOrder = 16;
constexpr int kLavaSortOrder = -5;
// Enough ground segments to cover the widest view (zoom 21 on a wide screen) on both sides.
constexpr int kGroundSegments = 6;

GameObject& buildLava(platform::Scene& scene, const char* name, Vec2 centre, Vec2 size) {
    GameObject& lava = scene.createObject(name);
    lava.setPosition(centre);
    lava.addComponent<platform::BoxCollider>(size);
    auto& sprite = lava.addComponent<platform::SpriteRenderer>(platform::SpriteId::Block);
    sprite.setSize(size);
    sprite.setColor(kLavaColor);
    sprite.setSortOrder(kLavaSortOrder);
    lava.addComponent<Lava>();
    return lava;
}

GameObject& lavaBlock(LavaFlows& flows, const char* name, const World::LayoutEntry& e, bool wall) {
    GameObject& lava =
        buildLava(flows.gameObject().scene(), name, {e["x"], e["y"]}, {e["width"], e["height"]});
    dressLava(flows, lava, {e["width"], e["height"]}, wall);
    return lava;
}

// A one-shot burst that removes its object when its last particle is gone.
void registerBurst(platform::Scene& scene, const std::string& name, platform::ParticleSettings settings) {
    settings.destroyWhenFinished = true;
    settings.playOnAwake = true;
    scene.registerTemplate(name,
                           [settings](GameObject& o) { o.addComponent<platform::ParticleSystem>(settings); });
}

} // namespace

void dressLava(LavaFlows& flows, GameObject& lava, Vec2 size, bool wall) {
    // The swirls' tile, and how deep the heat reaches from the lava's face.
    const Vec2 kSwirlTile{5.0f, 5.0f};
    constexpr float kHeatAbove = 1.8f;
    constexpr float kHeatAhead = 5.0f;
    platform::Scene& scene = lava.scene();
    // A new child keeps its world place (the origin) until told its place on the lava.
    GameObject& swirls = scene.createObject("Lava Swirls", &lava);
    swirls.setLocalPosition({0.0f, 0.0f});
    auto& pattern = swirls.addComponent<platform::SpriteRenderer>(platform::SpriteId::LavaTile);
    pattern.setSize(size);
    pattern.setTile(kSwirlTile);
    pattern.setSortOrder(kLavaSortOrder + 1);
    auto& heat = scene.createObject("Lava Heat", &lava)
                     .addComponent<platform::SpriteRenderer>(wall ? platform::SpriteId::HeatSide
                                                                  : platform::SpriteId::HeatUp);
    heat.setSortOrder(kLavaSortOrder - 1);
    heat.setScreenEffects(false);
    auto& flow = lava.addComponent<LavaFlow>();
    flow.pattern = &pattern;
    flow.heat = &heat;
    if (wall) {
        // The wall's melt climbs and its heat runs ahead of it, towards the player it chases.
        flow.flow = {0.0f, 2.2f};
        flow.heatEdge = {size.x * 0.5f, 0.0f};
        flow.heatSize = {kHeatAhead, size.y};
        flow.heatReach = {1.0f, 0.0f};
        flow.swell = 0.35f;
        flow.swellRate = 1.3f;
    } else {
        flow.heatEdge = {0.0f, size.y * 0.5f};
        flow.heatSize = {size.x, kHeatAbove};
    }
    flows.Add(flow);
}

void registerPlayerEffects(platform::Scene& scene) {
    platform::ParticleSettings dust;
    dust.bursts = {{0.0f, 10}};
    dust.startColor = {0.75f, 0.78f, 0.9f, 0.8f};
    dust.arcDirection = 90.0f;
    dust.arcWidth = 160.0f;
    dust.speedMin = 1.0f;
    dust.speedMax = 3.0f;
    dust.lifetimeMin = 0.25f;
    dust.lifetimeMax = 0.5f;
    dust.sprite = platform::SpriteId::Circle;
    dust.sizeMin = 0.15f;
    dust.sizeMax = 0.3f;
    registerBurst(scene, "Dust", dust);

    platform::ParticleSettings jump = dust;
    jump.bursts = {{0.0f, 16}};
    jump.startColor = {1.0f, 1.0f, 1.0f, 0.9f};
    jump.arcWidth = 360.0f;
    jump.speedMax = 5.0f;
    jump.sprite = platform::SpriteId::GlowDot;
    registerBurst(scene, "JumpFx", jump);

    platform::ParticleSettings kill = jump;
    kill.bursts = {{0.0f, 48}};
    kill.startColor = {1.0f, 0.35f, 0.3f, 1.0f};
    kill.speedMin = 2.0f;
    kill.speedMax = 9.0f;
    kill.lifetimeMax = 1.2f;
    kill.maxParticles = 64;
    kill.sizeMax = 0.5f;
    registerBurst(scene, "KillFx", kill);
}

GameObject& buildPlayer(platform::Scene& scene) {
    platform::Engine& engine = scene.engine();
    GameObject& player = scene.createObject("Player");
    player.setTag("Player");
    player.setLayer(engine.layers().index("Player"));
    auto& body = player.addComponent<platform::RigidBody>();
    body.setMass(1.0f);
    body.setFreezeRotation(true);
    body.setGravityScale(1.5f);
    auto& collider = player.addComponent<platform::CircleCollider>(0.5f);
    collider.setFriction(0.2f);

    GameObject& sprite = scene.createObject("Sprite", &player);
    auto& shape = sprite.addComponent<platform::SpriteRenderer>(platform::SpriteId::Circle);
    shape.setSortOrder(kPlayerSortOrder);
    // The lobby shows the player in the saved colour; each run's restart applies the whole look.
    if (SaveManager::Instance != nullptr) {
        shape.setColor(SaveManager::Instance->state.currentColor.toPlatform());
    }
    // The rim behind the shape carries the shape's glow and fringe; the shape itself and its
    // highlight are drawn over it plain.
    auto& outline = scene.createObject("Outline", &sprite).addComponent<platform::SpriteRenderer>();
    outline.setSortOrder(kPlayerSortOrder - 1);
    shape.setScreenEffects(false);
    auto& highlight = scene.createObject("Highlight", &sprite)
                          .addComponent<platform::SpriteRenderer>(platform::SpriteId::GlowDot);
    highlight.setSortOrder(kPlayerSortOrder + 1);
    highlight.setScreenEffects(false);
    GameObject& face = scene.createObject("Face", &sprite);
    auto& faceSprite = face.addComponent<platform::SpriteRenderer>(platform::SpriteId::None);
    faceSprite.setSortOrder(kPlayerSortOrder + 2);
    // Faces are drawn in dark ink so that they show on every colour.
    faceSprite.setColor({0.08f, 0.08f, 0.12f, 0.9f});
    auto& look = sprite.addComponent<PlayerLook>();
    look.shape = &shape;
    look.outline = &outline;
    look.highlight = &highlight;

    // The preview: dots that fade along the path, above every entity and below the interface.
    GameObject& preview = scene.createObject("Trajectory");
    auto& line = preview.addComponent<platform::LineRenderer>();
    line.setStartWidth(0.24f);
    line.setEndWidth(0.09f);
    line.setColor(kPreviewColor);
    line.setEndColor(kPreviewColor.withAlpha(0.1f));
    line.setDotSpacing(0.45f);
    line.setSortOrder(kPreviewSortOrder);
    line.setEnabled(false);

    GameObject& trailObject = scene.createObject("Flight Trail");
    auto& trail = trailObject.addComponent<PlayerTrail>();
    trail.player = player.handle();
    trail.body = &body;
    trail.shape = &shape;
    trail.line = &trailObject.addComponent<platform::LineRenderer>();
    trail.line->setStartWidth(0.8f);
    trail.line->setEndWidth(0.15f);
    trail.line->setSortOrder(kPlayerSortOrder - 3);

    // The auto-bounce's reach: collecting only while a bounce runs.
    constexpr float kAutoBounceReach = 14.0f;
    GameObject& collector = scene.createObject("AutoBounce", &player);
    collector.setLayer(engine.layers().index("PlayerReach"));
    collector.setTag("NoCollect");
    collector.addComponent<platform::CircleCollider>(kAutoBounceReach).setTrigger(true);
    collector.addComponent<AutoBounce>();
    // A bright streak behind the player shows the bounce; it lives and ends with the collector.
    platform::ParticleSettings streak;
    streak.ratePerUnit = 6.0f;
    streak.looping = true;
    streak.maxParticles = 96;
    streak.startColor = {0.85f, 0.95f, 1.0f, 0.9f};
    streak.sprite = platform::SpriteId::GlowDot;
    streak.speedMin = 0.0f;
    streak.speedMax = 0.3f;
    streak.lifetimeMin = 0.22f;
    streak.lifetimeMax = 0.32f;
    streak.sizeMin = 0.9f;
    streak.sizeMax = 1.1f;
    streak.endSizeFactor = 0.35f;
    streak.sortOrder = 18;
    scene.createObject("Trail", &collector).addComponent<platform::ParticleSystem>(streak);
    collector.setActive(false);

    auto& movement = player.addComponent<Player::PlayerMovement>();
    movement.rig.whatIsGround = engine.layers().mask({"Ground"});
    movement.rig.sprite = sprite.handle();
    movement.rig.extraSprite = &faceSprite;
    movement.rig.lr = &line;
    movement.templates.dust = "Dust";
    movement.templates.jumpFx = "JumpFx";
    movement.templates.killFx = "KillFx";
    movement.templates.hitFx = "HitFx";
    movement.templates.scoreFx = "ScorePop";
    movement.templates.explosion = "Explosion";
    movement.templates.missile = "PlayerMissile";
    return player;
}

GameObject& buildCamera(platform::Scene& scene, const World::WorldLayout& layout, GameObject& player) {
    const World::LayoutEntry& view = layout.first("camera");
    GameObject& rig = scene.createObject("CameraRig");
    GameObject& cameraObject = scene.createObject("Main Camera", &rig);
    auto& camera = cameraObject.addComponent<platform::Camera>();
    camera.setOrthographicSize(view["zoom"]);
    camera.setBackgroundColor(kSkyColor);
    cameraObject.addComponent<CameraShake>();
    auto& movement = rig.addComponent<CameraMovement>();
    movement.player = player.handle();
    movement.cam = &camera;
    // The shake records its resting offset when created, with the rig still at the origin; the rig
    // then moves to the lobby view, which it records as its start before its first frame.
    scene.awaken(rig);
    rig.setPosition({view["x"], view["y"]});
    return rig;
}

LavaFlows& buildWorld(platform::Scene& scene, const World::WorldLayout& layout, GameController& game,
                      GameObject& cameraRig) {
    const World::LayoutEntry& groundEntry = layout.first("ground");
    GameObject& groundObject = scene.createObject("Ground Strip");
    auto& ground = groundObject.addComponent<World::GroundStrip>();
    ground.top = groundEntry["top"];
    ground.from = groundEntry["from"];
    ground.segmentWidth = groundEntry["segment"];
    ground.thickness = groundEntry["thickness"];
    ground.follow = cameraRig.handle();
    ground.build(kGroundSegments);

    LavaFlows& flows = scene.createObject("Lava Flows").addComponent<LavaFlows>();
    for (const World::LayoutEntry* lava : layout.all("lava")) {
        lavaBlock(flows, "Lava", *lava, false);
    }
    const auto walls = layout.all("lavaWall");
    const auto triggers = layout.all("lavaWallTrigger");
    if (!walls.empty() && !triggers.empty()) {
        GameObject& wall = lavaBlock(flows, "Lava Wall", *walls.front(), true);
        const World::LayoutEntry& t = *triggers.front();
        GameObject& trigger = scene.createObject("Lava Wall Trigger");
        trigger.setPosition({t["x"], t["y"]});
        trigger.addComponent<platform::BoxCollider>(Vec2{t["width"], t["height"]}).setTrigger(true);
        trigger.addComponent<StartLavaWall>().lavaWall = wall.handle();
        game.lavaWalls.push_back(trigger.handle());
    }
    return flows;
}

} // namespace Game
