// Smooth-damp against the independently computed reference tables (single precision throughout).

#include "platform/core/SmoothDamp.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads one row of numbers per line, skipping blank lines and # comments and dropping the arrow
// between inputs and expected outputs. A file that cannot be opened gives no rows, so callers must
// assert that the table is not empty or their loops would pass without checking anything.
std::vector<std::vector<float>> readTable(const std::string& file) {
    std::ifstream in(testsupport::testDataDir() / file);
    std::vector<std::vector<float>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::vector<float> row;
        std::string field;
        while (fields >> field) {
            if (field != "->") {
                // Parsing straight to float rounds once; going through double could round twice
                // and shift the last bit.
                row.push_back(std::strtof(field.c_str(), nullptr));
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Distance in units in the last place between two floats of the same sign.
std::int64_t ulps(float a, float b) {
    // Also covers 0 and -0, which are equal but have different bit patterns.
    if (a == b) {
        return 0;
    }
    std::int32_t ia = 0;
    std::int32_t ib = 0;
    // For floats of one sign the bit patterns, read as integers, count in step with the values:
    // 1.0f and the next float above it differ by 1.
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    if ((ia < 0) != (ib < 0)) {
        // Across zero the patterns cannot be subtracted meaningfully, so tiny values count as
        // equal and others as far apart.
        return std::abs(a - b) < 1e-30f ? 0 : INT32_MAX;
    }
    return std::llabs(static_cast<std::int64_t>(ia) - ib);
}

// The cubic's terms may be summed in another order than the reference did: allow a few roundings.
constexpr std::int64_t kUlpTolerance = 8;

TEST(SmoothDamp, RealFormMatchesReferenceTable) {
    const auto rows = readTable("smooth_damp_real.tsv");
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 8u);
        // smoothDamp updates the velocity in place, so it works on a copy and the row keeps the
        // input for the trace.
        float velocity = r[2];
        const float result = platform::smoothDamp(r[0], r[1], velocity, r[3], r[4], r[5]);
        SCOPED_TRACE(::testing::Message() << "current " << r[0] << " target " << r[1] << " velocity " << r[2]
                                          << " T " << r[3] << " max " << r[4] << " delta " << r[5]);
        EXPECT_LE(ulps(result, r[6]), kUlpTolerance) << result << " vs " << r[6];
        EXPECT_LE(ulps(velocity, r[7]), kUlpTolerance) << velocity << " vs " << r[7];
    }
}

TEST(SmoothDamp, VectorFormMatchesReferenceTable) {
    const auto rows = readTable("smooth_damp_vec2.tsv");
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        // Nine inputs, with current, target and velocity as x and y pairs, then four expected
        // outputs.
        ASSERT_EQ(r.size(), 13u);
        platform::Vec2 velocity{r[4], r[5]};
        const platform::Vec2 result =
            platform::smoothDamp({r[0], r[1]}, {r[2], r[3]}, velocity, r[6], r[7], r[8]);
        SCOPED_TRACE(::testing::Message() << "from (" << r[0] << "," << r[1] << ") to (" << r[2] << ","
                                          << r[3] << ") T " << r[6] << " max " << r[7] << " delta " << r[8]);
        EXPECT_LE(ulps(result.x, r[9]), kUlpTolerance) << result.x << " vs " << r[9];
        EXPECT_LE(ulps(result.y, r[10]), kUlpTolerance) << result.y << " vs " << r[10];
        EXPECT_LE(ulps(velocity.x, r[11]), kUlpTolerance) << velocity.x << " vs " << r[11];
        EXPECT_LE(ulps(velocity.y, r[12]), kUlpTolerance) << velocity.y << " vs " << r[12];
    }
}

} // namespace
