// Taking down a parent of N children, each with a sprite and a box collider on the parent's static
// body (how the blocks and a course's cells are built), beside freeing as many bare heap objects. The
// library fits each to a curve of N: ours must stay linear, as the bare side is, so that the largest
// world a layout may build goes down in a moment.

#include "BenchSteps.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

void oursTeardown(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        platform::RenderSystem renderSystem;
        platform::Engine engine(1);
        engine.services().provide(&renderSystem);
        platform::Scene& scene = engine.scene();
        platform::GameObject& parent = scene.createObject("Blocks");
        parent.addComponent<platform::RigidBody>(platform::BodyType::Static);
        for (int i = 0; i < count; ++i) {
            platform::GameObject& child = scene.createObject("Block", &parent);
            child.setPosition({static_cast<float>(i) * 2.0f, 0.0f});
            child.addComponent<platform::BoxCollider>(platform::Vec2{1.0f, 1.0f});
            child.addComponent<platform::SpriteRenderer>(platform::SpriteId::Block).setSize({1.0f, 1.0f});
        }
        scene.awaken(parent);
        // As in a game: a step has taken the new boxes into the broad phase (Box2D looks through
        // the boxes added since the last step for each one removed).
        engine.runFrame(kStep);
        state.ResumeTiming();
        scene.destroy(parent);
        scene.sweep();
    }
    state.SetComplexityN(count);
}
BENCHMARK(oursTeardown)
    ->Name("Ours/Teardown")
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

struct BareChild {
    float x = 0.0f;
    float size[2] = {1.0f, 1.0f};
};

void bareTeardown(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<BareChild>> children;
        for (std::size_t i = 0; i < count; ++i) {
            children.push_back(std::make_unique<BareChild>());
        }
        state.ResumeTiming();
        children.clear();
    }
    state.SetComplexityN(static_cast<std::int64_t>(count));
}
BENCHMARK(bareTeardown)
    ->Name("Bare/Teardown")
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace
