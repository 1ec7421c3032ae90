#pragma once
// A pooled particle effect in world space: bursts at set times, a steady stream per second, and a
// trail per world unit the emitter moves (a jump made by game code leaves none). Particles are drawn
// with one sprite, shrink and fade over their life, and draw their randomness from the engine's
// stream kept for particles (never the game's own draws), so a seeded run repeats and an effect shown
// or not never changes how it plays.

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/core/Vec2.h"
#include "platform/render/DrawRegistration.h"
#include "platform/render/SpriteId.h"

#include <vector>

namespace platform {

/// A number of particles emitted at once, a given time after the effect starts.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

struct ParticleSettings {
    /// Seconds of one emission cycle.
    float duration = 1.0f;
    /// Starts the cycle again when it ends.
    bool looping = false;
    /// Starts playing whenever the component is enabled.
    bool playOnAwake = true;
    /// Destroys the object once the effect has stopped and its last particle died.
    bool destroyWhenFinished = false;
    /// Most particles alive at once; the pool never grows past it.
    int maxParticles = 64;
    float lifetimeMin = 0.5f;
    float lifetimeMax = 1.0f;
    /// World units per second, in a direction within the emission arc.
    float speedMin = 1.0f;
    float speedMax = 3.0f;
    /// Diameter in world units at birth.
    float sizeMin = 0.2f;
    float sizeMax = 0.4f;
    /// Size at death as a fraction of the birth size.
    float endSizeFactor = 0.0f;
    /// Alpha at death as a fraction of the start colour's.
    float endAlphaFactor = 0.0f;
    /// Colour given to each particle when it is emitted.
    Color startColor;
    /// World units per second squared added to every particle's velocity (negative falls).
    Vec2 gravity;
    /// Fraction of speed lost per second.
    float drag = 0.0f;
    /// Centre and full width in degrees of the arc particles fly out in (360 for every way).
    float arcDirection = 90.0f;
    float arcWidth = 360.0f;
    /// Radius of the disc particles are born in around the emitter.
    float emitRadius = 0.0f;
    /// Particles per second while emitting.
    float ratePerSecond = 0.0f;
    /// Particles per world unit the emitter travels while emitting (a trail).
    float ratePerUnit = 0.0f;
    std::vector<ParticleBurst> bursts;
    SpriteId sprite = SpriteId::GlowDot;
    /// Draws its randomness from a stream of its own, seeded by where the effect appears, instead of
    /// the one all particles share. For an effect whose end times play (an explosion lasts as long as
    /// its bursts), so that no other effect, shown or not, shifts it.
    bool ownRandom = false;
    int sortOrder = 0;
};

/// One live particle, as the renderer reads it.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 0.2f;
    float rotation = 0.0f;
    Color color;
};

class ParticleSystem : public Behaviour {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {}

    /// The tuning; changes apply to particles emitted afterwards.
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    /// Shortcut for the colour new particles get.
    void setStartColor(Color color) { settings_.startColor = color; }
    Color startColor() const { return settings_.startColor; }

    /// Starts (or restarts) the emission cycle from its beginning.
    void play();
    /// Neither emitting nor showing any particle.
    bool isStopped() const { return !emitting_ && liveCount_ == 0; }
    /// Particles alive now.
    int particleCount() const { return liveCount_; }
    /// The live particles (the first particleCount() entries of the pool).
    const Particle* particles() const { return pool_.data(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onPlaced() override;

private:
    void ensurePool();
    void emitOne(Vec2 origin);
    void advanceParticles(float delta);

    ParticleSettings settings_;
    Random ownRandom_;
    std::vector<Particle> pool_;
    int liveCount_ = 0;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    float distanceCarry_ = 0.0f;
    Vec2 lastEmitterPosition_;
    std::size_t nextBurst_ = 0;
    DrawRegistration registration_;
};

} // namespace platform
