// The player's solid contacts, the hits on entities (with splitting and explosions) and the flight
// look of its sprite.

#include "player/PlayerMovement.h"

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SmoothDamp.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "player/IEntity.h"
#include "player/Neighbours.h"
#include "progression/Score.h"
#include "run/EffectsContext.h"
#include "run/Feedback.h"
#include "run/RunState.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace Player {
namespace {

constexpr int kGroundHeal = 30;
// A falling player leaves an entity upwards at 40 % of its falling speed.
constexpr float kFallReversal = -2.5f;
constexpr float kExplosionKick = 200.0f;
constexpr float kEffectsRange = 25.0f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 4.0f;
constexpr float kSplitSpacing = 3.0f;
constexpr float kSplitPush = 800.0f;

bool inObstacleCourse() {
    return Run::RunState::Instance != nullptr && Run::RunState::Instance->obstacle;
}

// Whole points print without a fraction.
platform::Words pointsText(float p) {
    // The size test keeps the cast within the range of long long: 150.0 goes through it and prints
    // as 150, while 2.5 or a value of 1e15 and more takes the decimal path below.
    if (p == std::floor(p) && std::fabs(p) < 1e15f) {
        return platform::Words::number(static_cast<long long>(p));
    }
    // Called without a precision, to_chars writes the shortest text that reads back as the same
    // float and adds no terminating zero, so the string is cut at the returned end pointer.
    std::array<char, 64> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), p).ptr;
    return platform::Words::decimal(std::string(text.data(), end));
}

} // namespace

void PlayerMovement::onCollisionEnter(const platform::Collision& collision) {
    platform::GameObject* other = collision.other;
    if (other == nullptr) {
        return;
    }
    if (other->isOnLayer("Ground")) {
        contacts.grounded = true;
        // RestartGame clears this flag, so a run's first launch has to wait for a landing.
        // ReleaseJump leaves it set, which lets the player launch again in mid-air at the price of
        // health.
        launch.readyToJump = true;
        Audio::AudioManager::PlayIfPresent("Hit", gameObject().position());
        scene().instantiate(templates.dust, gameObject().position());
        Heal(kGroundHeal);
    }
    if (other->isOnLayer("Enemy")) {
        HitEntity(*other, true, false);
        // Re-aim at the next enemy once the hit has been dealt with.
        if (autoBounce.autoBouncing) {
            // The name matters: StopBounce cancels "SuperBounce", so a bounce that ends within
            // these two physics steps does not get its gravity switched off again by a late
            // re-aim.
            invoke("SuperBounce", 2.0f * platform::Time::kFixedDeltaTime, [this] { SuperBounce(); });
        }
    }
}

// SquashPlayer reads grounded to choose between the resting scale and the flight look. The health
// refill does not use it; that relies on the overlap probe in onLateUpdate.
void PlayerMovement::onCollisionExit(const platform::Collision& collision) {
    platform::GameObject* other = collision.other;
    if (other != nullptr && other->isOnLayer("Ground")) {
        contacts.grounded = false;
    }
}

// Works in a fixed order: chance effects, kill count, the entity's own reaction, the rebound, the
// score, the effects near the camera and last the removal. With neither flag set the chance
// effects are skipped, but the hit still counts and scores.
void PlayerMovement::HitEntity(platform::GameObject& entity, bool hitPlayer, bool missileHit) {
    // An entity already hit this frame is gone, even if it is swept only at the frame's end.
    if (entity.destroyed()) {
        return;
    }
    const platform::Vec2 e = entity.position();
    const platform::Camera* camera = platform::Camera::main(engine());
    platform::Random& random = engine().random();
    // The draw is compared with the chance, so 0.25 lets about one hit in four explode. It is made
    // before the kind of hit is looked at, so a missile hit without the missile upgrade uses up a
    // draw too.
    if (!inObstacleCourse() && random.range(0.0f, 1.0f) < contacts.explosionChance) {
        if (hitPlayer) {
            rig.rb->addForce({0.0f, kExplosionKick});
            MakeExplosion(e);
        } else if (missileHit && contacts.missileExplosion) {
            MakeExplosion(e);
        }
    }
    if (hitPlayer || missileHit) {
        if (random.range(0.0f, 1.0f) < contacts.splitChance) {
            SplitEntity(entity);
        }
        if (random.range(0.0f, 1.0f) < contacts.missileChance) {
            SpawnMissile();
        }
    }
    // Counted before the component look-up: an object without an IEntity raises the kill count,
    // yet scores nothing and stays in the scene.
    contacts.kills += 1;
    auto* hit = entity.getComponent<Entities::IEntity>();
    if (hit == nullptr) {
        return;
    }
    hit->Act(*this, hitPlayer);
    // Read after Act, so a velocity the entity has just given the player is the one that gets
    // reversed.
    const platform::Vec2 v = rig.rb->velocity();
    if (hitPlayer && v.y < 0.0f) {
        // Falling at -10 turns into rising at 4, with the sideways speed kept. A player already
        // moving upwards is left alone.
        rig.rb->setVelocity({v.x, v.y / kFallReversal});
    }
    const Score* score = Score::Instance;
    // A score of 50 at combo 3 gives 150, and 300 in the cube zone. Without a Score object the
    // combo counts as 1, and the points still decide below whether the entity is removed.
    float p = static_cast<float>(hit->GetScore() * (score != nullptr ? score->combo : 1));
    if (Neighbours::cubeZone && Neighbours::cubeZone()) {
        p *= 2.0f;
    }
    if (Score::Instance != nullptr) {
        Score::Instance->AddScore(p);
    }
    // Hits more than 25 units from the camera, such as those of a distant missile, score without
    // sound, text or particles.
    if (camera != nullptr && platform::distance(e, camera->position()) < kEffectsRange) {
        if (hitPlayer) {
            Run::EffectsContext::ShakeIfPresent(kShakeSeconds, kShakeStrength);
        }
        if (Audio::AudioManager::Instance != nullptr) {
            Audio::AudioManager::Instance->PlayHitEnemy(e);
        }
        if (platform::GameObject* pop = scene().instantiate(templates.scoreFx, e)) {
            Run::Feedback::PopUpText(*pop, pointsText(p));
        }
        const platform::Color c = hit->GetColor();
        // A colour whose four channels are all practically zero counts as none, and no hit effect
        // is made for it.
        if (c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a >= 1e-10f) {
            if (platform::GameObject* fx = scene().instantiate(templates.hitFx, e)) {
                if (auto* particles = fx->getComponent<platform::ParticleSystem>()) {
                    particles->setStartColor(c);
                }
            }
        }
    }
    // An entity worth zero or fewer points stays active and can be hit again.
    if (p > 0.0f) {
        // Out of the world at once: a frame that runs another physics step must not collide with it.
        entity.setActive(false);
        scene().destroy(entity);
    }
}

