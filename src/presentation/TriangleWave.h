#pragma once
// The back-and-forth of the decorative animators: rises from 0 to length and falls back, period 2 × length.

/// length − |r − length| with r = t wrapped into [0, 2 × length]; 0 when length is not positive (a wave of no
/// height, rather than the not-a-number that wrapping by zero would give).
float triangleWave(float t, float length);
