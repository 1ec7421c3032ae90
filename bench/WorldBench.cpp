// A frame of a run in flight in the shipped world, with every world piece loaded (keys, key holes,
// gates, portals, blocks, filled arenas and the obstacle courses), beside the same frame in a world
// of the ground alone.

#include "BenchSteps.h"
#include "GameFixture.h"
#include "game/GameController.h"
#include "game/SampleScene.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerMovement.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// Both worlds play the same number of frames, so that each is measured over the same stretch of its
// run (a run's later frames have more entities about).
constexpr benchmark::IterationCount kFrames = 20000;

// The shipped layout's camera and ground lines, and nothing else.
std::filesystem::path groundOnlyLayout(const testsupport::ScratchDir& folder) {
    std::ifstream shipped(Game::defaultLayoutFile());
    const std::filesystem::path path = folder.path() / "ground.txt";
    std::ofstream out(path);
    std::string line;
    while (std::getline(shipped, line)) {
        if (line.rfind("camera", 0) == 0 || line.rfind("ground", 0) == 0) {
            out << line << "\n";
        }
    }
    return path;
}

// The player is flung the same way in both worlds (a hop up and to the right every second), so the
// two runs cover the same ground and differ only by the world pieces along it.
void runWorldFrame(benchmark::State& state, const std::filesystem::path& layout) {
    testsupport::GameFixture game(9, layout);
    game.startRun();
    game.landPlayer();
    Player::PlayerMovement& player = *Player::PlayerMovement::Instance;
    player.health.constantDamage = 0.0f;
    long frame = 0;
    for (auto _ : state) {
        if (frame++ % 120 == 0) {
            player.rig.rb->setVelocity({5.0f, 14.0f});
        }
        game.engine->runFrame(kFrame);
    }
    state.counters["playing"] = Game::GameController::Instance->playing ? 1.0 : 0.0;
    state.counters["objects"] = static_cast<double>(game.engine->scene().objectCount());
}

void worldWithEveryPiece(benchmark::State& state) {
    runWorldFrame(state, Game::defaultLayoutFile());
}
BENCHMARK(worldWithEveryPiece)->Name("Ours/WorldFrame")->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void worldOfGroundOnly(benchmark::State& state) {
    const testsupport::ScratchDir folder("bench-world");
    runWorldFrame(state, groundOnlyLayout(folder));
}
BENCHMARK(worldOfGroundOnly)->Name("Bare/WorldFrame")->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

} // namespace
