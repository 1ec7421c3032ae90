// libFuzzer target: any bytes given to the world layout parser, with the game's own kinds of piece,
// must neither crash nor hang, and a layout it accepts holds only finite numbers of the listed keys.

#include "game/SampleScene.h"
#include "world/WorldLayout.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto layout = World::parseWorldLayout(text, Game::layoutSchema(), "fuzz.txt", error);
    if (!layout) {
        if (!error.starts_with("fuzz.txt:")) {
            std::abort();
        }
        return 0;
    }
    for (const World::LayoutEntry& entry : layout->entries) {
        for (const auto& [key, value] : entry.values) {
            if (!std::isfinite(value)) {
                std::abort();
            }
        }
    }
    return 0;
}
