/*
 * Puts a running game into the states the boss tests need by writing to its live objects and then
 * running frames, so that the game's own collision and phase code produces the outcome. The
 * constructor leaves a landed player and no entities; a fight then usually goes through
 * enterArena, skipIntro and dropOnto in that order. Bosses, bars and entities are looked up afresh
 * through scene handles.
 */
#include "ArenaFixture.h"

#include "bosses/BossController.h"
#include "bosses/BossGates.h"
#include "entities/SpawnEnemies.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerMovement.h"

namespace testsupport {

ArenaFixture::ArenaFixture() {
    game.startRun();
    game.landPlayer();
    // The first row of entities stands where the arena is; the fights here are the boss's alone.
    clearEntities();
}

void ArenaFixture::clearEntities() {
    platform::Scene& scene = game.engine->scene();
    for (platform::ObjectHandle h : Game::SpawnEnemies::Instance->entities) {
        // The list is not emptied here, so a later call can meet handles whose object is already
        // gone.
        if (platform::GameObject* e = scene.get(h)) {
            scene.destroy(*e);
        }
    }
    game.runFrames(1);
}

void ArenaFixture::step(int count) {
    // One frame of exactly one physics step at time scale 1.
    game.runFrames(count, platform::Time::kFixedDeltaTime);
}

Boss* ArenaFixture::bossOf(int arena) const {
    const BossGates* gates = BossController::Instance->bossGates.at(static_cast<std::size_t>(arena));
    platform::GameObject* o = game.engine->scene().get(gates->currentBoss);
    return o != nullptr ? o->getComponent<Boss>() : nullptr;
}

Boss& ArenaFixture::enterArena(int arena) {
    const BossGates* gates = BossController::Instance->bossGates.at(static_cast<std::size_t>(arena));
    auto& player = *Player::PlayerMovement::Instance;
    player.gameObject().setPosition(gates->gameObject().position());
    player.rig.rb->setVelocity({0.0f, 0.0f});
    // Stops at the first step that shows a boss; if the arena already has one, only the single
    // step below runs.
    for (int i = 0; i < 5 && bossOf(arena) == nullptr; ++i) {
        step();
    }
    Boss* boss = bossOf(arena);
    if (boss == nullptr) {
        throw std::runtime_error("no boss came");
    }
    step();
    return *boss;
}

void ArenaFixture::skipIntro(Boss& boss) {
    // The cap keeps an endless intro from hanging the test; the phase can then still be kIntro on
    // return.
    for (int i = 0; i < 400 && boss.phase == Boss::kIntro; ++i) {
        step();
    }
}

void ArenaFixture::benchPlayer() {
    Player::PlayerMovement::Instance->gameObject().setActive(false);
}

void ArenaFixture::dropOnto(const Boss& boss) {
    // Entities spawned on the way in (where depends on every random draw before) must not catch
    // the player first.
    clearEntities();
    auto& player = *Player::PlayerMovement::Instance;
    // The cast is unchecked: bossCollider must be a circle. A radius of 2 at scale 1.5 reaches 3,
    // so the player starts 4.5 above the centre.
    const float radius = static_cast<const platform::CircleCollider*>(boss.bossCollider)->radius() *
                         boss.gameObject().localScale().x;
    player.gameObject().setPosition(boss.gameObject().position() + platform::Vec2{0.0f, radius + 1.5f});
    // Falling from the start lets a test read a bounce from the vertical velocity no longer being
    // negative.
    player.rig.rb->setVelocity({0.0f, -8.0f});
}

const HpBar& ArenaFixture::barOf(const Boss& boss) const {
    const platform::GameObject* bar = game.engine->scene().get(boss.barObject);
    if (bar == nullptr || bar->getComponent<HpBar>() == nullptr) {
        throw std::runtime_error("the boss shows no health bar");
    }
    return *bar->getComponent<HpBar>();
}

} // namespace testsupport
