#include "platform/ui/FocusNavigation.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {
namespace {

// How far apart two intervals lie; 0 when they overlap or touch.
float intervalGap(float aMin, float aMax, float bMin, float bMax) {
    return std::max({bMin - aMax, aMin - bMax, 0.0f});
}

Vec2 centreOf(const ScreenRect& r) {
    return r.min + r.size * 0.5f;
}

// A rectangle's extent along the move, turned so that the move goes towards larger values.
struct Span {
    float lo = 0.0f;
    float hi = 0.0f;
};

Span along(const ScreenRect& r, bool horizontal, float sign) {
    const float lo = horizontal ? r.min.x : r.min.y;
    const float hi = horizontal ? r.max().x : r.max().y;
    return sign > 0.0f ? Span{lo, hi} : Span{-hi, -lo};
}

struct Candidate {
    std::size_t index = 0;
    bool inLine = false;
    /// From the focused button's leading edge to the candidate's near edge, and to its far edge.
    float gap = 0.0f;
    float farEdge = 0.0f;
    /// The gap across the move and the offset of the centres across it.
    float across = 0.0f;
    float offset = 0.0f;
    float distance() const { return gap + 2.0f * across + 0.25f * offset; }
};

// Whether a is the better place to go than b. In line comes first, except that moving up or down a
// button off the line wins when the one in line lies wholly beyond it (a row is not skipped for a
// button straight above the next one); otherwise the nearer, a sideways step counting double.
bool better(const Candidate& a, const Candidate& b, bool horizontal) {
    if (a.inLine != b.inLine) {
        const Candidate& line = a.inLine ? a : b;
        const Candidate& off = a.inLine ? b : a;
        const bool lineWins = horizontal || line.gap < off.farEdge;
        return lineWins == a.inLine;
    }
    return a.distance() < b.distance();
}

} // namespace

std::size_t moveFocus(std::span<const ScreenRect> rects, std::size_t from, FocusMove move) {
    if (from >= rects.size()) {
        return from;
    }
    const ScreenRect& a = rects[from];
    const bool horizontal = move == FocusMove::Left || move == FocusMove::Right;
    const float sign = move == FocusMove::Right || move == FocusMove::Up ? 1.0f : -1.0f;
    const Span mine = along(a, horizontal, sign);
    const Vec2 ca = centreOf(a);
    std::optional<Candidate> best;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const ScreenRect& b = rects[i];
        const Span theirs = along(b, horizontal, sign);
        // Only what lies that way: both its edges further on than ours.
        if (i == from || theirs.lo <= mine.lo || theirs.hi <= mine.hi) {
            continue;
        }
        const Vec2 cb = centreOf(b);
        Candidate c;
        c.index = i;
        c.gap = std::max(theirs.lo - mine.hi, 0.0f);
        c.farEdge = theirs.hi - mine.hi;
        c.across = horizontal ? intervalGap(a.min.y, a.max().y, b.min.y, b.max().y)
                              : intervalGap(a.min.x, a.max().x, b.min.x, b.max().x);
        c.inLine = c.across == 0.0f;
        c.offset = std::abs(horizontal ? cb.y - ca.y : cb.x - ca.x);
        if (!best || better(c, *best, horizontal)) {
            best = c;
        }
    }
    return best ? best->index : from;
}

std::size_t firstInReadingOrder(std::span<const ScreenRect> rects) {
    if (rects.empty()) {
        return 0;
    }
    // The top row: those level with the highest top edge (y up).
    std::size_t top = 0;
    for (std::size_t i = 1; i < rects.size(); ++i) {
        if (rects[i].max().y > rects[top].max().y) {
            top = i;
        }
    }
    std::size_t first = top;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const bool level =
            intervalGap(rects[top].min.y, rects[top].max().y, rects[i].min.y, rects[i].max().y) == 0.0f &&
            rects[i].min.y < rects[top].max().y;
        if (level && rects[i].min.x < rects[first].min.x) {
            first = i;
        }
    }
    return first;
}

} // namespace platform
