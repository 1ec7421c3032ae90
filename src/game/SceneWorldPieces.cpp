// The world pieces of the game scene, as the layout places them. Sections:
//   [looks]     sprites and colliders of each piece
//   [templates] what a boss can drop (keys, the pentagon) and the groups that fill the arenas
//   [pieces]    spots, keys, key holes, gates, portals and their holder, collectibles, blocks
//   [courses]   the obstacle courses, built cell by cell from their rows

#include "game/GameController.h"
#include "game/SceneParts.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Lava.h"
#include "world/Arena.h"
#include "world/Blob.h"
#include "world/CourseMap.h"
#include "world/Gate.h"
#include "world/Key.h"
#include "world/KeyHole.h"
#include "world/Pentagon.h"
#include "world/Teleport.h"
#include "world/Warp.h"

#include <map>
#include <string>

namespace Game {
namespace {

using platform::GameObject;
using platform::SpriteId;
using platform::Vec2;

// [looks] -------------------------------------------------------------------------------------------

constexpr float kKeyRadius = 1.2f;
constexpr float kPortalRadius = 1.3f;
// A little wider than the shape it belongs to: the sprite is 1.6 across, so 0.8 from centre to
// edge, and touch begins at 1.0.
constexpr float kShapeRadius = 1.0f;
// The zone in front of and behind a gate, where its decision is taken.
constexpr float kGateZoneMargin = 3.0f;
// The base of each piece's small stack: glows and plain bodies sit here, and details go one or two
// above. Solid blocks (-10) and course lava (-5) lie below it, the trajectory preview (16) and the
// player (20) above.
constexpr int kPieceSortOrder = 5;
const platform::Color kBlockColor{0.16f, 0.18f, 0.26f, 1.0f};
// Orange marks a layout portal that leads into a course, blue one that leads to a spot. The
// portals out of a course are blue wherever they lead.
const platform::Color kCoursePortalColor{1.0f, 0.6f, 0.2f, 1.0f};
const platform::Color kWorldPortalColor{0.35f, 0.75f, 1.0f, 1.0f};
const platform::Color kHomePortalColor{0.4f, 1.0f, 0.5f, 1.0f};

// Key 1 gold, key 2 ice blue, key 3 violet; the key holes wear their key's colour.
platform::Color keyColor(int nr) {
    switch (nr) {
    case 1:
        return {1.0f, 0.8f, 0.2f, 1.0f};
    case 2:
        return {0.5f, 0.85f, 1.0f, 1.0f};
    case 3:
        return {0.75f, 0.5f, 1.0f, 1.0f};
    // Any other number still gives a usable light grey, so an unexpected nr in the layout shows up
    // as a colourless key or hole.
    default:
        return {0.9f, 0.9f, 0.9f, 1.0f};
    }
}

platform::SpriteRenderer& addSprite(GameObject& o, SpriteId id, platform::Color color, Vec2 size, int order) {
    auto& sprite = o.addComponent<platform::SpriteRenderer>(id);
    sprite.setColor(color);
    sprite.setSize(size);
    sprite.setSortOrder(order);
    return sprite;
}

// Adds one more sprite as a child, so it moves with the piece. The local position is set even for
// a zero offset, because a new child otherwise keeps its world place at the origin.
void decorate(GameObject& o, SpriteId id, platform::Color color, Vec2 size, Vec2 offset, int order) {
    GameObject& look = o.scene().createObject("Piece Look", &o);
    look.setLocalPosition(offset);
    addSprite(look, id, color, size, order);
}

// Serves both the "Key n" templates and the keys the layout places, so it leaves the object's
// position to whoever creates it.
void buildKey(GameObject& o, int nr) {
    const platform::Color c = keyColor(nr);
    o.addComponent<platform::CircleCollider>(kKeyRadius).setTrigger(true);
    addSprite(o, SpriteId::GlowDot, c.withAlpha(0.45f), {3.2f, 3.2f}, kPieceSortOrder);
    decorate(o, SpriteId::Ring, c, {1.1f, 1.1f}, {0.0f, 0.45f}, kPieceSortOrder + 1);
    // The shaft spans y from 0.15 down to -1.05 and so overlaps the ring, whose lower edge is at
    // 0.45 - 0.55 = -0.1. The bit below starts at x 0.025, inside the shaft, and sticks out on the
    // right to 0.475.
    decorate(o, SpriteId::Block, c, {0.3f, 1.2f}, {0.0f, -0.45f}, kPieceSortOrder + 1);
    decorate(o, SpriteId::Block, c, {0.45f, 0.22f}, {0.25f, -0.85f}, kPieceSortOrder + 1);
    auto& key = o.addComponent<Key>();
    key.keyNr = nr;
    key.scoreFx = "ScorePop";
}

// The common body of the pentagon and the blob: a trigger, a soft glow and the coloured shape on
// top. The callers add the component that gives the piece its behaviour.
void buildShape(GameObject& o, SpriteId id, platform::Color color) {
    o.addComponent<platform::CircleCollider>(kShapeRadius).setTrigger(true);
    addSprite(o, SpriteId::GlowDot, color.withAlpha(0.5f), {3.4f, 3.4f}, kPieceSortOrder);
    decorate(o, id, color, {1.6f, 1.6f}, {}, kPieceSortOrder + 1);
}

void buildPentagon(GameObject& o) {
    buildShape(o, SpriteId::Pentagon, {1.0f, 0.85f, 0.3f, 1.0f});
    o.setTag("Pentagon");
    o.addComponent<Pentagon>().scoreFx = "ScorePop";
}

void buildBlob(GameObject& o) {
    buildShape(o, SpriteId::Blob, {0.45f, 1.0f, 0.6f, 1.0f});
    o.addComponent<Blob>().scoreFx = "ScorePop";
}

// [templates] ---------------------------------------------------------------------------------------

void registerDrops(platform::Scene& scene) {
    for (int nr = 1; nr <= 3; ++nr) {
        // The number is captured by value because the builder runs long after this loop has ended.
        // The names come out as "Key 1" to "Key 3".
        scene.registerTemplate("Key " + std::to_string(nr), [nr](GameObject& o) { buildKey(o, nr); });
    }
    scene.registerTemplate("Pentagon", buildPentagon);
    scene.registerTemplate("Blob", buildBlob);
}

// A block of enemies, rows by columns, centred on the group's position.
void registerGroup(platform::Scene& scene, const std::string& name, const World::LayoutEntry& e) {
    // Everything the builder needs is read out of the entry now and copied into the lambda, so a
    // later instantiation does not depend on the layout entry still being there.
    const std::string enemies = e.text("enemies");
    const int rows = static_cast<int>(e["rows"]);
    const int columns = static_cast<int>(e["columns"]);
    const float spacing = e["spacing"];
    scene.registerTemplate(name, [enemies, rows, columns, spacing](GameObject& group) {
        // The offset of the first enemy, half the block's extent back from the centre. With 3
        // columns and a spacing of 2 it is -(3 - 1) * 2 * 0.5 = -2, so the columns stand at -2, 0
        // and 2. A single column gives 0, and zero rows or columns give an empty group.
        const Vec2 corner{-(static_cast<float>(columns) - 1.0f) * spacing * 0.5f,
                          -(static_cast<float>(rows) - 1.0f) * spacing * 0.5f};
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const Vec2 at =
                    corner + Vec2{static_cast<float>(c) * spacing, static_cast<float>(r) * spacing};
                // The position is given in world space, hence the group's own position is added,
                // and the enemy becomes the group's child.
                group.scene().instantiate(enemies, group.position() + at, 0.0f, &group);
            }
        }
    });
}

