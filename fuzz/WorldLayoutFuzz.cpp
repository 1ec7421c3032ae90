// libFuzzer target: any bytes given to the world layout parser and the checks of its pieces' links,
// with the game's own kinds of piece, must neither crash nor hang, and a layout they accept holds only
// finite numbers.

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
    static const std::vector<World::PieceSchema> schema = Game::layoutSchema();
    static const World::WorldPieceRules rules = Game::worldPieceRules();
    const auto layout = World::parseWorldLayout(text, schema, "fuzz.txt", error);
    if (!layout || !World::checkWorldPieces(*layout, rules, "fuzz.txt", error)) {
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
