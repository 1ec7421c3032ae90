#pragma once
// The world pieces of the layout file (keys, key holes, shape gates, portals, collectibles, arenas,
// solid blocks and obstacle courses) and the checks that tie them together: a key hole needs its key
// somewhere in the world, a portal a destination that exists, an arena a group of enemies the game
// knows. Each mistake is reported as "file:line: kind: message", like a mistake in one line.
//
//   spot       name=deep x=4200 y=6                  a named place portals lead to
//   key        nr=1 x=160 y=5                         key 1 opens every key hole with nr=1
//   keyHole    nr=1 x=400 y=4 width=2 height=14 portal=vault   portal: optional, restored with it
//   gate       shape=cube x=900 y=4 width=2 height=14 only a cube passes
//   portal     name=vault x=410 y=0 to=ember          name: optional; to: a spot or a course
//   homePortal to=home                                hidden until the final boss opens it
//   pentagon   x=.. y=..        blob x=.. y=..        shape collectibles
//   arena      x=.. y=.. enemies=GoldenEnemy rows=2 columns=4 spacing=3
//   block      x=.. y=.. width=.. height=..           solid ground (walls, roofs, platforms)
//   course, courseRow                                 see CourseMap.h

#include "world/WorldLayout.h"

#include <string>
#include <utility>
#include <vector>

namespace World {

/// The shape names a gate may ask for, as the save record spells them.
inline const std::vector<std::string> kShapeNames = {"ball", "cube", "triangle", "pentagon", "heart", "blob"};

/// The layout kinds of the world pieces.
std::vector<PieceSchema> worldPieceSchema();

/// What a layout may build, so that no layout within every other limit can take the machine down (the
/// shipped world has 1,364 cells, 164 pieces and 57 bodies): the cells of every course together; the
/// pieces placed in the world (a marker, block, key, portal, ... each; each run of ground or lava
/// cells, spike and portal out; each arena and every enemy in it); and the bodies of their own among
/// them (all but the markers, the blocks and the courses' ground and lava, which share two bodies).
inline constexpr long kMaxCourseCells = 100000;
inline constexpr long kMaxPieces = 20000;
inline constexpr long kMaxBodies = 5000;

struct WorldPieceRules {
    /// Entity templates an arena may be filled with.
    std::vector<std::string> enemyTemplates;
    /// Kinds that put a key into the world, each with the key holding the key's number. A piece that
    /// drops a key (a boss) adds its kind here so that the key holes it opens pass the check.
    std::vector<std::pair<std::string, std::string>> keySources = {{"key", "nr"}};
};

/// Checks the links between pieces; on failure returns false with error ("name:line: message").
bool checkWorldPieces(const WorldLayout& layout, const WorldPieceRules& rules, const std::string& sourceName,
                      std::string& error);

} // namespace World
