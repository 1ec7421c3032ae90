#pragma once
// The furthest any run has ended from the start, in whole world units, kept apart from the save
// record under a store key of its own (the save text keeps exactly its own fields). Erasing the
// store erases it with everything else.

#include <string_view>

namespace platform {
class PreferencesStore;
}

namespace BestDistance {

inline constexpr std::string_view kStoreKey = "bestDistance";
/// The furthest the track can mark; a stored value beyond it is read as this.
inline constexpr int kMost = 1000000;

/// The stored best, or 0 when none is stored or the text is not a whole number of 0 to kMost.
int load(platform::PreferencesStore& store);
/// Stores a run's end when it lies further than the stored best, and returns the best with it.
/// A run ending behind the start counts as 0.
int record(platform::PreferencesStore& store, float distance);

} // namespace BestDistance