// The group is passed by template name only, so that name must match a registered template
// exactly. Both callers register the template just before they call this.
GameObject& addArena(platform::Scene& scene, GameController& game, const std::string& group, Vec2 at) {
    GameObject& o = scene.createObject("Arena");
    o.setPosition(at);
    o.addComponent<Arena>().arenaEnemies = group;
    game.arenas.push_back(o.handle());
    return o;
}

// [pieces] ------------------------------------------------------------------------------------------

Vec2 position(const World::LayoutEntry& e) {
    return {e["x"], e["y"]};
}

Vec2 extent(const World::LayoutEntry& e) {
    return {e["width"], e["height"]};
}

// The solid blocks and the courses' lava never move: each kind is one static body made of many boxes,
// so that they cost the physics step next to nothing however many there are.
struct StaticBodies {
    // Both pointers are null until addStaticBodies sets them. The struct only refers to the two
    // objects and does not own them.
    GameObject* blocks = nullptr;
    GameObject* lava = nullptr;
};

StaticBodies addStaticBodies(platform::Scene& scene) {
    StaticBodies bodies;
    bodies.blocks = &scene.createObject("Blocks");
    // The layer has to be set before the first box is added, since addBox copies it from the body.
    // "Ground" is the layer in the player's whatIsGround mask, which is what makes blocks count as
    // ground; the lava body is not put on it.
    bodies.blocks->setLayer(scene.engine().layers().index("Ground"));
    bodies.blocks->addComponent<platform::RigidBody>(platform::BodyType::Static);
    bodies.lava = &scene.createObject("Course Lava");
    bodies.lava->addComponent<platform::RigidBody>(platform::BodyType::Static);
    // One Lava component on the body serves all the course lava. The boxes added beneath it carry
    // only a collider and a sprite, unlike the lava from buildLava, which has a Lava each.
    bodies.lava->addComponent<Lava>();
    return bodies;
}

