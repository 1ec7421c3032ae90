#include "entities/SpawnEnemies.h"

#include "entities/EnemyKinds.h"
#include "entities/SpawnBands.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "player/Neighbours.h"
#include "save/SaveManager.h"

#include <cmath>

namespace Game {
namespace {

// The first entities of a run stand in a row just ahead of the start.
constexpr int kInitialEntities = 40;
constexpr float kInitialOffset = 5.0f;
// Stretches without random entities: far back, and the approach to the cube zone.
constexpr float kEmptyBelow = -920.0f;
constexpr float kEmptyFrom = 1130.0f;
constexpr float kCubeZoneFrom = 1550.0f;
// Spikes replace normal enemies on the way to the cube zone, super spikes far back.
constexpr float kSpikeStretchFrom = 670.0f;
constexpr float kSuperSpikeStretchBelow = -470.0f;
// Heights from just below the ground line up to about 200, favouring low ones.
constexpr float kHeightSpan = 203.0f;
constexpr float kHeightBase = -2.0f;

} // namespace

void SpawnEnemies::onCreate() {
    registerInstance(this);
    Player::Neighbours::cubeZone.fill(this, [this] { return CubeZone(); });
    Player::Neighbours::distTravelled.fill(this, [this] { return GetDistTravelled(); });
    Player::Neighbours::keepSplitCopy.fill(this,
                                           [this](platform::ObjectHandle copy) { entities.push_back(copy); });
    entities.clear();
    distance = distanceTravelled = min = max = 0.0f;
    goldMultiplier = 1.0f;
}

void SpawnEnemies::onDestroy() {
    clearInstance(this);
    Player::Neighbours::cubeZone.empty(this);
    Player::Neighbours::distTravelled.empty(this);
    Player::Neighbours::keepSplitCopy.empty(this);
}

void SpawnEnemies::onUpdate() {
    if (const platform::GameObject* target = scene().get(follow)) {
        gameObject().setPosition({target->position().x, gameObject().position().y});
    }
    distance = gameObject().position().x;
    // An update counts one step at most, to either side: a jump from 100 to 600 adds 1 to the
    // travelled distance and makes one spawn.
    if (distance - max > 1.0f) {
        distanceTravelled += 1.0f;
        Spawn(spawnDistance);
        max = distance;
    } else if (min - distance > 1.0f) {
        distanceTravelled += 1.0f;
        Spawn(-spawnDistance);
        min = distance;
    }
    if (distance - min > spawnDistance) {
        min = distance - spawnDistance;
    }
    // A mark left over 30 units away is pulled along, so ground is refilled on the way back: with
    // max at 100, a retreat to 60 moves it to 90, and the next spawn to the right comes just past
    // 91, near x = 121.
    if (max - distance > spawnDistance) {
        max = distance + spawnDistance;
    }
}

void SpawnEnemies::ResetGame() {
    for (platform::ObjectHandle h : entities) {
        if (platform::GameObject* o = scene().get(h)) {
            scene().destroy(*o);
        }
    }
    entities = {};
    distance = distanceTravelled = min = max = 0.0f;
    for (int i = 0; i < kInitialEntities; ++i) {
        Spawn(kInitialOffset);
        // Spawn places relative to distance, so moving it lays the row at x = 5, 6 and so on up to
        // 44.
        distance += 1.0f;
    }
    distance = 0.0f;
    // Read only after the first row: that row still uses the previous run's settings.
    const PlayerSave& save = SaveManager::Instance->state;
    gravity = save.gravity;
    goldMultiplier = save.goldMultiplier ? 3.0f : 1.0f;
}

int SpawnEnemies::GetDistTravelled() const {
    return static_cast<int>(distanceTravelled);
}

// This shifts the spawn bands only; the position and both marks stay as they are.
void SpawnEnemies::SetDistTravelled(int d) {
    distanceTravelled = static_cast<float>(d);
}

float SpawnEnemies::GetCurrentDistance() const {
    return distance;
}

bool SpawnEnemies::CubeZone() const {
    return distance > kCubeZoneFrom;
}

const std::string& SpawnEnemies::ChooseTemplate(float r, float travelled, float atDistance) const {
    const Entities::EnemyKind* drawn = SpawnBands::at(travelled, goldMultiplier, gravity).pick(r);
    // A draw at the very top, beyond every band, gives a normal enemy wherever the spawner stands.
    if (drawn == nullptr) {
        return Entities::enemyKind(Entities::kNormalEnemy).name;
    }
    // The normal enemy's band is decided by position, not by the draw.
    if (drawn->name == Entities::kNormalEnemy) {
        if (atDistance > kSpikeStretchFrom && atDistance < kCubeZoneFrom) {
            return Entities::enemyKind(Entities::kSpikeEnemy).name;
        }
        if (atDistance < kSuperSpikeStretchBelow) {
            return Entities::enemyKind(Entities::kSuperSpikeEnemy).name;
        }
    }
    return drawn->name;
}

void SpawnEnemies::Spawn(float offset) {
    // The spawner's own x is tested, not the entity's: at 1120 a spawn still lands at 1150.
    if (distance < kEmptyBelow || (distance > kEmptyFrom && distance < kCubeZoneFrom)) {
        return;
    }
    platform::Random& random = engine().random();
    // These must be the arguments ChooseTemplate passes, so that the draw spans exactly its bands.
    const float total = SpawnBands::at(distanceTravelled, goldMultiplier, gravity).total();
    const std::string& name = ChooseTemplate(random.range(0.0f, total), distanceTravelled, distance);
    const float r1 = random.range(0.0f, 1.0f);
    const float r2 = random.range(0.0f, 1.0f);
    // Two uniform draws are more often close than far apart. For example, 0.9 and 0.4 give 0.5 *
    // 203 - 2 = 99.5, floored to 99.
    const float y = std::floor(std::fabs(r1 - r2) * kHeightSpan + kHeightBase);
    if (platform::GameObject* entity = scene().instantiate(name, {distance + offset, y})) {
        entity->setName(name);
        entities.push_back(entity->handle());
    }
}

} // namespace Game
