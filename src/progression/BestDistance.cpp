/*
 * Keeps the best distance as decimal text in the store, checking it on every read and writing only
 * when it grows.
 */
#include "progression/BestDistance.h"

#include "platform/storage/PreferencesStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace BestDistance {

int load(platform::PreferencesStore& store) {
    const std::string text = store.getString(kStoreKey);
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "12x", an empty text or one too large for an int all read
    // as 0.
    if (status != std::errc() || end != text.data() + text.size() || value < 0) {
        return 0;
    }
    return std::min(value, kMost);
}

int record(platform::PreferencesStore& store, float distance) {
    const int best = load(store);
    // NaN compares false both ways and is left out with the distances behind the start.
    if (!(distance > static_cast<float>(best))) {
        return best;
    }
    const int reached =
        distance >= static_cast<float>(kMost) ? kMost : static_cast<int>(std::floor(distance));
    // Rounding down can undo the gain: 120.7 beats a best of 120 but floors to 120, so nothing is
    // written.
    if (reached > best) {
        store.setString(kStoreKey, std::to_string(reached));
    }
    return std::max(reached, best);
}

} // namespace BestDistance
