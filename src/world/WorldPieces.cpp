/*
 * Holds the table of layout kinds and checks what one line alone cannot show: names that must be
 * unique or lead somewhere, keys that must exist for their key holes, and totals over the whole
 * world. The layout has to be parsed with this table first, because the checks read required keys
 * without asking whether they are there. The checks then run in a fixed order and share a set of
 * destination names, which one fills and later ones consult. The first failure writes the message
 * and ends the run.
 */
#include "world/WorldPieces.h"

#include "world/CourseMap.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace World {
namespace {

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

std::string joined(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& s : list) {
        text += (text.empty() ? "" : ", ") + s;
    }
    return text;
}

// Pieces that only mark a place or share a body with others, and pieces with a body of their own.
const std::vector<std::string> kMarkers = {"spot", "course", "block"};
// A kind that is in neither list, and that bounded() does not handle by name, adds nothing to the
// totals. A new kind needs a place in one of them to be held to the limits.
const std::vector<std::string> kBodiedPieces = {"key",        "keyHole",  "gate", "portal",
                                                "homePortal", "pentagon", "blob"};

// Keeps references to all its arguments, so it must not outlive them. One instance serves one run:
// names_ is not cleared, and a second run would find the first spot or course name already taken.
class Checker {
public:
    Checker(const WorldLayout& layout, const WorldPieceRules& rules, const std::string& source,
            std::string& error)
        : layout_(layout), rules_(rules), source_(source), error_(error) {}

    bool run() {
        // The && chain stops at the first false, which keeps that check's message. bounded() goes
        // first so that courseMaps() is not handed more than kMaxCourseCells cells. destinations()
        // must come before portals() and courses(), which look names up in names_.
        return bounded() && destinations() && keys() && portals() && gates() && arenas() && courses();
    }

private:
    bool fail(const LayoutEntry& e, const std::string& message) {
        error_ = source_ + ":" + std::to_string(e.line) + ": " + e.kind + ": " + message;
        return false;
    }
    // For mistakes found on a CourseMap, which offers a line number but is not a LayoutEntry.
    bool fail(int line, const std::string& kind, const std::string& message) {
        error_ = source_ + ":" + std::to_string(line) + ": " + kind + ": " + message;
        return false;
    }

    // Counted in file order, so the message names the line that passes a bound.
    bool bounded() {
        long cells = 0;
        long pieces = 0;
        long bodies = 0;
        for (const LayoutEntry& e : layout_.entries) {
            if (e.kind == "courseRow") {
                const std::string& row = e.text("cells");
                cells += static_cast<long>(row.size());
                for (std::size_t at = 0; at < row.size(); ++at) {
                    const char cell = row[at];
                    const bool ownBody = cell == '^' || cell == 'o';
                    // A run counts once, at its first cell. The row "s.gg^~~o" has 8 cells and 4
                    // pieces (gg, ^, ~~ and o), of which ^ and o are the 2 bodies.
                    const bool runStarts = (cell == 'g' || cell == '~') && (at == 0 || row[at - 1] != cell);
                    pieces += ownBody || runStarts ? 1 : 0;
                    bodies += ownBody ? 1 : 0;
                }
            } else if (e.kind == "arena") {
                // The schema allows only whole sides, so the casts drop nothing. With rows=2 and
                // columns=4 there are 8 enemies, which makes 9 pieces with the arena itself and 8
                // bodies.
                const auto enemies = static_cast<long>(e["rows"]) * static_cast<long>(e["columns"]);
                pieces += 1 + enemies;
                bodies += enemies;
            } else if (contains(kMarkers, e.kind)) {
                ++pieces;
            } else if (contains(kBodiedPieces, e.kind)) {
                ++pieces;
                ++bodies;
            }
            // Tested after every entry, and reaching a limit exactly is still allowed: two arenas
            // of 50 by 50 make 5000 bodies and pass, one more body fails.
            if (cells > kMaxCourseCells) {
                return fail(e,
                            "the courses would hold more than " + std::to_string(kMaxCourseCells) + " cells");
            }
            if (pieces > kMaxPieces) {
                return fail(e, "the world would be built of more than " + std::to_string(kMaxPieces) +
                                   " pieces (blocks, runs of ground or lava, spikes, portals, enemies, ...)");
            }
            if (bodies > kMaxBodies) {
                return fail(e, "the world would hold more than " + std::to_string(kMaxBodies) +
                                   " bodies (enemies, spikes, portals, keys, gates, ...)");
            }
        }
        return true;
    }

