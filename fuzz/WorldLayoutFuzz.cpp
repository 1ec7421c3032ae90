// libFuzzer target: any bytes given to the game as its world layout file must neither crash nor hang,
// whether the checks refuse them or the game builds its world from them. A layout the checks accept
// holds only finite numbers, and its world is built as at the start: then every arena is filled, as
// each run fills it, and must hold the enemies its layout asks for (a course's arena a spike for each
// of its '^' cells), and the world must stay within what the checks' bounds allow.

#include "ScratchFolder.h"
#include "game/GameController.h"
#include "game/SampleScene.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PreferencesStore.h"
#include "world/Arena.h"
#include "world/CourseMap.h"
#include "world/WorldLayout.h"
#include "world/WorldPieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// What every start of the game shares: the data folder (each start finds the save the last one
// left), the sounds (made once, they take a while) and the folder the layout is written to.
struct Shared {
    Shared() : folder("world"), store(folder.path() / "data"), layout(folder.path() / "world.txt") {
        platform::setLogToStderr(false);
    }

    // First, so that it goes last, after the store has written what it holds.
    ScratchFolder folder;
    platform::PreferencesStore store;
    platform::ClipLibrary clips;
    std::filesystem::path layout;
};

// The enemies each arena of the layout should hold once filled, in the order the scene builds them:
// the arena pieces, then the spikes of each course that has some.
std::vector<std::size_t> expectedArenas(const World::WorldLayout& layout) {
    std::vector<std::size_t> enemies;
    for (const World::LayoutEntry* arena : layout.all("arena")) {
        enemies.push_back(static_cast<std::size_t>((*arena)["rows"]) *
                          static_cast<std::size_t>((*arena)["columns"]));
    }
    for (const World::CourseMap& course : World::courseMaps(layout)) {
        std::size_t spikes = 0;
        for (const std::string& row : course.rows) {
            spikes += static_cast<std::size_t>(std::count(row.begin(), row.end(), '^'));
        }
        if (spikes > 0) {
            enemies.push_back(spikes);
        }
    }
    return enemies;
}

// Builds the game's scene from the layout file, as a start does; nothing (error set) when refused.
std::optional<std::size_t> buildAndFill(Shared& shared, const std::vector<std::size_t>* expected) {
    platform::RenderSystem renderSystem;
    platform::Mixer mixer;
    platform::KeyBindings keys;
    platform::ScriptedInput input;
    platform::Engine engine(1);
    engine.setInputSource(&input);
    engine.services().provide(&renderSystem);
    engine.services().provide(&mixer);
    engine.services().provide(&shared.clips);
    engine.services().provide(&shared.store);
    engine.services().provide(&keys);
    std::string error;
    if (!Game::registerSampleScene(engine, shared.store, shared.layout, error)) {
        if (!error.starts_with(shared.layout.string() + ":")) {
            std::abort();
        }
        return std::nullopt;
    }
    platform::Scene& scene = engine.scene();
    scene.loadSceneNow("SampleScene");
    // The game's controller takes its place in the first frame.
    engine.runFrame(1.0f / 120.0f);
    Game::GameController* game = Game::GameController::Instance;
    if (game == nullptr || (expected != nullptr && game->arenas.size() != expected->size())) {
        std::abort();
    }
    // As every run does.
    for (const platform::ObjectHandle arena : game->arenas) {
        if (platform::GameObject* object = scene.get(arena)) {
            object->getComponent<Arena>()->StartArena();
        }
    }
    scene.sweep();
    for (std::size_t i = 0; expected != nullptr && i < game->arenas.size(); ++i) {
        const platform::GameObject* arena = scene.get(game->arenas[i]);
        if (arena == nullptr || arena->childCount() != 1 || arena->child(0).childCount() != (*expected)[i]) {
            std::abort();
        }
    }
    return scene.objectCount();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Shared shared;
    // The objects of a world of the ground alone: the interface, the player, the bosses.
    static const std::size_t bare = [] {
        std::ofstream(shared.layout, std::ios::trunc)
            << "camera x=0 y=1 zoom=6\n"
               "ground top=-3 from=-1000 segment=100 thickness=20\n";
        return buildAndFill(shared, nullptr).value_or(0);
    }();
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
    std::ofstream(shared.layout, std::ios::binary | std::ios::trunc) << text;
    const std::vector<std::size_t> expected = expectedArenas(*layout);
    // No piece, filled arenas and all, is made of more than a handful of objects.
    constexpr std::size_t kObjectsPerPiece = 8;
    const std::optional<std::size_t> objects = buildAndFill(shared, &expected);
    if (objects && *objects > bare + kObjectsPerPiece * static_cast<std::size_t>(World::kMaxPieces)) {
        std::abort();
    }
    return 0;
}
