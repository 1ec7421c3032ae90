#include "game/SampleScene.h"

#include "audio/AudioManager.h"
#include "entities/EntityScene.h"
#include "game/DontDestroy.h"
#include "game/GameController.h"
#include "game/SceneParts.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/GameDataLocation.h"
#include "presentation/PpController.h"
#include "presentation/SkyLook.h"
#include "progression/ScoreScene.h"
#include "run/EffectsContext.h"
#include "run/Feedback.h"
#include "save/SaveManager.h"
#include "shop/SpriteManager.h"
#include "world/WorldPieces.h"

#include <memory>

namespace Game {

std::vector<World::PieceSchema> layoutSchema() {
    std::vector<World::PieceSchema> schema = {
        // The view's half height, and a segment no shorter than a unit, so the strip keeps up with
        // the player (and a teleport) in a few steps.
        {"camera", {"x", "y", "zoom"}, 1, 1, {}, {}, {{"zoom", {1.0f, 1000.0f}}}},
        {"ground", {"top", "from", "segment", "thickness"}, 1, 1, {}, {}, {{"segment", {1.0f, 1.0e4f}}}},
        {"lava", {"x", "y", "width", "height"}, 0, 100},
        {"lavaWall", {"x", "y", "width", "height"}, 0, 1},
        {"lavaWallTrigger", {"x", "y", "width", "height"}, 0, 1},
        {"bossArena", {"boss", "x", "width", "height"}, 0, 2},
    };
    // World pieces are appended to the scene's own kinds, so a single schema describes the whole
    // layout file to the loader.
    for (World::PieceSchema& piece : World::worldPieceSchema()) {
        schema.push_back(std::move(piece));
    }
    return schema;
}

World::WorldPieceRules worldPieceRules() {
    World::WorldPieceRules rules;
    // Taken from the entities' own list, so a template added there is accepted here without a
    // second edit.
    rules.enemyTemplates = Entities::entityTemplateNames();
    return rules;
}

namespace {

void buildScene(platform::Scene& scene, platform::PreferencesStore& store, const World::WorldLayout& layout) {
    // The save holder survives reloads; a reload must not load a second record over the live one.
    if (SaveManager::Instance == nullptr) {
        platform::GameObject& holder = scene.createObject("SaveManager");
        holder.addComponent<SaveManager>(store);
        holder.addComponent<DontDestroy>();
        scene.awaken(holder);
    } else {
        SaveManager::Instance->LoadIfErased();
    }
    // Built with every scene, so each starts with the designed strengths and no shake running.
    scene.createObject("Effects").addComponent<Run::EffectsContext>();
    // Awake at once, so that whatever shows a notice finds its slots as it is created.
    platform::GameObject& feedback = scene.createObject("Feedback");
    feedback.addComponent<Run::Feedback>();
    scene.awaken(feedback);
    scene.createObject("SpriteManager").addComponent<SpriteManager>();
    scene.createObject("AudioManager").addComponent<Audio::AudioManager>();
    platform::RenderSystem* renderSystem = platform::RenderSystem::of(scene.engine());
    scene.createObject("PostProcessing")
        .addComponent<PpController>(renderSystem != nullptr ? &renderSystem->postProcess() : nullptr);
    scene.createObject("Sky").addComponent<SkyLook>(renderSystem != nullptr ? &renderSystem->backdrop()
                                                                            : nullptr);
    registerPlayerEffects(scene);
    addMissiles(scene);

    GameController& game = scene.createObject("GameController").addComponent<GameController>();
    addAdverts(scene);
    platform::GameObject& player = buildPlayer(scene);
    platform::GameObject& rig = buildCamera(scene, layout, player);
    LavaFlows& lava = buildWorld(scene, layout, game, rig);
    buildWorldPieces(scene, layout, game, lava);
    const HudLabels hud = buildInterface(scene, game);
    buildBosses(scene, layout, *hud.playLayer);
    markBossArenas(scene, layout);
    const Entities::EntitySceneRefs refs{&player, hud.score, hud.combo, hud.highScore, hud.newScoreMarker};
    Entities::addEntityScene(scene, refs);
    registerPopUps(scene);
    addScore(scene, refs);
}

} // namespace

void setUpLayers(platform::Engine& engine) {
    platform::Layers& layers = engine.layers();
    layers.setName(8, "Player");
    layers.setName(9, "Enemy");
    layers.setName(10, "Ground");
    layers.setName(11, "Boss");
    // Key holes, gates and portals: solid for the player, passed through by entities.
    layers.setName(12, "World");
    engine.physics().setLayersCollide(layers.index("Enemy"), layers.index("World"), false);
    layers.setName(13, "PlayerMissile");
    // The auto-bounce's reach around the player meets enemies and nothing else, so no entrance,
    // key, pickup or lava ever takes it for the player.
    layers.setName(14, "PlayerReach");
    const int enemy = layers.index("Enemy");
    for (int other = 0; other < platform::Layers::kCount; ++other) {
        engine.physics().setLayersCollide(layers.index("PlayerReach"), other, other == enemy);
    }
}

bool registerSampleScene(platform::Engine& engine, platform::PreferencesStore& store,
                         const std::filesystem::path& layoutFile, std::string& error) {
    auto layout = World::loadWorldLayout(layoutFile, layoutSchema(), error);
    // The checks stop at the first failure, before the engine is touched. buildBosses depends on
    // them: it uses an arena's boss number as an index into two slots, so 0 and 1 pass while 2 or
    // 0.5 is refused.
    if (!layout || !World::checkWorldPieces(*layout, worldPieceRules(), layoutFile.string(), error) ||
        !checkBossArenas(*layout, layoutFile.string(), error)) {
        return false;
    }
    setUpLayers(engine);
    // The builder runs after this function has returned, and again on a reload, so it shares
    // ownership of the layout. The store is captured by reference only and must outlive the
    // registration.
    auto shared = std::make_shared<World::WorldLayout>(std::move(*layout));
    engine.scene().registerScene(
        "SampleScene", [&store, shared](platform::Scene& scene) { buildScene(scene, store, *shared); });
    return true;
}

std::filesystem::path defaultLayoutFile() {
    // Only joins the path; whether the file exists is not checked here.
    return platform::gameDataDirectory() / "world.txt";
}

} // namespace Game
