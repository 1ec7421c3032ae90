// The bosses' side of the game scene. Sections:
//   [templates] the circle boss, the final boss and the final boss's drops
//   [interface] the speech bubble the bosses talk through
//   [arenas]    the roofed halls of the layout, each with its gates, trigger and spawn point

#include "bosses/BossController.h"
#include "bosses/BossGates.h"
#include "bosses/CircleBoss.h"
#include "bosses/FinalBoss.h"
#include "bosses/HpBar.h"
#include "bosses/SpeechBubble.h"
#include "game/SceneParts.h"
#include "menus/SceneKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <cmath>
#include <set>
#include <string>

namespace Game {
namespace {

namespace anchors = platform::anchors;
using platform::GameObject;
using platform::SpriteId;
using platform::Vec2;

// [templates] ---------------------------------------------------------------------------------------

const platform::Color kBossFaceInk{0.08f, 0.05f, 0.1f, 0.95f};
const platform::Color kAimColor{1.0f, 0.2f, 0.2f, 0.35f};
const platform::Color kHpBarFill{0.95f, 0.3f, 0.35f, 1.0f};

constexpr int kBossSortOrder = 12;
constexpr float kBossRadius = 4.5f;
// Heavy enough that a charge impulse of 600 crosses an arena at about 30 units a second.
constexpr float kBossMass = 20.0f;
// A charge ricochets off the hall a few times and dies down before the phase ends.
constexpr float kBossBounciness = 0.25f;
// Outside a charge the boss settles back on its spawn point instead of swinging about it.
constexpr float kBossDrag = 3.0f;
// The aim line tapers from the boss's full width to a point at the player.
constexpr float kAimEndWidth = 0.3f;

// The boss's plate, centred under the score column (whose foot lies 20 units down): its name over
// its bar, with the padding of the run's displays round them. Below the HUD's own draw order, so the
// record and the score stay on top wherever a window's shape brings them near.
using SceneKit::kSmall;
using SceneKit::lineHeight;
using SceneKit::units;
constexpr float kBossPlateTop = units(21.0f);
constexpr float kBossPlateWidth = 460.0f;
constexpr float kBossBarHeight = units(3.0f);
constexpr float kBossPlateHeight =
    units(2.0f) + lineHeight(kSmall) + units(1.0f) + kBossBarHeight + units(2.0f);
constexpr float kBossBarWidth = kBossPlateWidth - units(6.0f);
constexpr float kBossBarMargin = 3.0f;
constexpr int kHpBarOrder = 36;

/// What tells the two bosses apart on screen.
struct BossLook {
    SpriteId body = SpriteId::Circle;
    SpriteId face = SpriteId::FaceAngry;
    /// Turns of the spike crown's layers, in degrees.
    std::vector<float> crown;
    /// The name on its health bar's plate.
    const char* name = "";
};

// The boss's health bar sits below the score and health displays, centred, in every window shape. It
// lies on the given layer of the interface (or the screen), not on the boss, so it shows and hides
// with the run's play and never grows or shrinks with the boss; the boss takes it along when it goes.
HpBar& addHealthBar(platform::Scene& scene, GameObject* layer, Boss& boss, const platform::Words& name) {
    GameObject& back = SceneKit::plate(scene, "Boss Health", layer, anchors::kTop, {0.0f, -kBossPlateTop},
                                       {kBossPlateWidth, kBossPlateHeight}, SceneKit::kHudPlate,
                                       SceneKit::kHudPlateEdge, kHpBarOrder);
    platform::TextLabel& title =
        SceneKit::textLine(scene, "Boss Name", back, anchors::kTopLeft, {units(3.0f), -units(2.0f)}, name,
                           kSmall, kBossBarWidth, kHpBarOrder + 3);
    title.setBold(true);
    SceneKit::panel(scene, "Boss Bar Frame", &back, anchors::kBottom, {0.0f, units(2.0f) - 1.0f},
                    {kBossBarWidth + 2.0f, kBossBarHeight + 2.0f}, &SceneKit::kBarFrame, kHpBarOrder + 1);
    GameObject& well = SceneKit::panel(scene, "Boss Bar", &back, anchors::kBottom, {0.0f, units(2.0f)},
                                       {kBossBarWidth, kBossBarHeight}, &SceneKit::kBarWell, kHpBarOrder + 2);
    GameObject& fill =
        SceneKit::panel(scene, "Fill", &well, anchors::kLeft, {kBossBarMargin, 0.0f},
                        {kBossBarWidth - 2.0f * kBossBarMargin, kBossBarHeight - 2.0f * kBossBarMargin},
                        &kHpBarFill, kHpBarOrder + 3);
    auto& bar = back.addComponent<HpBar>();
    bar.greenBar = fill.handle();
    boss.barObject = back.handle();
    // Not in the boss's hierarchy, so waking the boss does not wake it.
    scene.awaken(back);
    return bar;
}

// The body with its spike crown, face and aim line, on the "Boss" layer; the boss behaviour is
// attached and tuned by the caller.
template <class Kind> Kind& buildBoss(GameObject& o, const BossLook& look) {
    platform::Scene& scene = o.scene();
    o.setLayer(scene.engine().layers().index("Boss"));
    auto& body = o.addComponent<platform::RigidBody>();
    body.setGravityScale(0.0f);
    body.setMass(kBossMass);
    body.setLinearDrag(kBossDrag);
    body.setFreezeRotation(look.body == SpriteId::Circle);
    auto& collider = o.addComponent<platform::CircleCollider>(kBossRadius);
    collider.setBounciness(kBossBounciness);
    collider.setFriction(0.0f);
    const Vec2 size{kBossRadius * 2.0f, kBossRadius * 2.0f};
    o.addComponent<platform::SpriteRenderer>(look.body).setSize(size);
    o.getComponent<platform::SpriteRenderer>()->setSortOrder(kBossSortOrder);

    GameObject& crown = scene.createObject("Spikes", &o);
    for (float turn : look.crown) {
        GameObject& layer = scene.createObject("Spike Layer", &crown);
        layer.setLocalRotation(turn);
        auto& s = layer.addComponent<platform::SpriteRenderer>(SpriteId::Spike);
        s.setSize(size * 2.0f);
        s.setSortOrder(kBossSortOrder - 1);
    }
    GameObject& face = scene.createObject("Face", &o);
    auto& faceSprite = face.addComponent<platform::SpriteRenderer>(look.face);
    faceSprite.setSize(size * 0.85f);
    faceSprite.setColor(kBossFaceInk);
    faceSprite.setSortOrder(kBossSortOrder + 1);

    // The line's points are in world space, so the boss's growing and spinning leave it alone.
    auto& line = scene.createObject("Aim Line", &o).addComponent<platform::LineRenderer>();
    line.setColor(kAimColor);
    line.setEndWidth(kAimEndWidth);
    line.setSortOrder(kBossSortOrder - 2);
    line.setEnabled(false);

    Kind& boss = o.addComponent<Kind>();
    boss.missile = "EnemyMissile";
    boss.killFx = "BossKillFx";
    boss.scoreFx = "ScorePop";
    boss.spike = crown.handle();
    boss.bossCollider = &collider;
    boss.lr = &line;
    return boss;
}

void registerBossKillFx(platform::Scene& scene) {
    platform::ParticleSettings fx;
    fx.bursts = {{0.0f, 120}};
    fx.maxParticles = 120;
    fx.startColor = {1.0f, 0.55f, 0.45f, 1.0f};
    fx.sprite = SpriteId::GlowDot;
    fx.arcWidth = 360.0f;
    fx.speedMin = 4.0f;
    fx.speedMax = 22.0f;
    fx.drag = 1.5f;
    fx.lifetimeMin = 0.8f;
    fx.lifetimeMax = 2.0f;
    fx.sizeMin = 0.5f;
    fx.sizeMax = 1.4f;
    fx.sortOrder = 35;
    fx.destroyWhenFinished = true;
    fx.playOnAwake = true;
    scene.registerTemplate("BossKillFx",
                           [fx](GameObject& o) { o.addComponent<platform::ParticleSystem>(fx); });
}

void registerBossTemplates(platform::Scene& scene, platform::ObjectHandle layer) {
    registerBossKillFx(scene);
    scene.registerTemplate("CircleBoss", [layer](GameObject& o) {
        const BossLook look{SpriteId::Circle, SpriteId::FaceAngry, {0.0f}, "THE CIRCLE"};
        CircleBoss& boss = buildBoss<CircleBoss>(o, look);
        boss.health = 12.0f;
        boss.bossNr = 0;
        boss.text1 = "So you found my arena, little shape.";
        boss.text2 = "Nobody leaves until I say so!";
        boss.hpBar = &addHealthBar(o.scene(), o.scene().get(layer), boss, look.name);
    });
    scene.registerTemplate("FinalBoss", [layer](GameObject& o) {
        o.setTag("Pentagon");
        const BossLook look{SpriteId::Pentagon, SpriteId::FaceAngry, {0.0f, 36.0f}, "THE PENTAGON"};
        FinalBoss& boss = buildBoss<FinalBoss>(o, look);
        boss.bossNr = 1;
        boss.text1 = "You beat the circle. Cute.";
        boss.text2 = "Only I stand between you and home!";
        // The last of the three keys; the world's pieces give its template and the pentagon's.
        boss.key = "Key 3";
        boss.pentagon = "Pentagon";
        boss.healthBar = &addHealthBar(o.scene(), o.scene().get(layer), boss, look.name);
    });
}

// [interface] ---------------------------------------------------------------------------------------

const platform::Color kBubbleColor{0.96f, 0.95f, 1.0f, 1.0f};
const platform::Color kBubbleEdge{1.0f, 1.0f, 1.0f, 1.0f};
const platform::Color kBubbleInk{0.1f, 0.08f, 0.16f, 1.0f};
constexpr int kBubbleOrder = 45;
// One line of body text with two units above and below it and three at its ends, two units under
// the boss's plate; narrow enough for the narrowest window (reference pixels scale with the
// window's shorter side).
constexpr float kBubbleTop = kBossPlateTop + kBossPlateHeight + units(2.0f);
constexpr Vec2 kBubbleSize{660.0f, units(2.0f) + lineHeight(SceneKit::kBody) + units(2.0f)};
constexpr float kBubblePadding = units(3.0f);

// Centred under the boss's plate, above the boss at the arena's centre: a rounded plate with its
// soft shadow, as the other cards have.
platform::TextLabel& buildSpeechBubble(platform::Scene& scene, GameObject& layer) {
    GameObject& bubble = SceneKit::plate(scene, "Speech Bubble", &layer, anchors::kTop, {0.0f, -kBubbleTop},
                                         kBubbleSize, kBubbleColor, kBubbleEdge, kBubbleOrder);
    SceneKit::plateShadow(scene, "Speech Bubble Shadow", &bubble, kBubbleSize, kBubbleOrder - 1);
    GameObject& line = scene.createObject("Speech", &bubble);
    line.addComponent<platform::UiRect>(
        anchors::kCenter, Vec2{}, Vec2{kBubbleSize.x - 2.0f * kBubblePadding, lineHeight(SceneKit::kBody)});
    auto& text = line.addComponent<platform::TextLabel>("", SceneKit::kBody);
    text.setBold(true);
    text.setColor(kBubbleInk);
    text.setSortOrder(kBubbleOrder + 1);
    bubble.addComponent<SpeechBubble>().text = &text;
    return text;
}

// [arenas] ------------------------------------------------------------------------------------------

const platform::Color kHallColor{0.16f, 0.15f, 0.27f, 1.0f};
const platform::Color kGateColor{0.95f, 0.35f, 0.3f, 1.0f};
constexpr float kWallThickness = 2.0f;
constexpr float kRoofThickness = 3.0f;
// The trigger sits this far inside the left gate, so a player who sets it off is clear of the gate
// that closes behind it.
constexpr float kTriggerInset = 6.0f;
constexpr float kTriggerWidth = 4.0f;
// The boss hovers low enough for a hop from the floor to reach it.
constexpr float kBossHover = 9.0f;
// Room for the boss and for the player to get round it.
constexpr float kMinArenaWidth = 40.0f;
constexpr float kMinArenaHeight = 24.0f;
constexpr int kBossKinds = 2;
const char* const kBossTemplates[kBossKinds] = {"CircleBoss", "FinalBoss"};

GameObject& block(platform::Scene& scene, const std::string& name, Vec2 centre, Vec2 size,
                  platform::Color color) {
    GameObject& o = scene.createObject(name);
    o.setLayer(scene.engine().layers().index("Ground"));
    o.setPosition(centre);
    o.addComponent<platform::BoxCollider>(size);
    auto& s = o.addComponent<platform::SpriteRenderer>(SpriteId::Block);
    s.setSize(size);
    s.setColor(color);
    s.setSortOrder(-4);
    return o;
}

BossGates& buildArena(platform::Scene& scene, const World::LayoutEntry& e, float floor,
                      platform::TextLabel& speech) {
    const float left = e["x"];
    const float width = e["width"];
    const float height = e["height"];
    const float middle = floor + height * 0.5f;
    const int boss = static_cast<int>(e["boss"]);
    const std::string name = kBossTemplates[boss];

    block(scene, name + " Roof", {left + width * 0.5f, floor + height + kRoofThickness * 0.5f},
          {width + kWallThickness, kRoofThickness}, kHallColor);
    GameObject& gate1 = block(scene, name + " Gate 1", {left, middle}, {kWallThickness, height}, kGateColor);
    GameObject& gate2 =
        block(scene, name + " Gate 2", {left + width, middle}, {kWallThickness, height}, kGateColor);
    gate1.setActive(false);
    gate2.setActive(false);
    GameObject& spawn = scene.createObject(name + " Spawn");
    spawn.setPosition({left + width * 0.5f, floor + kBossHover});

    GameObject& trigger = scene.createObject(name + " Trigger");
    trigger.setPosition({left + kTriggerInset, middle});
    trigger.addComponent<platform::BoxCollider>(Vec2{kTriggerWidth, height}).setTrigger(true);
    auto& gates = trigger.addComponent<BossGates>();
    gates.gate1 = gate1.handle();
    gates.gate2 = gate2.handle();
    gates.bosstext = &speech;
    gates.boss = name;
    gates.spawnPos = spawn.handle();
    return gates;
}

} // namespace

bool checkBossArenas(const World::WorldLayout& layout, const std::string& sourceName, std::string& error) {
    std::set<int> seen;
    const auto fail = [&](const World::LayoutEntry& e, const std::string& message) {
        error = sourceName + ":" + std::to_string(e.line) + ": bossArena: " + message;
        return false;
    };
    for (const World::LayoutEntry* e : layout.all("bossArena")) {
        const float boss = (*e)["boss"];
        if (boss != std::floor(boss) || boss < 0.0f || boss >= static_cast<float>(kBossKinds)) {
            return fail(*e, "boss must be 0 (the circle boss) or 1 (the final boss)");
        }
        if (!seen.insert(static_cast<int>(boss)).second) {
            return fail(*e, "a second arena for boss " + std::to_string(static_cast<int>(boss)));
        }
        if ((*e)["width"] < kMinArenaWidth || (*e)["height"] < kMinArenaHeight) {
            return fail(*e, "an arena must be at least " + std::to_string(static_cast<int>(kMinArenaWidth)) +
                                " wide and " + std::to_string(static_cast<int>(kMinArenaHeight)) + " high");
        }
    }
    return true;
}

void buildBosses(platform::Scene& scene, const World::WorldLayout& layout, GameObject& layer) {
    platform::Engine& engine = scene.engine();
    // The enemies float through a boss: a charge is not slowed by them, nor are they swept away.
    engine.physics().setLayersCollide(engine.layers().index("Boss"), engine.layers().index("Enemy"), false);
    registerBossTemplates(scene, layer.handle());
    platform::TextLabel& speech = buildSpeechBubble(scene, layer);
    auto& controller = scene.createObject("BossController").addComponent<BossController>();
    controller.bossGates.assign(kBossKinds, nullptr);
    const float floor = layout.first("ground")["top"];
    for (const World::LayoutEntry* e : layout.all("bossArena")) {
        controller.bossGates[static_cast<std::size_t>((*e)["boss"])] = &buildArena(scene, *e, floor, speech);
    }
}

} // namespace Game