// Adds a box as a child of one of the static bodies. The position is a world position, and the
// child gets no rigid body of its own, so its collider belongs to the shared one.
GameObject& addBox(GameObject& body, const char* name, Vec2 at, Vec2 size, platform::Color color, int order) {
    GameObject& o = body.scene().createObject(name, &body);
    o.setLayer(body.layer());
    o.setPosition(at);
    o.addComponent<platform::BoxCollider>(size);
    addSprite(o, SpriteId::Block, color, size, order);
    return o;
}

// A solid but invisible box for key holes and gates; the callers add the looks. It is on "World"
// rather than "Ground", so it is outside the player's ground mask.
GameObject& addWall(platform::Scene& scene, const char* name, Vec2 at, Vec2 size) {
    GameObject& o = scene.createObject(name);
    o.setLayer(scene.engine().layers().index("World"));
    o.setPosition(at);
    o.addComponent<platform::BoxCollider>(size);
    return o;
}

// The hole is a solid block that remembers its key number and the portal it belongs to. The handle
// is empty when the layout names no portal for it.
void addKeyHole(platform::Scene& scene, GameController& game, const World::LayoutEntry& e,
                platform::ObjectHandle portal) {
    const int nr = static_cast<int>(e["nr"]);
    const Vec2 size = extent(e);
    GameObject& o = addWall(scene, "Key Hole", position(e), size);
    addSprite(o, SpriteId::Block, keyColor(nr).withAlpha(0.85f), size, kPieceSortOrder);
    // A dark circle above a dark triangle, overlapping, together draw the keyhole.
    decorate(o, SpriteId::Circle, {0.05f, 0.05f, 0.08f, 1.0f}, {0.8f, 0.8f}, {0.0f, 0.25f},
             kPieceSortOrder + 1);
    decorate(o, SpriteId::Triangle, {0.05f, 0.05f, 0.08f, 1.0f}, {0.7f, 0.9f}, {0.0f, -0.3f},
             kPieceSortOrder + 1);
    auto& hole = o.addComponent<KeyHole>();
    hole.keyHoleNr = nr;
    hole.warp = portal;
    game.keyHoles.push_back(o.handle());
}

void addGate(platform::Scene& scene, const World::LayoutEntry& e) {
    const Vec2 size = extent(e);
    GameObject& o = addWall(scene, "Gate", position(e), size);
    // A second collider on the same object, next to the solid one from addWall. It adds the margin
    // on each side but no height: a gate 1 wide gets a zone 1 + 2 * 3 = 7 wide.
    o.addComponent<platform::BoxCollider>(Vec2{size.x + 2.0f * kGateZoneMargin, size.y}).setTrigger(true);
    addSprite(o, SpriteId::Block, {1.0f, 0.0f, 0.0f, 1.0f}, size, kPieceSortOrder);
    o.addComponent<Gate>().gateKey = e.text("shape");
}

// Builds a portal and lists it in game.portals, whatever its kind. Adding it to the warp holder is
// left to the caller, because that depends on whether it is a standard, locked or home portal.
GameObject& addPortal(platform::Scene& scene, GameController& game, Vec2 at,
                      platform::ObjectHandle destination, bool course, platform::Color c) {
    GameObject& o = scene.createObject("Portal");
    game.portals.push_back(o.handle());
    o.setLayer(scene.engine().layers().index("World"));
    o.setPosition(at);
    // Not a trigger, unlike the collectibles: the portal is solid to the touch. Its width of 2.6
    // lies between the dark disc (2.2) and the ring (2.8).
    o.addComponent<platform::CircleCollider>(kPortalRadius);
    addSprite(o, SpriteId::GlowDot, c.withAlpha(0.5f), {4.4f, 4.4f}, kPieceSortOrder);
    decorate(o, SpriteId::Circle, {0.03f, 0.02f, 0.08f, 1.0f}, {2.2f, 2.2f}, {}, kPieceSortOrder + 1);
    decorate(o, SpriteId::Ring, c, {2.8f, 2.8f}, {}, kPieceSortOrder + 2);
    auto& teleport = o.addComponent<Teleport>();
    teleport.desiredPosition = destination;
    teleport.obstacleCourse = course;
    return o;
}

