/*
 * Keeps a fixed table of layer names and turns names into indices and bit masks by linear search,
 * where the lowest matching index wins.
 */
#include "platform/core/Layers.h"

namespace platform {

Layers::Layers() {
    names_[0] = "Default";
}

void Layers::setName(int layer, std::string name) {
    // An index outside 0 to 31 is ignored.
    if (layer >= 0 && layer < kCount) {
        names_[static_cast<std::size_t>(layer)] = std::move(name);
    }
}

int Layers::index(std::string_view name) const {
    for (int i = 0; i < kCount; ++i) {
        if (names_[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& Layers::name(int layer) const {
    // The result is a reference, so the out-of-range case needs a string that outlives the call.
    static const std::string none;
    return layer >= 0 && layer < kCount ? names_[static_cast<std::size_t>(layer)] : none;
}

std::uint32_t Layers::mask(std::initializer_list<std::string_view> names) const {
    std::uint32_t bits = 0;
    for (std::string_view n : names) {
        const int i = index(n);
        if (i >= 0) {
            // Names on layers 0 and 3 give 1 | 8 = 9.
            bits |= 1u << static_cast<unsigned>(i);
        }
    }
    return bits;
}

} // namespace platform
