/*
 * Keeps a list of flows with the reach each had when it was added, and on each update shows those
 * whose box overlaps the slightly widened camera view. Flows shown at the same game time share
 * their waves and drifts through two small caches. The list holds plain pointers and each flow
 * points back here, so a flow must be removed before it goes away.
 */
#include "presentation/LavaFlows.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/LavaFlow.h"

#include <cmath>
#include <vector>

namespace {

// The view is widened by this share on every side, so that nothing drawn just past its edge (a
// colour fringe pulled inwards, a shaken camera's first frame) shows lava that has stood still.
constexpr float kViewMargin = 1.1f;

} // namespace

void LavaFlows::Add(LavaFlow& flow) {
    flows_.push_back({&flow, flow.Reach()});
    flow.flows_ = this;
    show(flow, engine().time().time);
}

// The flow's own back pointer is left as it is; a flow that isn't listed changes nothing.
void LavaFlows::Remove(const LavaFlow& flow) {
    std::erase_if(flows_, [&flow](const Entry& e) { return e.flow == &flow; });
}

void LavaFlows::onDestroy() {
    for (const Entry& e : flows_) {
        e.flow->flows_ = nullptr;
    }
    flows_.clear();
}

void LavaFlows::onUpdate() {
    const platform::Camera* camera = platform::Camera::main(engine());
    if (camera == nullptr) {
        return;
    }
    const platform::Vec2 centre = camera->position();
    const platform::Vec2 half = camera->halfExtents() * kViewMargin;
    const double time = engine().time().time;
    for (const Entry& e : flows_) {
        const platform::Vec2 d = e.flow->Centre() - centre;
        // Two boxes overlap when their centres are closer than their half sizes added up, on both
        // axes: with half.x 11 and reach.x 3, a flow 13 units away is shown and one 14 away is
        // not.
        if (std::abs(d.x) < half.x + e.reach.x && std::abs(d.y) < half.y + e.reach.y &&
            e.flow->isActiveAndEnabled()) {
            show(*e.flow, time);
        }
    }
}

void LavaFlows::show(LavaFlow& flow, double time) {
    // Cached values hold for one exact time only, so a new time empties both lists before anything
    // is looked up.
    if (time != sharedTime_) {
        waves_.clear();
        drifts_.clear();
        sharedTime_ = time;
    }
    platform::Vec2 offset;
    if (flow.pattern != nullptr) {
        const platform::Vec2 tile = flow.pattern->tile();
        offset = {driftFor(flow.flow.x, tile.x, time), driftFor(flow.flow.y, tile.y, time)};
    }
    flow.Show(offset, waveFor(flow.swellRate, time));
}

double LavaFlows::waveFor(float rate, double time) {
    for (const Wave& w : waves_) {
        if (w.rate == rate) {
            return w.value;
        }
    }
    waves_.push_back({rate, LavaFlow::Wave(time, rate)});
    return waves_.back().value;
}

float LavaFlows::driftFor(float speed, float tile, double time) {
    for (const Drift& d : drifts_) {
        if (d.speed == speed && d.tile == tile) {
            return d.value;
        }
    }
    drifts_.push_back({speed, tile, LavaFlow::Drift(time, speed, tile)});
    return drifts_.back().value;
}
