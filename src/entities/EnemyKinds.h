#pragma once
// The enemy kinds, one row each: everything the game knows about a kind lives in its row, so a new
// kind is a new row here and a behaviour class of its own. The template builder, the spawner's draw,
// the split lookup and the colour-safe palette all read this table.

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/SpriteId.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
}

namespace Entities {

/// A decoration drawn with the body: another sprite at a size, turn, offset and depth.
struct Decoration {
    platform::SpriteId sprite = platform::SpriteId::None;
    platform::Color color;
    float size = 1.0f;
    float rotation = 0.0f;
    platform::Vec2 offset;
    /// Drawn behind the body when negative, in front when positive.
    int depth = 1;
};

/// How a kind is drawn in the game's own palette.
struct KindLook {
    platform::SpriteId body = platform::SpriteId::None;
    platform::Color color;
    std::vector<Decoration> decorations;
};

/// What a band's width depends on.
struct BandInputs {
    /// Units of new ground covered in this run.
    float travelled = 0.0f;
    /// 1, or 3 with the gold upgrade.
    float gold = 1.0f;
    /// Whether the gravity upgrade is bought.
    bool gravity = false;
};

/// A kind's band in the spawner's draw: its width. The bands lie end to end in the order of the table.
struct SpawnBand {
    float (*width)(const BandInputs&) = nullptr;
};

/// What splitting an entity of the kind makes.
enum class SplitCopies {
    OwnKind,
    NormalEnemies,
};

struct EnemyKind {
    /// The template's name; every copy carries it, and the split lookup knows a kind by it.
    std::string name;
    /// Adds the kind's behaviour to a copy of the template, once its body and look are built.
    void (*behaviour)(platform::GameObject&) = nullptr;
    KindLook look;
    /// The kind's colour in the colour-safe palette (see KindPalette).
    std::optional<platform::Color> safeColour;
    std::optional<SplitCopies> split;
    SpawnBand band;
};

// The kinds the spawner's own rules name. The normal enemy's band is the position band: over the
// spike stretch the spawner gives it to spikes, far back to super spikes. The normal enemy is also
// what the top of the draw and the split lookup's unknown names give.
inline constexpr std::string_view kNormalEnemy = "Enemy";
inline constexpr std::string_view kSpikeEnemy = "SpikeEnemy";
inline constexpr std::string_view kSuperSpikeEnemy = "SuperSpikeEnemy";

/// Every enemy kind, in the order the spawner lays their bands end to end.
std::span<const EnemyKind> enemyKinds();
/// The kind whose template has this name exactly, or none.
const EnemyKind* findEnemyKind(std::string_view name);
/// One of the kinds named above, which the table always holds.
const EnemyKind& enemyKind(std::string_view name);

} // namespace Entities