    // Spots and courses share one set of names: a portal's "to" may name either.
    bool destinations() {
        // Spots are entered before courses, so when a spot and a course share a name the course is
        // reported, wherever the two stand in the file.
        for (const char* kind : {"spot", "course"}) {
            for (const LayoutEntry* e : layout_.all(kind)) {
                if (!names_.insert(e->text("name")).second) {
                    return fail(*e,
                                "the name \"" + e->text("name") + "\" is taken by another spot or course");
                }
            }
        }
        return true;
    }

    // Meaningful only once destinations() has filled names_. As that set covers the whole layout,
    // a portal may stand above the spot it leads to.
    bool leadsSomewhere(const LayoutEntry& e, const std::string& key) {
        if (!names_.contains(e.text(key))) {
            return fail(e, key + "=" + e.text(key) + " is no spot or course of this world");
        }
        return true;
    }

    bool keys() {
        std::set<float> found;
        for (const auto& [kind, key] : rules_.keySources) {
            for (const LayoutEntry* e : layout_.all(kind)) {
                // A source kind may leave its number out, and reading it anyway would add a key 0
                // that no piece gives.
                if (e->has(key)) {
                    found.insert((*e)[key]);
                }
            }
        }
        for (const LayoutEntry* hole : layout_.all("keyHole")) {
            // Comparing floats exactly works here because the schema holds a key hole's nr to the
            // whole numbers 1 to 3.
            if (!found.contains((*hole)["nr"])) {
                return fail(*hole, "no key with nr=" + std::to_string(static_cast<int>((*hole)["nr"])) +
                                       " exists to open it");
            }
        }
        return true;
    }

    bool portals() {
        std::set<std::string> portalNames;
        for (const LayoutEntry* p : layout_.all("portal")) {
            // Unnamed portals are skipped, since their name reads as "" and the second one would
            // look like a duplicate.
            if (p->has("name") && !portalNames.insert(p->text("name")).second) {
                return fail(*p, "the name \"" + p->text("name") + "\" is taken by another portal");
            }
        }
        for (const char* kind : {"portal", "homePortal"}) {
            for (const LayoutEntry* p : layout_.all(kind)) {
                if (!leadsSomewhere(*p, "to")) {
                    return false;
                }
            }
        }
        // Each portal may stand behind one key hole at most. Holes without a portal are passed
        // over, as the link is optional.
        std::set<std::string> locked;
        for (const LayoutEntry* hole : layout_.all("keyHole")) {
            if (!hole->has("portal")) {
                continue;
            }
            if (!portalNames.contains(hole->text("portal"))) {
                return fail(*hole, "portal=" + hole->text("portal") + " is no portal of this world");
            }
            if (!locked.insert(hole->text("portal")).second) {
                return fail(*hole, "the portal \"" + hole->text("portal") + "\" is behind another key hole");
            }
        }
        return true;
    }

    bool gates() {
        for (const LayoutEntry* g : layout_.all("gate")) {
            // The comparison is exact, so "Cube" is refused where "cube" passes.
            if (!contains(kShapeNames, g->text("shape"))) {
                return fail(*g, "shape must be one of " + joined(kShapeNames) + ", got \"" +
                                    g->text("shape") + "\"");
            }
        }
        return true;
    }

    bool arenas() {
        for (const LayoutEntry* a : layout_.all("arena")) {
            // If the rules list no enemy templates, any arena fails here.
            if (!contains(rules_.enemyTemplates, a->text("enemies"))) {
                return fail(*a, "enemies must be one of " + joined(rules_.enemyTemplates) + ", got \"" +
                                    a->text("enemies") + "\"");
            }
        }
        return true;
    }

