/*
 * Builds the table of enemy kinds once and answers lookups by name from it. Each row pairs data
 * (look, colours, split rule) with two plain functions: one adds the behaviour to a template copy,
 * the other computes the band width from the state of the run. The widths are not shares of a
 * fixed total: they are worked out afresh from the inputs, and their sum grows with the distance
 * covered. The rows stay in place for the life of the program, so pointers and references to them
 * can be kept.
 */
#include "entities/EnemyKinds.h"

#include "entities/BounceEntity.h"
#include "entities/CashEntity.h"
#include "entities/DeterminedDirEnemy.h"
#include "entities/DirectionEnemy.h"
#include "entities/GoldenEnemy.h"
#include "entities/GravityEnemy.h"
#include "entities/HealEntity.h"
#include "entities/KillEntity.h"
#include "entities/MissileEntity.h"
#include "entities/SpikeEntity.h"
#include "entities/SuccEntity.h"
#include "entities/SuperDuperSpikeEnemy.h"
#include "entities/SuperSpikeEnemy.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cassert>

namespace Entities {
namespace {

using platform::Color;
using platform::GameObject;
using platform::SpriteId;

// Healers take the draws below 0.05: no float lies between 0.05 and 0.05f, so the float sum of the
// bands tells them apart exactly.
constexpr float kHealerWidth = 0.05f;
// The position band closes the first unit of the draw.
constexpr float kPositionWidth = 0.95f;
// Spikes, black holes and missiles only appear once the player has got going.
constexpr float kDangerStart = 50.0f;
// At this distance the band opens with a width of about 0.047 (400 / 3000 * 0.35), not from zero.
constexpr float kSuperSpikeStart = 400.0f;
constexpr float kSuperDuperSpikeStart = 1000.0f;

// This differs from every body colour in the table, so registerKind does not count a face among
// the tinted parts and it stays dark in either palette.
const Color kFaceColor{0.08f, 0.08f, 0.12f, 0.9f};

// Sizes are factors of the body's size: with a body of 1.6 units, 0.9 makes a face 1.44 units
// wide. Depth 1 puts it in front of the body.
Decoration face(SpriteId sprite) {
    return {sprite, kFaceColor, 0.9f, 0.0f, {}, 1};
}
// Depth -2 keeps the glow behind the spikes, which lie at -1, as well as behind the body. Only the
// alpha is changed, because registerKind compares red, green and blue to decide whether a part
// follows the palette.
Decoration glow(Color c, float size) {
    return {SpriteId::GlowDot, c.withAlpha(0.55f), size, 0.0f, {}, -2};
}
// Pass the body's own colour here if the spikes are to change with the palette. Calls with
// different turns can be stacked to make a denser crown, as the two super spike rows do.
Decoration spikes(Color c, float size, float turn) {
    return {SpriteId::Spike, c, size, turn, {}, -1};
}

// Gives addComponent the plain function signature a row's behaviour needs. Kinds that must set
// fields as well use a lambda instead, which must capture nothing to convert to that function
// pointer.
template <class Kind> void add(GameObject& o) {
    o.addComponent<Kind>();
}

// A band that stays shut until the run has covered the given distance.
float from(float start, const BandInputs& in, float width) {
    return in.travelled >= start ? width : 0.0f;
}

// Row order matters, since the bands are laid end to end in it: the healer's 0.05 and the normal
// enemy's 0.95 must stay first to fill the draw up to 1, and a row put in the middle shifts every
// band after it. At distance 0 with gold at 1 and no gravity upgrade, only the golden enemy (0.01)
// and the cash enemy (0.001) add to that, for a sum of 1.011.
std::vector<EnemyKind> buildKinds() {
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
    // The colour-safe colours are Okabe-Ito colours and lighter tints (see KindPalette).
    return {
        {
            .name = "HealerEnemy",
            .behaviour = &add<HealEntity>,
            .look = {SpriteId::Heart, pink, {glow(pink, 2.2f), face(SpriteId::FaceHappy)}},
            .safeColour = Color{0.9f, 0.8f, 0.7f, 1.0f}, // peach
            .split = SplitCopies::OwnKind,
            .band = {[](const BandInputs&) { return kHealerWidth; }},
        },
        {
            .name = std::string(kNormalEnemy),
            .behaviour = &add<BounceEntity>,
            .look = {SpriteId::Circle, red, {face(SpriteId::FaceAngry)}},
            .safeColour = Color{0.835f, 0.369f, 0.0f, 1.0f}, // vermillion
            .split = SplitCopies::OwnKind,
            .band = {[](const BandInputs&) { return kPositionWidth; }},
        },
        {
            .name = std::string(kSpikeEnemy),
            .behaviour = &add<SpikeEntity>,
            .look = {SpriteId::Circle,
                     spikeGrey,
                     {spikes(spikeGrey, 1.55f, 0.0f), face(SpriteId::FaceAngry)}},
            .safeColour = Color{0.95f, 0.95f, 0.95f, 1.0f}, // white
            .split = SplitCopies::OwnKind,
            .band = {[](const BandInputs& in) {
                // The width jumps from 0 to 0.025 at distance 50, reaches 0.5 at 1000 and stays at
                // 1 from 2000 on.
                return from(kDangerStart, in, std::min(in.travelled / 2000.0f, 1.0f));
            }},
        },
        {
            .name = "DirectionEnemy",
            .behaviour = &add<DirectionEnemy>,
            .look = {SpriteId::Ring,
                     cyan,
                     {{SpriteId::Triangle, cyan, 0.45f, 0.0f, {0.0f, 0.0f}, 1},
                      {SpriteId::Triangle, cyan, 0.45f, 180.0f, {}, 1}}},
            .safeColour = Color{0.337f, 0.706f, 0.914f, 1.0f}, // sky blue
            .split = SplitCopies::OwnKind,
            .band = {[](const BandInputs& in) { return in.travelled / 4000.0f * 0.4f; }},
        },
        {
            .name = "GoldenEnemy",
            .behaviour = &add<GoldenEnemy>,
            .look = {SpriteId::Pentagon, gold, {glow(gold, 2.6f), face(SpriteId::FaceHappy)}},
            .safeColour = Color{0.941f, 0.894f, 0.259f, 1.0f}, // yellow
            .split = SplitCopies::OwnKind,
            .band = {[](const BandInputs& in) { return in.gold * (in.travelled / 5000.0f * 0.1f + 0.01f); }},
        },
        {
            .name = "BlackHole",
            .behaviour = &add<KillEntity>,
            .look = {SpriteId::Circle,
                     hole,
                     {glow(violet, 3.0f), {SpriteId::Ring, violet, 1.25f, 0.0f, {}, -1}}},
            .safeColour = Color{0.03f, 0.02f, 0.06f, 1.0f}, // the hole stays black
            .split = SplitCopies::OwnKind,
            .band = {[](const BandInputs& in) {
                // Grows slowly: 0.00525 when it opens at distance 50, and 0.01 at 10000.
                return from(kDangerStart, in, in.travelled / 10000.0f * 0.005f + 0.005f);
            }},
        },
        {
            .name = "GoldenEnemy 1",
            .behaviour = [](GameObject& o) { o.addComponent<CashEntity>().moneyFx = "MoneyPop"; },
            .look = {SpriteId::Square,
                     cashGreen,
                     {glow(cashGreen, 2.8f),
                      {SpriteId::Square, white.withAlpha(0.35f), 0.55f, 45.0f, {}, 1}}},
            .safeColour = Color{0.9f, 1.0f, 0.5f, 1.0f}, // pale lime
            .split = SplitCopies::OwnKind,
            .band = {[](const BandInputs& in) {
                // Open from the start of a run. At distance 5000 the width is 0.051, or 0.153 when
                // the gold upgrade makes the factor 3.
                return in.gold * (in.travelled / 5000.0f * 0.05f + 0.001f);
            }},
        },
        {
            .name = std::string(kSuperSpikeEnemy),
            .behaviour = &add<SuperSpikeEnemy>,
            .look = {SpriteId::Circle,
                     superOrange,
                     {spikes(superOrange, 1.6f, 0.0f), spikes(superOrange, 1.6f, 22.5f),
                      face(SpriteId::FaceAngry)}},
            .safeColour = Color{0.902f, 0.624f, 0.0f, 1.0f}, // orange
            .split = SplitCopies::OwnKind,
            .band = {[](const BandInputs& in) {
                // The cap of 2 is reached at a distance of about 17143; until then the width grows
                // evenly, for example to 0.35 at 3000.
                return from(kSuperSpikeStart, in, std::min(in.travelled / 3000.0f * 0.35f, 2.0f));
            }},
        },
        {
            .name = "MissileEnemy",
            .behaviour =
                [](GameObject& o) {
                    auto& shooter = o.addComponent<MissileEntity>();
                    shooter.missile = "EnemyMissile";
                    // The collider is already there to be found, because registerKind adds it
                    // before it calls the behaviour. Running the behaviour earlier would leave
                    // this without one.
                    shooter.myCollider = o.getComponent<platform::Collider>();
                },
            .look = {SpriteId::Square,
                     missileRust,
                     {{SpriteId::Ring, white.withAlpha(0.8f), 0.7f, 0.0f, {}, 1},
                      {SpriteId::GlowDot, red, 0.5f, 0.0f, {}, 2}}},
            .safeColour = Color{0.8f, 0.7f, 0.4f, 1.0f}, // tan
            .split = SplitCopies::OwnKind,
            .band = {[](const BandInputs& in) {
                // Opens at 0.01 (0.001 + 0.009) at distance 50 and reaches 0.109 at 5000.
                return from(kDangerStart, in, in.travelled / 5000.0f * 0.1f + 0.009f);
            }},
        },
        {
            .name = "SuperDuperSpikeEnemy",
            .behaviour = &add<SuperDuperSpikeEnemy>,
            .look = {SpriteId::Circle,
                     duperMagenta,
                     {glow(duperMagenta, 2.8f), spikes(duperMagenta, 1.75f, 0.0f),
                      spikes(duperMagenta, 1.75f, 15.0f), spikes(duperMagenta, 1.75f, 30.0f),
                      face(SpriteId::FaceAngry)}},
            .safeColour = Color{0.8f, 0.475f, 0.655f, 1.0f}, // reddish purple
            .split = SplitCopies::OwnKind,
            .band = {[](const BandInputs& in) {
                // Opens at 0.1 at distance 1000 and has no cap: 0.3 at 3000, 0.6 at 6000.
                return from(kSuperDuperSpikeStart, in, in.travelled / 3000.0f * 0.3f);
            }},
        },
        {
            .name = "GravityEnemy",
            .behaviour = &add<GravityEnemy>,
            .look = {SpriteId::Blob,
                     violet,
                     {{SpriteId::Ring, white.withAlpha(0.6f), 1.35f, 0.0f, {}, 1}, face(SpriteId::FaceEyes)}},
            .safeColour = Color{0.2f, 0.5f, 1.0f, 1.0f}, // blue
            // Splitting a gravity enemy makes normal enemies.
            .split = SplitCopies::NormalEnemies,
            .band = {[](const BandInputs& in) {
                // Without the upgrade the width is 0, so the band takes up no room and the later
                // ones close up. With it, the band starts at 0.01 and reaches 0.11 at distance
                // 5000.
                return in.gravity ? in.travelled / 5000.0f * 0.1f + 0.01f : 0.0f;
            }},
        },
        // An arrow along the entity's own x axis: the way it will launch the player.
        {
            .name = "DetDirectionEnemy",
            .behaviour = &add<DeterminedDirEnemy>,
            .look = {SpriteId::Circle, teal, {{SpriteId::Triangle, white, 0.7f, -90.0f, {0.15f, 0.0f}, 1}}},
            .safeColour = Color{0.0f, 0.62f, 0.451f, 1.0f}, // bluish green
            .split = SplitCopies::OwnKind,
            .band = {[](const BandInputs& in) { return std::min(in.travelled / 4000.0f * 0.4f, 1.0f); }},
        },
        {
            .name = "SuccEnemy",
            .behaviour = &add<SuccEntity>,
            .look = {SpriteId::Blob,
                     succGreen,
                     {{SpriteId::Ring, succGreen, 1.5f, 0.0f, {}, -1},
                      {SpriteId::Circle, hole, 0.5f, 0.0f, {}, 1}}},
            .safeColour = Color{1.0f, 1.0f, 0.7f, 1.0f}, // pale yellow
            .split = SplitCopies::OwnKind,
            .band = {[](const BandInputs& in) { return in.travelled / 3000.0f * 0.2f; }},
        },
    };
}

} // namespace

// The table is built on the first call and is then constant. It must not be rebuilt or resized:
// registerKind's templates hold references to its rows, and the span points straight into it.
std::span<const EnemyKind> enemyKinds() {
    static const std::vector<EnemyKind> kinds = buildKinds();
    return kinds;
}

// The whole name must match, so "GoldenEnemy" does not find "GoldenEnemy 1". If two rows shared a
// name, the first would win.
const EnemyKind* findEnemyKind(std::string_view name) {
    const std::span<const EnemyKind> kinds = enemyKinds();
    const auto found =
        std::find_if(kinds.begin(), kinds.end(), [name](const EnemyKind& k) { return k.name == name; });
    return found == kinds.end() ? nullptr : &*found;
}

// For names known to be in the table. Use findEnemyKind for a name that may be unknown, since the
// assert is compiled out when NDEBUG is defined.
const EnemyKind& enemyKind(std::string_view name) {
    const EnemyKind* kind = findEnemyKind(name);
    assert(kind != nullptr && "the spawner's rules name only kinds of the table");
    return *kind;
}

} // namespace Entities
