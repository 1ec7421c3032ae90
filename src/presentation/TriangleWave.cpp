/*
 * Wraps t into one period and mirrors its second half: t 7 with length 2 gives r 3, result 1.
 */
#include "presentation/TriangleWave.h"

#include <algorithm>
#include <cmath>

float triangleWave(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    const float period = length * 2.0f;
    const float r = std::clamp(t - std::floor(t / period) * period, 0.0f, period);
    return length - std::fabs(r - length);
}