// [courses] -----------------------------------------------------------------------------------------

/// Where portals can lead: spots and course starts, by name; and which of them are courses.
struct Destinations {
    // Both maps are filled together under the same names, so a name found in one is also in the
    // other. Spots and courses share these names, and a course replaces a spot of the same name.
    // Lookups use at(), which throws for a name that is in neither.
    std::map<std::string, platform::ObjectHandle> place;
    std::map<std::string, bool> isCourse;
};

// Creates an empty marker object for each destination, since portals hold a handle to an object
// and not a position. It must run before any portal is built.
Destinations addDestinations(platform::Scene& scene, const World::WorldLayout& layout,
                             const std::vector<World::CourseMap>& courses) {
    Destinations d;
    for (const World::LayoutEntry* spot : layout.all("spot")) {
        GameObject& o = scene.createObject("Spot " + spot->text("name"));
        o.setPosition(position(*spot));
        d.place[spot->text("name")] = o.handle();
        d.isCourse[spot->text("name")] = false;
    }
    for (const World::CourseMap& course : courses) {
        GameObject& o = scene.createObject("Course " + course.name);
        // A course whose rows mark no start is entered at its top left corner.
        o.setPosition(course.start().value_or(course.topLeft));
        d.place[course.name] = o.handle();
        d.isCourse[course.name] = true;
    }
    return d;
}

// Ground and lava merge along each row; every spike is an entity of the course's arena, so that the
// spikes crushed in one run are back for the next; every 'o' is a standard portal out.
void addCourse(platform::Scene& scene, GameController& game, const World::CourseMap& course,
               const Destinations& d, Warp& warp, const StaticBodies& bodies, LavaFlows& lava) {
    // A run is a stretch of equal cells within one row, so a long floor costs one box instead of
    // one per cell. Rows are not merged with each other: ground two rows deep gives two boxes.
    for (const World::CellRun& run : course.runs('g')) {
        addBox(*bodies.blocks, "Block", course.centre(run), course.size(run), kBlockColor, -10);
    }
    for (const World::CellRun& run : course.runs('~')) {
        // The order -5 has to stay equal to kLavaSortOrder in the world builder, because dressLava
        // puts the swirls one above that value and the heat one below it. The last argument picks
        // the upward heat of a pool instead of a wall's.
        dressLava(lava, addBox(*bodies.lava, "Lava", course.centre(run), course.size(run), kLavaColor, -5),
                  course.size(run), false);
    }
    // A course without spikes gets neither a template nor an arena.
    const auto spikes = course.runs('^');
    if (!spikes.empty()) {
        const Vec2 origin = course.topLeft;
        std::vector<Vec2> offsets;
        for (const World::CellRun& run : spikes) {
            for (int i = 0; i < run.length; ++i) {
                // Spikes are not merged: each cell of the run is turned into a run of length 1 to
                // get its own centre. A run of 3 from column 4 gives columns 4, 5 and 6.
                // Subtracting the origin makes the offset relative to the arena, and the template
                // adds the group's position back.
                offsets.push_back(course.centre({'^', run.row, run.column + i, 1}) - origin);
            }
        }
        // The course name keeps the templates of different courses apart.
        const std::string group = "Course " + course.name + " Spikes";
        scene.registerTemplate(group, [offsets](GameObject& root) {
            for (Vec2 offset : offsets) {
                root.scene().instantiate("SpikeEnemy", root.position() + offset, 0.0f, &root);
            }
        });
        addArena(scene, game, group, origin);
    }
    const std::string& exit = course.exit;
    for (const World::CellRun& run : course.runs('o')) {
        for (int i = 0; i < run.length; ++i) {
            const Vec2 at = course.centre({'o', run.row, run.column + i, 1});
            // The exit is looked up only here, so a course without any 'o' needs no valid exit
            // name. For the others the exit must be a known spot or course, otherwise at() throws.
            warp.standardWarps.push_back(
                addPortal(scene, game, at, d.place.at(exit), d.isCourse.at(exit), kWorldPortalColor)
                    .handle());
        }
    }
}

} // namespace

