#pragma once
// A linear fade of an alpha multiplier towards a target over a duration (interface cross-fades).

#include <algorithm>

namespace platform {

class AlphaFade {
public:
    /// The multiplier now.
    float value() const { return value_; }
    /// Sets the multiplier at once and cancels any fade.
    void set(float alpha) {
        value_ = alpha;
        from_ = alpha;
        target_ = alpha;
        remaining_ = 0.0f;
    }
    /// Fades from the current value to the target over duration seconds (at once if not positive).
    void start(float target, float duration) {
        from_ = value_;
        target_ = target;
        duration_ = duration;
        remaining_ = duration;
        if (duration <= 0.0f) {
            set(target);
        }
    }
    /// Advances the fade by delta seconds.
    void advance(float delta) {
        if (remaining_ <= 0.0f) {
            return;
        }
        remaining_ = std::max(0.0f, remaining_ - delta);
        value_ = target_ + (from_ - target_) * (remaining_ / duration_);
    }
    /// Whether a fade is still running.
    bool fading() const { return remaining_ > 0.0f; }

private:
    float value_ = 1.0f;
    float from_ = 1.0f;
    float target_ = 1.0f;
    float duration_ = 0.0f;
    float remaining_ = 0.0f;
};

} // namespace platform
