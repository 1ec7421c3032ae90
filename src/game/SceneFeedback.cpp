// What the game shows in answer to play, beside the HUD: the death moment (a flash over the screen,
// a shock ring, a flare and shards where the player died) and the small arrow at the screen's edge
// that points at a boss arena or a portal just out of view. Their particles draw from streams of
// their own, so none of this shifts a draw of seeded play.

#include "game/SceneParts.h"
#include "menus/SceneKit.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "presentation/DeathMoment.h"
#include "presentation/EdgeArrow.h"

namespace Game {
namespace {

using platform::GameObject;
using platform::ParticleSettings;
using platform::SpriteId;

// Above the HUD and the overlay, under the run summary.
constexpr int kFlashOrder = 45;
// Above every world sprite, so the bursts and the edge arrow read over enemies.
constexpr int kFeedbackOrder = 35;

ParticleSettings single(SpriteId sprite, platform::Color color, float size, float grow, float seconds) {
    ParticleSettings p;
    p.bursts = {{0.0f, 1}};
    p.maxParticles = 1;
    p.sprite = sprite;
    p.startColor = color;
    p.sizeMin = p.sizeMax = size;
    p.endSizeFactor = grow;
    p.lifetimeMin = p.lifetimeMax = seconds;
    p.speedMin = p.speedMax = 0.0f;
    p.sortOrder = kFeedbackOrder;
    p.destroyWhenFinished = true;
    return p;
}

void registerEffect(platform::Scene& scene, const std::string& name, const ParticleSettings& settings) {
    scene.registerTemplate(name,
                           [settings](GameObject& o) { o.addComponent<platform::ParticleSystem>(settings); });
}

void buildDeathMoment(platform::Scene& scene) {
    registerEffect(scene, "DeathRing", single(SpriteId::Ring, {1.0f, 1.0f, 1.0f, 0.9f}, 1.5f, 7.0f, 0.45f));
    registerEffect(scene, "DeathFlare",
                   single(SpriteId::GlowDot, {1.0f, 0.95f, 0.85f, 1.0f}, 7.0f, 1.6f, 0.25f));
    ParticleSettings shards;
    shards.bursts = {{0.0f, 28}};
    shards.maxParticles = 28;
    shards.sprite = SpriteId::Triangle;
    shards.sizeMin = 0.25f;
    shards.sizeMax = 0.55f;
    shards.speedMin = 5.0f;
    shards.speedMax = 15.0f;
    shards.drag = 2.5f;
    shards.gravity = {0.0f, -9.0f};
    shards.lifetimeMin = 0.5f;
    shards.lifetimeMax = 1.0f;
    shards.endSizeFactor = 0.4f;
    shards.endAlphaFactor = 0.0f;
    shards.sortOrder = kFeedbackOrder;
    shards.destroyWhenFinished = true;
    registerEffect(scene, "DeathShards", shards);

    GameObject& veil = scene.createObject("Death Flash");
    veil.addComponent<platform::UiRect>().setFillsParent(true);
    auto& flash = veil.addComponent<platform::Image>();
    flash.setColor({1.0f, 0.96f, 0.92f, 1.0f});
    flash.setSortOrder(kFlashOrder);
    auto& moment = veil.addComponent<DeathMoment>();
    moment.flash = &flash;
    moment.ring = "DeathRing";
    moment.flare = "DeathFlare";
    moment.shards = "DeathShards";
}

} // namespace

void buildFeedback(platform::Scene& scene) {
    buildDeathMoment(scene);
    GameObject& arrow = scene.createObject("Edge Arrow");
    auto& sprite = arrow.addComponent<platform::SpriteRenderer>(SpriteId::Triangle);
    sprite.setSortOrder(kFeedbackOrder + 1);
    sprite.setEnabled(false);
    arrow.addComponent<EdgeArrow>().sprite = &sprite;
}

} // namespace Game