// The order matters: destinations come before portals, portals before the key holes that refer to
// them, and the static bodies before the blocks and courses that add boxes to them. The lava flows
// must already exist, as the courses' lava joins them.
void buildWorldPieces(platform::Scene& scene, const World::WorldLayout& layout, GameController& game,
                      LavaFlows& lava) {
    registerDrops(scene);
    const std::vector<World::CourseMap> courses = World::courseMaps(layout);
    const Destinations d = addDestinations(scene, layout, courses);

    GameObject& holder = scene.createObject("Warp");
    Warp& warp = holder.addComponent<Warp>();
    // Wakes the holder at once, before the loops below fill in its standardWarps and homeWarp.
    scene.awaken(holder);
    // Portals first: a key hole names the portal behind it.
    std::map<std::string, platform::ObjectHandle> named;
    // Names of the portals that have a key hole in front. Only the presence of a name is tested,
    // not the value, and it must be complete before the portal loop reads it.
    std::map<std::string, bool> locked;
    for (const World::LayoutEntry* hole : layout.all("keyHole")) {
        if (hole->has("portal")) {
            locked[hole->text("portal")] = true;
        }
    }
    for (const World::LayoutEntry* p : layout.all("portal")) {
        const std::string& to = p->text("to");
        const bool course = d.isCourse.at(to);
        GameObject& portal = addPortal(scene, game, position(*p), d.place.at(to), course,
                                       course ? kCoursePortalColor : kWorldPortalColor);
        if (p->has("name")) {
            // Only a named portal can be referred to by a key hole. If two share a name, the later
            // one is kept.
            named[p->text("name")] = portal.handle();
        }
        // A portal behind a key hole stays out of the standard warps and is reached through the
        // hole's own warp handle. If a hole names portal "a", then "a" is left out, while unnamed
        // portals and names no hole uses go in.
        if (!p->has("name") || !locked.contains(p->text("name"))) {
            warp.standardWarps.push_back(portal.handle());
        }
    }
    for (const World::LayoutEntry* home : layout.all("homePortal")) {
        const std::string& to = home->text("to");
        // Built at the origin, since the layout gives it only a destination. With several entries,
        // homeWarp keeps the last.
        GameObject& portal = addPortal(scene, game, {}, d.place.at(to), d.isCourse.at(to), kHomePortalColor);
        // Hidden until the final boss opens it.
        portal.setActive(false);
        warp.homeWarp = portal.handle();
    }
    for (const World::LayoutEntry* hole : layout.all("keyHole")) {
        // A hole that names a portal the layout does not define makes at() throw here, while a
        // hole without a portal gets an empty handle.
        const auto portal = hole->has("portal") ? named.at(hole->text("portal")) : platform::ObjectHandle{};
        addKeyHole(scene, game, *hole, portal);
    }
    for (const World::LayoutEntry* gate : layout.all("gate")) {
        addGate(scene, *gate);
    }
    for (const World::LayoutEntry* key : layout.all("key")) {
        GameObject& o = scene.createObject("Key");
        o.setPosition(position(*key));
        buildKey(o, static_cast<int>((*key)["nr"]));
    }
    for (const World::LayoutEntry* e : layout.all("pentagon")) {
        GameObject& o = scene.createObject("Pentagon");
        o.setPosition(position(*e));
        buildPentagon(o);
    }
    for (const World::LayoutEntry* e : layout.all("blob")) {
        GameObject& o = scene.createObject("Blob");
        o.setPosition(position(*e));
        buildBlob(o);
    }
    const StaticBodies bodies = addStaticBodies(scene);
    for (const World::LayoutEntry* block : layout.all("block")) {
        // The same colour and order as the courses' ground, so both look alike.
        addBox(*bodies.blocks, "Block", position(*block), extent(*block), kBlockColor, -10);
    }
    int arenaCount = 0;
    for (const World::LayoutEntry* e : layout.all("arena")) {
        // Counts up first, so the names run "Arena 1", "Arena 2" and so on in layout order. Each
        // needs its own name, because the arena finds its enemies by it.
        const std::string group = "Arena " + std::to_string(++arenaCount);
        registerGroup(scene, group, *e);
        addArena(scene, game, group, position(*e));
    }
    for (const World::CourseMap& course : courses) {
        addCourse(scene, game, course, d, warp, bodies, lava);
    }
}

} // namespace Game
