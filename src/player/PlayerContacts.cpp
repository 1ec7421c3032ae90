// The player's solid contacts, the hits on entities (with splitting and explosions) and the flight
// look of its sprite.

#include "player/PlayerMovement.h"

#include "audio/AudioManager.h"
#include "entities/IEntity.h"
#include "entities/PrefabManager.h"
#include "entities/SpawnEnemies.h"
#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SmoothDamp.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/CameraShake.h"
#include "progression/Score.h"
#include "progression/ScorePop.h"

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
    return Game::GameController::Instance != nullptr && Game::GameController::Instance->obstacle;
}

// Whole points print without a fraction.
std::string pointsText(float p) {
    if (p == std::floor(p) && std::fabs(p) < 1e15f) {
        return std::to_string(static_cast<long long>(p));
    }
    std::array<char, 64> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), p).ptr;
    return std::string(text.data(), end);
}

} // namespace

void PlayerMovement::onCollisionEnter(const platform::Collision& collision) {
    platform::GameObject* other = collision.other;
    if (other == nullptr) {
        return;
    }
    if (other->isOnLayer("Ground")) {
        grounded = true;
        readyToJump = true;
        Audio::AudioManager::PlayIfPresent("Hit", gameObject().position());
        scene().instantiate(dust, gameObject().position());
        Heal(kGroundHeal);
    }
    if (other->isOnLayer("Enemy")) {
        HitEntity(*other, true, false);
        // Re-aim at the next enemy once the hit has been dealt with.
        if (autoBouncing) {
            invoke("SuperBounce", 2.0f * platform::Time::kFixedDeltaTime, [this] { SuperBounce(); });
        }
    }
}

void PlayerMovement::onCollisionExit(const platform::Collision& collision) {
    platform::GameObject* other = collision.other;
    if (other != nullptr && other->isOnLayer("Ground")) {
        grounded = false;
    }
}

void PlayerMovement::HitEntity(platform::GameObject& entity, bool hitPlayer, bool missileHit) {
    // An entity already hit this frame is gone, even if it is swept only at the frame's end.
    if (entity.destroyed()) {
        return;
    }
    const platform::Vec2 e = entity.position();
    const platform::Camera* camera = platform::Camera::main(engine());
    platform::Random& random = engine().random();
    if (!inObstacleCourse() && random.range(0.0f, 1.0f) < explosionChance) {
        if (hitPlayer) {
            rb->addForce({0.0f, kExplosionKick});
            MakeExplosion(e);
        } else if (missileHit && missileExplosion) {
            MakeExplosion(e);
        }
    }
    if (hitPlayer || missileHit) {
        if (random.range(0.0f, 1.0f) < splitChance) {
            SplitEntity(entity);
        }
        if (random.range(0.0f, 1.0f) < missileChance) {
            SpawnMissile();
        }
    }
    kills += 1;
    auto* hit = entity.getComponent<Entities::IEntity>();
    if (hit == nullptr) {
        return;
    }
    hit->Act(*this, hitPlayer);
    const platform::Vec2 v = rb->velocity();
    if (hitPlayer && v.y < 0.0f) {
        rb->setVelocity({v.x, v.y / kFallReversal});
    }
    const Score* score = Score::Instance;
    float p = static_cast<float>(hit->GetScore() * (score != nullptr ? score->combo : 1));
    if (Game::SpawnEnemies::Instance != nullptr && Game::SpawnEnemies::Instance->CubeZone()) {
        p *= 2.0f;
    }
    if (Score::Instance != nullptr) {
        Score::Instance->AddScore(p);
    }
    if (camera != nullptr && platform::distance(e, camera->position()) < kEffectsRange) {
        if (hitPlayer) {
            CameraShake::ShakeOnce(kShakeSeconds, kShakeStrength);
        }
        if (Audio::AudioManager::Instance != nullptr) {
            Audio::AudioManager::Instance->PlayHitEnemy(e);
        }
        platform::GameObject* pop = scene().instantiate(scoreFx, e);
        if (pop != nullptr && pop->childCount() > 0) {
            if (auto* text = pop->child(0).getComponent<ScorePop>()) {
                text->SetText(pointsText(p));
            }
        }
        const platform::Color c = hit->GetColor();
        if (c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a >= 1e-10f) {
            if (platform::GameObject* fx = scene().instantiate(hitFx, e)) {
                if (auto* particles = fx->getComponent<platform::ParticleSystem>()) {
                    particles->setStartColor(c);
                }
            }
        }
    }
    if (p > 0.0f) {
        // Out of the world at once: a frame that runs another physics step must not collide with it.
        entity.setActive(false);
        scene().destroy(entity);
    }
}

void PlayerMovement::SplitEntity(platform::GameObject& en) {
    if (en.compareTag("NoSplit") || inObstacleCourse() || Entities::PrefabManager::Instance == nullptr) {
        return;
    }
    const std::string name = Entities::PrefabManager::Instance->GetPrefab(en.name());
    const platform::Vec2 p = en.position();
    struct Piece {
        platform::Vec2 offset;
        platform::Vec2 push;
    };
    const std::array<Piece, 4> pieces{{{{kSplitSpacing, 0.0f}, {kSplitPush, 0.0f}},
                                       {{-kSplitSpacing, 0.0f}, {-kSplitPush, 0.0f}},
                                       {{0.0f, kSplitSpacing}, {0.0f, kSplitPush}},
                                       {{0.0f, -kSplitSpacing}, {0.0f, -kSplitPush}}}};
    for (const Piece& piece : pieces) {
        platform::GameObject* copy = scene().instantiate(name, p + piece.offset);
        if (copy == nullptr) {
            continue;
        }
        copy->setName(name);
        if (Game::SpawnEnemies::Instance != nullptr) {
            Game::SpawnEnemies::Instance->entities.push_back(copy->handle());
        }
        if (auto* body = copy->getComponent<platform::RigidBody>()) {
            body->addForce(piece.push);
        }
    }
}

void PlayerMovement::MakeExplosion(platform::Vec2 position) {
    platform::GameObject* blast = scene().instantiate(explosion, position);
    if (blast == nullptr) {
        return;
    }
    if (blast->childCount() > 0) {
        platform::GameObject& holder = blast->child(0);
        for (std::size_t i = 0; i < holder.childCount(); ++i) {
            holder.child(i).setLocalScale({explosionScale, explosionScale});
        }
    }
    Audio::AudioManager::PlayIfPresent("Explosion", position);
}

void PlayerMovement::SquashPlayer() {
    platform::GameObject* spriteChild = scene().get(sprite);
    if (spriteChild == nullptr || rb == nullptr) {
        return;
    }
    if (grounded) {
        spriteChild->setLocalScale(defaultScale);
        return;
    }
    const platform::Vec2 v = rb->velocity();
    spriteChild->setRotation(std::atan2(v.y, v.x) * platform::kRadiansToDegrees - 90.0f);
    const float speed = v.length();
    const float k = speed < 7.0f ? 1.0f : std::min(speed, 16.0f) / 10.0f;
    spriteChild->setLocalScale(
        platform::smoothDamp(spriteChild->localScale(), {defaultScale.x / k, defaultScale.y},
                             velSquashConstant, 0.2f, platform::kUnlimitedSpeed, engine().time().deltaTime));
}

} // namespace Player