    bool courses() {
        std::set<std::string> courseNames;
        for (const LayoutEntry* c : layout_.all("course")) {
            courseNames.insert(c->text("name"));
        }
        // All rows are checked before courseMaps() runs, so it works only on known cells and on
        // rows whose course exists.
        for (const LayoutEntry* row : layout_.all("courseRow")) {
            if (!courseNames.contains(row->text("course"))) {
                return fail(*row, "course=" + row->text("course") + " is no course of this world");
            }
            const std::string& cells = row->text("cells");
            const auto bad = cells.find_first_not_of(kCourseCells);
            if (bad != std::string::npos) {
                return fail(*row, std::string("unknown cell '") + cells[bad] +
                                      "' (known: . air, g ground, ^ spike, ~ lava, s start, o portal out)");
            }
        }
        for (const CourseMap& map : courseMaps(layout_)) {
            const auto starts = map.runs('s');
            // The size test comes first so that front() is not called on an empty list. The length
            // test refuses a single run of several start cells.
            if (starts.size() != 1 || starts.front().length != 1) {
                return fail(map.line, "course",
                            map.name + ": needs exactly one start cell 's' in its rows, found " +
                                std::to_string(starts.size()));
            }
            if (map.runs('o').empty()) {
                return fail(map.line, "course", map.name + ": needs a portal out, a cell 'o' in its rows");
            }
        }
        // An exit follows the same rule as a portal's "to": a spot or a course will do.
        for (const LayoutEntry* c : layout_.all("course")) {
            if (!leadsSomewhere(*c, "exit")) {
                return false;
            }
        }
        return true;
    }

    const WorldLayout& layout_;
    const WorldPieceRules& rules_;
    const std::string& source_;
    std::string& error_;
    std::set<std::string> names_;
};

} // namespace

// The save record holds keys 1, 2 and 3; an arena is at most this many enemies a side.
constexpr NumberRange kKeyNumbers{1.0f, 3.0f, true};
// At 50 by 50 one arena holds 2500 enemies, half of what kMaxBodies allows for the whole world.
constexpr NumberRange kArenaSide{1.0f, 50.0f, true};

// The values fill PieceSchema by position: kind, number keys, least and greatest count, text keys,
// optional keys, own ranges. An optional key must also stand in its own list, which is why
// "portal" appears twice under keyHole; named only as optional, it would be refused as unknown.
std::vector<PieceSchema> worldPieceSchema() {
    return {
        {"spot", {"x", "y"}, 0, 1000, {"name"}},
        {"key", {"nr", "x", "y"}, 0, 1000, {}, {}, {{"nr", kKeyNumbers}}},
        {"keyHole",
         {"nr", "x", "y", "width", "height"},
         0,
         1000,
         {"portal"},
         {"portal"},
         {{"nr", kKeyNumbers}}},
        {"gate", {"x", "y", "width", "height"}, 0, 1000, {"shape"}},
        {"portal", {"x", "y"}, 0, 1000, {"name", "to"}, {"name"}},
        {"homePortal", {}, 0, 1, {"to"}},
        {"pentagon", {"x", "y"}, 0, 1000},
        {"blob", {"x", "y"}, 0, 1000},
        {"arena",
         {"x", "y", "rows", "columns", "spacing"},
         0,
         1000,
         {"enemies"},
         {},
         {{"rows", kArenaSide}, {"columns", kArenaSide}}},
        {"block", {"x", "y", "width", "height"}, 0, 10000},
        {"course", {"x", "y", "cell"}, 0, 100, {"name", "exit"}},
        {"courseRow", {}, 0, 10000, {"course", "cells"}},
    };
}

// On success error is left as it was, so go by the return value and not by whether the text is
// empty.
bool checkWorldPieces(const WorldLayout& layout, const WorldPieceRules& rules, const std::string& sourceName,
                      std::string& error) {
    return Checker(layout, rules, sourceName, error).run();
}

} // namespace World
