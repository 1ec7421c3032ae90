#pragma once
// Plain 2-D vector of reals in world units (x to the right, y up).

#include <cmath>
#include <numbers>

namespace platform {

/// Degrees in a radian, in single precision as angles from atan2 are turned into rotations.
inline constexpr float kRadiansToDegrees = 57.29578f;
/// Half a turn and a whole turn in radians, in single precision.
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    /// Length of the vector.
    float length() const { return std::sqrt(x * x + y * y); }
    /// Squared length, cheaper where only comparisons are needed.
    constexpr float lengthSquared() const { return x * x + y * y; }
    /// The unit vector in the same direction, or zero for a (near) zero vector.
    Vec2 normalized() const {
        const float len = length();
        return len > 1e-5f ? Vec2{x / len, y / len} : Vec2{};
    }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
/// Dot product.
constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
/// Linear interpolation from a to b by t (not clamped).
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
/// The vector scaled by each component of another (an object's scale applied to a local offset).
constexpr Vec2 scaled(Vec2 v, Vec2 scale) {
    return {v.x * scale.x, v.y * scale.y};
}
/// Distance between two points.
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// A 3-D vector, for the few places (random points in the unit sphere) that use a z.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

} // namespace platform
