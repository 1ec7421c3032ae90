/*
 * Emits particles from bursts, a steady rate and the emitter's movement into a pool of limited
 * size, and moves them until their lifetime ends. Each update first ages the particles already
 * alive, then emits new ones, so a new particle stays at its birth place with age zero until the
 * next update. Live particles fill the front of the pool, and liveCount_ marks where the free
 * entries begin. Fractions of a particle are carried between frames, which keeps emission
 * independent of the frame rate.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {

namespace {
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
} // namespace

// Runs on enable and on play, so a changed maxParticles takes effect then. Shrinking drops the
// live particles beyond the new size, and the count is cut to match.
void ParticleSystem::ensurePool() {
    const auto capacity = static_cast<std::size_t>(std::max(settings_.maxParticles, 0));
    if (pool_.size() != capacity) {
        pool_.resize(capacity);
        liveCount_ = std::min(liveCount_, static_cast<int>(capacity));
    }
}

// Restarts the emission but leaves particles already in flight alone. Taking the current position
// keeps the first update from laying a trail from an old place.
void ParticleSystem::play() {
    ensurePool();
    emitting_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
    distanceCarry_ = 0.0f;
    nextBurst_ = 0;
    lastEmitterPosition_ = gameObject().position();
}

void ParticleSystem::emitOne(Vec2 origin) {
    // A full pool drops the new particle before any random number is drawn.
    if (liveCount_ >= static_cast<int>(pool_.size())) {
        return;
    }
    // The order of the draws below is part of a seeded run: adding, removing or moving one changes
    // every later value from the same stream.
    Random& random = settings_.ownRandom ? ownRandom_ : engine().stream("particles");
    const float half = settings_.arcWidth * 0.5f;
    const float angle = (settings_.arcDirection + random.range(-half, half)) * kDegreesToRadians;
    const float speed = random.range(settings_.speedMin, settings_.speedMax);
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    Particle& particle = pool_[static_cast<std::size_t>(liveCount_++)];
    // The square root spreads births evenly over the disc's area: a draw of 0.25 gives half the
    // radius, and that inner disc holds a quarter of the area.
    particle.position = origin + direction * (settings_.emitRadius * std::sqrt(random.value()));
    particle.velocity = direction * speed;
    particle.age = 0.0f;
    // A lifetime above zero keeps age divided by lifetime finite.
    particle.lifetime = std::max(random.range(settings_.lifetimeMin, settings_.lifetimeMax), 1e-3f);
    particle.startSize = random.range(settings_.sizeMin, settings_.sizeMax);
    particle.rotation = random.range(0.0f, 360.0f);
    particle.color = settings_.startColor;
}

void ParticleSystem::advanceParticles(float delta) {
    // Drag 2 over 0.1 s keeps 0.8 of the velocity. The floor at zero makes a very long frame stop
    // the particle instead of reversing it.
    const float keep = std::max(0.0f, 1.0f - settings_.drag * delta);
    // Dead particles swap with the last live one, so the live ones stay packed at the front.
    for (int i = 0; i < liveCount_;) {
        Particle& particle = pool_[static_cast<std::size_t>(i)];
        particle.age += delta;
        if (particle.age >= particle.lifetime) {
            // The index stays put, because the particle moved in from the end has not been aged
            // this frame.
            particle = pool_[static_cast<std::size_t>(--liveCount_)];
            continue;
        }
        particle.velocity = (particle.velocity + settings_.gravity * delta) * keep;
        particle.position += particle.velocity * delta;
        ++i;
    }
}

void ParticleSystem::onUpdate() {
    const float delta = engine().time().deltaTime;
    advanceParticles(delta);
    if (emitting_) {
        const Vec2 here = gameObject().position();
        const float previous = cycleTime_;
        cycleTime_ += delta;
        // The loop stops at the first burst not yet due, so bursts must be listed in order of
        // time. A long frame can fire several.
        while (nextBurst_ < settings_.bursts.size() && settings_.bursts[nextBurst_].time <= cycleTime_) {
            for (int i = 0; i < settings_.bursts[nextBurst_].count; ++i) {
                emitOne(here);
            }
            ++nextBurst_;
        }
        // Time past the end of the cycle adds nothing: at 10 per second and duration 1, going from
        // 0.95 to 1.05 adds 0.5 particles, not 1.
        rateCarry_ += settings_.ratePerSecond * (std::min(cycleTime_, settings_.duration) - previous);
        distanceCarry_ += settings_.ratePerUnit * distance(here, lastEmitterPosition_);
        // A trail spreads its particles along the path moved this frame rather than bunching them.
        const int trail = static_cast<int>(distanceCarry_);
        distanceCarry_ -= static_cast<float>(trail);
        for (int i = 0; i < trail; ++i) {
            // Four particles land at 0.25, 0.5, 0.75 and 1 of the way, so the last is at the
            // emitter and the start, covered last frame, is not repeated.
            emitOne(
                lerp(lastEmitterPosition_, here, (static_cast<float>(i) + 1.0f) / static_cast<float>(trail)));
        }
        const int steady = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(steady);
        for (int i = 0; i < steady; ++i) {
            emitOne(here);
        }
        lastEmitterPosition_ = here;
        if (cycleTime_ >= settings_.duration) {
            if (settings_.looping) {
                // The time left over carries into the next cycle, and the lower bound avoids a
                // remainder by zero, which would be NaN.
                cycleTime_ = std::fmod(cycleTime_, std::max(settings_.duration, 1e-3f));
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
    if (settings_.destroyWhenFinished && isStopped()) {
        scene().destroy(gameObject());
    }
}

// Put somewhere by hand (a restart, a launch from elsewhere): the trail starts again there rather than
// streaking across the jump.
void ParticleSystem::onPlaced() {
    lastEmitterPosition_ = gameObject().position();
}

void ParticleSystem::onEnable() {
    ensurePool();
    if (settings_.ownRandom) {
        // Seeded by where the effect appears, so two effects in different places differ while a
        // seeded run still looks the same every time.
        const Vec2 p = gameObject().position();
        // The bits of x fill the upper half of the seed and those of y the lower, so the object
        // must be in its place before it is enabled.
        ownRandom_ = Random((std::uint64_t{std::bit_cast<std::uint32_t>(p.x)} << 32) |
                            std::bit_cast<std::uint32_t>(p.y));
    }
    registration_.attach(engine(), DrawLayer::World, DrawKind::Particles, this);
    if (settings_.playOnAwake) {
        play();
    }
}

void ParticleSystem::onDisable() {
    // Ends the drawing but keeps the pool and the emission state.
    registration_.detach();
}

} // namespace platform
