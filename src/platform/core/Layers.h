#pragma once
// Names of the 32 collision layers and the layer masks built from them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Layers {
public:
    static constexpr int kCount = 32;

    Layers();
    /// Gives a layer index a name (layer 0 is "Default").
    void setName(int layer, std::string name);
    /// The index of a named layer, or -1.
    int index(std::string_view name) const;
    /// The name of a layer index ("" when unnamed).
    const std::string& name(int layer) const;
    /// A mask with the bit of each named layer set; unknown names add nothing.
    std::uint32_t mask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, kCount> names_;
};

} // namespace platform
