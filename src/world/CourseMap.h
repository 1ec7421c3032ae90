#pragma once
// An obstacle course drawn as rows of cells in the layout file, top row first:
//   course    name=ember x=200 y=3000 cell=2 exit=deep
//   courseRow course=ember cells=s.......o
//   courseRow course=ember cells=ggg~~~ggg
// Cells: '.' air, 'g' ground, '^' a spike, '~' lava, 's' where the player arrives (one per course),
// 'o' a portal out to the course's exit.

#include "platform/core/Vec2.h"
#include "world/WorldLayout.h"

#include <optional>
#include <string>
#include <vector>

namespace World {

/// The cell letters a course row may hold.
inline constexpr std::string_view kCourseCells = ".g^~so";

/// Cells of one kind side by side in a row, drawn and built as one piece.
struct CellRun {
    char cell = '.';
    int row = 0;
    int column = 0;
    int length = 1;
};

struct CourseMap {
    std::string name;
    /// Top-left corner of the top-left cell, and the side of a cell, in world units.
    platform::Vec2 topLeft;
    float cell = 2.0f;
    /// Where the course's portals out lead (a spot or another course).
    std::string exit;
    std::vector<std::string> rows;
    /// Layout line of each row, for messages.
    std::vector<int> rowLines;
    int line = 0;

    /// Centre of a run of cells in world units.
    platform::Vec2 centre(const CellRun& run) const;
    /// Size of a run of cells in world units.
    platform::Vec2 size(const CellRun& run) const;
    /// Every run of a cell kind, top row first.
    std::vector<CellRun> runs(char cell) const;
    /// Where the player arrives: the centre of the 's' cell, if the course has one.
    std::optional<platform::Vec2> start() const;
};

/// The courses of a layout with their rows, in file order.
std::vector<CourseMap> courseMaps(const WorldLayout& layout);

} // namespace World
