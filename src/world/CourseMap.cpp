/*
 * Turns the layout's course entries into cell grids and answers questions about them in world
 * units. Rows are gathered once by courseMaps; runs then scans them, and centre and size turn its
 * results into rectangles.
 */
#include "world/CourseMap.h"

namespace World {

platform::Vec2 CourseMap::centre(const CellRun& run) const {
    // Columns grow rightwards and rows downwards, hence the minus on y. With topLeft (200, 3000)
    // and cell 2, a run at row 1, column 3, length 3 is centred on (209, 2997).
    return {topLeft.x + (static_cast<float>(run.column) + static_cast<float>(run.length) * 0.5f) * cell,
            topLeft.y - (static_cast<float>(run.row) + 0.5f) * cell};
}

platform::Vec2 CourseMap::size(const CellRun& run) const {
    return {static_cast<float>(run.length) * cell, cell};
}

std::vector<CellRun> CourseMap::runs(char kind) const {
    std::vector<CellRun> found;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const std::string& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size());) {
            if (row[static_cast<std::size_t>(c)] != kind) {
                ++c;
                continue;
            }
            CellRun run{kind, r, c, 0};
            // This loop leaves c just past the run, so the outer loop needs no step of its own
            // here.
            while (c < static_cast<int>(row.size()) && row[static_cast<std::size_t>(c)] == kind) {
                ++run.length;
                ++c;
            }
            found.push_back(run);
        }
    }
    return found;
}

std::optional<platform::Vec2> CourseMap::start() const {
    const auto starts = runs('s');
    if (starts.empty()) {
        return std::nullopt;
    }
    // Length 1 keeps the point inside a single cell even where several 's' cells adjoin.
    return centre({'s', starts.front().row, starts.front().column, 1});
}

std::vector<CourseMap> courseMaps(const WorldLayout& layout) {
    std::vector<CourseMap> maps;
    for (const LayoutEntry* e : layout.all("course")) {
        CourseMap map;
        map.name = e->text("name");
        map.topLeft = {(*e)["x"], (*e)["y"]};
        map.cell = (*e)["cell"];
        map.exit = e->text("exit");
        map.line = e->line;
        for (const LayoutEntry* row : layout.all("courseRow")) {
            // Rows are matched by course name, so rows of different courses may be mixed in the
            // layout.
            if (row->text("course") == map.name) {
                map.rows.push_back(row->text("cells"));
                map.rowLines.push_back(row->line);
            }
        }
        maps.push_back(std::move(map));
    }
    return maps;
}

} // namespace World
