#include "platform/core/Engine.h"

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace platform {
namespace {

// Keeps the sound stream apart from the game's own draws for the same seed.
constexpr std::uint64_t kSoundStream = 0x50F7D5A11EC7ull;

// FNV-1a over the name: a named stream's distance from the seed, the same on every machine.
std::uint64_t nameHash(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    }
    return hash;
}

} // namespace

Engine::Engine(std::uint64_t seed)
    : seed_(seed), random_(seed), soundRandom_(seed ^ kSoundStream),
      physics_(std::make_unique<PhysicsWorld>(*this)), scene_(std::make_unique<Scene>(*this)) {}

Random& Engine::stream(std::string_view name) {
    auto found = streams_.find(name);
    if (found == streams_.end()) {
        found = streams_.emplace(std::string(name), Random(seed_ ^ nameHash(name))).first;
    }
    return found->second;
}

Engine::~Engine() {
    // Objects go before the world their bodies live in.
    scene_.reset();
    physics_.reset();
}

void Engine::runFrame(float realDelta) {
    input_.beginFrame(inputSource_);

    time_.unscaledDeltaTime = std::clamp(realDelta, 0.0f, time_.maximumDeltaTime);
    const float scale = std::max(0.0f, time_.timeScale);
    const float scaledDelta = time_.unscaledDeltaTime * scale;
    time_.unscaledTime += time_.unscaledDeltaTime;
    time_.time += scaledDelta;
    accumulator_ += scaledDelta;

    runFixedSteps();

    time_.deltaTime = scaledDelta;
    time_.interpolation = static_cast<float>(accumulator_ / Time::kFixedDeltaTime);
    scene_->runStartPhase();
    scene_->runUpdatePhase();
    delayedCalls_.runDue(time_.time, *scene_);
    scene_->runLateUpdatePhase();
    scene_->sweep();
    ++time_.frameCount;
}

void Engine::runFixedSteps() {
    int steps = 0;
    while (accumulator_ >= Time::kFixedDeltaTime && steps < Time::kMaxStepsPerFrame) {
        time_.inFixedStep = true;
        time_.deltaTime = Time::kFixedDeltaTime;
        scene_->runFixedUpdatePhase();
        physics_->step(Time::kFixedDeltaTime);
        physics_->dispatchContacts();
        time_.fixedTime += Time::kFixedDeltaTime;
        accumulator_ -= Time::kFixedDeltaTime;
        ++steps;
    }
    time_.inFixedStep = false;
    if (steps == Time::kMaxStepsPerFrame) {
        // Too far behind: drop the backlog rather than spiral into ever longer frames.
        accumulator_ = std::min(accumulator_, static_cast<double>(Time::kFixedDeltaTime) * 0.999);
    }
}

} // namespace platform
