// The world's lava moves with game time where the camera looks: lava out of view waits and, once in
// view (the camera coming to it or the lava coming to the camera), shows exactly what lava of its kind
// in view shows; its heat keeps its edge at the lava's face; and lava of other kinds beside it never
// changes what one kind shows.

#include "presentation/LavaFlows.h"
#include "presentation/LavaFlow.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::GameObject;
using platform::SpriteRenderer;
using platform::Vec2;

struct Kind {
    Vec2 flow;
    float swell;
    float swellRate;
};
const Kind kFloor{{0.6f, 0.0f}, 0.25f, 0.7f};
const Kind kWall{{0.0f, 2.2f}, 0.35f, 1.3f};

// An engine with a camera at the origin, 17.8 by 10 units of view, and the world's lava flows.
class LavaWorld {
public:
    LavaWorld() {
        engine.services().provide(&renderSystem);
        renderSystem.setScreenSize({1280.0f, 720.0f});
        camera = &engine.scene().createObject("Camera");
        camera->addComponent<platform::Camera>().setOrthographicSize(5.0f);
        flows = &engine.scene().createObject("Lava Flows").addComponent<LavaFlows>();
        engine.scene().awakenAll();
    }

    // A 4 by 1 lava block at a place, its heat rising 1.8 above its top face.
    LavaFlow& lava(Vec2 at, const Kind& kind) {
        GameObject& o = engine.scene().createObject("Lava");
        o.setPosition(at);
        GameObject& swirls = engine.scene().createObject("Swirls", &o);
        auto& pattern = swirls.addComponent<SpriteRenderer>();
        pattern.setSize({4.0f, 1.0f});
        pattern.setTile({5.0f, 5.0f});
        GameObject& heatObject = engine.scene().createObject("Heat", &o);
        auto& flow = o.addComponent<LavaFlow>();
        flow.pattern = &pattern;
        flow.heat = &heatObject.addComponent<SpriteRenderer>();
        flow.flow = kind.flow;
        flow.heatEdge = {0.0f, 0.5f};
        flow.heatSize = {4.0f, 1.8f};
        flow.swell = kind.swell;
        flow.swellRate = kind.swellRate;
        engine.scene().awaken(o);
        flows->Add(flow);
        return flow;
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.runFrame(1.0f / 60.0f);
        }
    }

    static void expectSameLook(const LavaFlow& got, const LavaFlow& want, const char* what) {
        EXPECT_EQ(got.pattern->tileOffset(), want.pattern->tileOffset()) << what;
        EXPECT_EQ(got.heat->size(), want.heat->size()) << what;
        EXPECT_EQ(got.heat->gameObject().localPosition(), want.heat->gameObject().localPosition()) << what;
    }

    platform::RenderSystem renderSystem;
    platform::Engine engine;
    GameObject* camera = nullptr;
    LavaFlows* flows = nullptr;
};

class LavaFlowsTest : public ::testing::Test, public LavaWorld {};

TEST_F(LavaFlowsTest, LavaOutOfViewWaitsAndShowsWhatItsKindShowsOnceInView) {
    LavaFlow& near = lava({2.0f, -3.0f}, kFloor);
    // Past the view's half width (8.9 units) with a margin, and the heat's reach (5 units).
    LavaFlow& far = lava({20.0f, -3.0f}, kFloor);
    LavaFlow& wall = lava({-300.0f, 0.0f}, kFloor);
    const Vec2 farOffset = far.pattern->tileOffset();
    const Vec2 farHeat = far.heat->size();
    run(40);
    EXPECT_NE(near.pattern->tileOffset(), farOffset) << "the swirls in view drift";
    EXPECT_EQ(far.pattern->tileOffset(), farOffset) << "lava out of view is left as it was";
    EXPECT_EQ(far.heat->size(), farHeat);

    // Both in view from here.
    camera->setPosition({10.0f, 0.0f});
    run(1);
    expectSameLook(far, near, "the camera came to it");
    wall.gameObject().setPosition({12.0f, 2.0f});
    run(1);
    expectSameLook(wall, near, "it came to the camera");
}

TEST_F(LavaFlowsTest, TheHeatSwellsAwayFromTheLavaFaceWithinItsSwell) {
    LavaFlow& flow = lava({0.0f, 0.0f}, kFloor);
    float least = 10.0f;
    float most = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        run(1);
        const float height = flow.heat->size().y;
        least = std::min(least, height);
        most = std::max(most, height);
        // Its lower edge stays on the top face, half the block's height above its centre.
        EXPECT_NEAR(flow.heat->gameObject().localPosition().y - height * 0.5f, 0.5f, 1e-5f);
        EXPECT_FLOAT_EQ(flow.heat->size().x, 4.0f);
        const Vec2 offset = flow.pattern->tileOffset();
        EXPECT_GE(offset.x, 0.0f);
        EXPECT_LT(offset.x, 5.0f);
    }
    // Five seconds hold several breaths: the reach goes well up and down, never past the swell.
    EXPECT_GE(least, 1.8f * 0.75f - 1e-4f);
    EXPECT_LE(most, 1.8f * 1.25f + 1e-4f);
    EXPECT_GT(most - least, 1.8f * 0.25f);
}

TEST_F(LavaFlowsTest, EachKindShowsTheSameWhateverLavaLiesBesideIt) {
    // The same two kinds, alone in a world of their own and side by side in this one.
    std::vector<LavaFlow*> mixed;
    for (int i = 0; i < 4; ++i) {
        mixed.push_back(&lava({-4.0f + 2.5f * static_cast<float>(i), 0.0f}, i % 2 == 0 ? kWall : kFloor));
    }
    LavaWorld floorAlone;
    LavaFlow& floor = floorAlone.lava({0.0f, 0.0f}, kFloor);
    LavaWorld wallAlone;
    LavaFlow& wall = wallAlone.lava({0.0f, 0.0f}, kWall);
    for (int step = 0; step < 5; ++step) {
        run(7);
        floorAlone.run(7);
        wallAlone.run(7);
        for (std::size_t i = 0; i < mixed.size(); ++i) {
            EXPECT_EQ(mixed[i]->pattern->tileOffset(), (i % 2 == 0 ? wall : floor).pattern->tileOffset());
            EXPECT_EQ(mixed[i]->heat->size(), (i % 2 == 0 ? wall : floor).heat->size());
        }
    }
}

TEST_F(LavaFlowsTest, LavaAndTheFlowsMayGoInEitherOrder) {
    LavaFlow& gone = lava({-2.0f, 0.0f}, kFloor);
    LavaFlow& kept = lava({2.0f, 0.0f}, kFloor);
    run(2);
    engine.scene().destroy(gone.gameObject());
    run(1);
    const Vec2 before = kept.pattern->tileOffset();
    run(10);
    EXPECT_NE(kept.pattern->tileOffset(), before) << "the lava left goes on moving";
    // The flows first, then a lava: neither is left holding the other.
    engine.scene().destroy(flows->gameObject());
    run(1);
    engine.scene().destroy(kept.gameObject());
    run(1);
}

} // namespace