void PlayerMovement::SplitEntity(platform::GameObject& en) {
    if (en.compareTag("NoSplit") || inObstacleCourse() || !Neighbours::splitTemplate) {
        return;
    }
    const std::string name = Neighbours::splitTemplate(en.name());
    const platform::Vec2 p = en.position();
    struct Piece {
        platform::Vec2 offset;
        platform::Vec2 push;
    };
    // Right, left, up and down: each copy starts 3 units from the entity's centre and is pushed
    // further out along the same axis.
    const std::array<Piece, 4> pieces{{{{kSplitSpacing, 0.0f}, {kSplitPush, 0.0f}},
                                       {{-kSplitSpacing, 0.0f}, {-kSplitPush, 0.0f}},
                                       {{0.0f, kSplitSpacing}, {0.0f, kSplitPush}},
                                       {{0.0f, -kSplitSpacing}, {0.0f, -kSplitPush}}}};
    for (const Piece& piece : pieces) {
        platform::GameObject* copy = scene().instantiate(name, p + piece.offset);
        if (copy == nullptr) {
            continue;
        }
        // A later hit on the copy hands this name to splitTemplate, so it has to be one the
        // template finder can resolve.
        copy->setName(name);
        if (Neighbours::keepSplitCopy) {
            Neighbours::keepSplitCopy(copy->handle());
        }
        if (auto* body = copy->getComponent<platform::RigidBody>()) {
            body->addForce(piece.push);
        }
    }
}

void PlayerMovement::MakeExplosion(platform::Vec2 position) {
    platform::GameObject* blast = scene().instantiate(templates.explosion, position);
    if (blast == nullptr) {
        return;
    }
    // The scale goes to the children of the blast's first child; the blast and that holder keep
    // their own.
    if (blast->childCount() > 0) {
        platform::GameObject& holder = blast->child(0);
        for (std::size_t i = 0; i < holder.childCount(); ++i) {
            holder.child(i).setLocalScale({contacts.explosionScale, contacts.explosionScale});
        }
    }
    Audio::AudioManager::PlayIfPresent("Explosion", position);
}

void PlayerMovement::SquashPlayer() {
    platform::GameObject* spriteChild = scene().get(rig.sprite);
    if (spriteChild == nullptr || rig.rb == nullptr) {
        return;
    }
    // On the ground the scale snaps back without easing, and the rotation stays as the flight left
    // it.
    if (contacts.grounded) {
        spriteChild->setLocalScale(look.defaultScale);
        return;
    }
    const platform::Vec2 v = rig.rb->velocity();
    // Flying straight up gives atan2 90 degrees and so rotation 0: the shape's upper side points
    // along the flight.
    spriteChild->setRotation(std::atan2(v.y, v.x) * platform::kRadiansToDegrees - 90.0f);
    const float speed = v.length();
    // The width is divided by k: below speed 7 it is unchanged, at 10 k is 1, and from 16 upwards
    // k stays at 1.6, which narrows the shape to 62.5 % of its width.
    const float k = speed < 7.0f ? 1.0f : std::min(speed, 16.0f) / 10.0f;
    spriteChild->setLocalScale(platform::smoothDamp(
        spriteChild->localScale(), {look.defaultScale.x / k, look.defaultScale.y}, look.velSquashConstant,
        0.2f, platform::kUnlimitedSpeed, engine().time().deltaTime));
}

} // namespace Player
