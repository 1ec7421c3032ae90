#pragma once
// The time steps the benchmarks advance by: one physics step (the engine's fixed step, and the
// step of the bare Box2D worlds beside it), and one frame at 120 frames a second.

inline constexpr float kStep = 0.02f;
inline constexpr float kFrame = 1.0f / 120.0f;
