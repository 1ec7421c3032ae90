#pragma once
// Weak references to pooled scene objects: a handle outlives its object safely and can tell that the
// object is gone (its slot's generation has moved on).

#include <cstdint>
#include <functional>

namespace platform {

struct ObjectHandle {
    std::uint32_t index = 0;
    /// Generation 0 is never issued, so a default handle refers to nothing.
    std::uint32_t generation = 0;

    constexpr bool isNull() const { return generation == 0; }
    constexpr bool operator==(const ObjectHandle&) const = default;
};

} // namespace platform

// Both halves in one 64-bit key, which the standard hash folds into a size_t of any width (the browser
// build's is 32 bits, where shifting a size_t by 32 would be undefined).
template <> struct std::hash<platform::ObjectHandle> {
    std::size_t operator()(const platform::ObjectHandle& h) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{h.generation} << 32) | h.index);
    }
};
