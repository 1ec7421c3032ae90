// A frame of a run in flight (the whole game scene with the bot playing: player, camera, health
// bar, spawner), headless. An absolute figure: there is no simpler code doing the same work.

#include "BenchSteps.h"
#include "GameFixture.h"
#include "game/AutoPlayer.h"
#include "game/GameController.h"

#include <benchmark/benchmark.h>

namespace {

void runFrameInFlight(benchmark::State& state) {
    testsupport::GameFixture game(9);
    Game::AutoPlayer bot(*game.engine, 9);
    game.engine->setInputSource(&bot);
    // Warm up into the middle of a run: started, landed, flinging.
    game.runFrames(600, kFrame);
    for (auto _ : state) {
        game.engine->runFrame(kFrame);
    }
    state.counters["playing"] = Game::GameController::Instance->playing ? 1.0 : 0.0;
}
BENCHMARK(runFrameInFlight)->Name("RunFrame")->Unit(benchmark::kMicrosecond);

} // namespace
