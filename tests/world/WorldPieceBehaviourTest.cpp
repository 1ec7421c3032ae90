// The world pieces in the game scene, driven by flying the player into them: keys, key holes, shape
// gates, portals (into an obstacle course and out), arenas, the shape pickups, what a new run
// restores, and that the auto-bounce's reach around the player takes none of them.

#include "GameFixture.h"
#include "entities/BounceEntity.h"
#include "entities/SpawnEnemies.h"
#include "game/GameController.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/TextLabel.h"
#include "player/AutoBounce.h"
#include "player/PlayerMovement.h"
#include "progression/ScorePop.h"
#include "save/SaveManager.h"
#include "save/SaveStore.h"
#include "world/Arena.h"
#include "world/Gate.h"
#include "world/Key.h"
#include "world/KeyHole.h"
#include "world/Pentagon.h"
#include "world/Teleport.h"
#include "world/Warp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

namespace {

using platform::GameObject;
using platform::Vec2;

// Every piece well above the spawner's entities (which stay below y = 202), apart from one another.
const char* const kLayout = R"(camera x=0 y=1 zoom=6
ground top=-3 from=-1000 segment=100 thickness=20
spot name=far x=-300 y=600
key nr=1 x=-200 y=500
key nr=2 x=-190 y=500
key nr=3 x=-180 y=500
key nr=3 x=-170 y=500
keyHole nr=1 x=-100 y=500 width=2 height=6 portal=vault
keyHole nr=2 x=-80 y=500 width=2 height=6
keyHole nr=3 x=-60 y=500 width=2 height=6
portal name=vault x=-40 y=500 to=far
portal name=open x=-20 y=500 to=far
portal name=toCourse x=0 y=500 to=ember
homePortal to=far
gate shape=cube x=100 y=500 width=2 height=20
pentagon x=200 y=500
blob x=220 y=500
arena x=300 y=500 enemies=Enemy rows=2 columns=3 spacing=3
course name=ember x=400 y=800 cell=2 exit=far
courseRow course=ember cells=s....o
courseRow course=ember cells=gg^^gg
)";

const Vec2 kFar{-300.0f, 600.0f};
const Vec2 kCourseStart{401.0f, 799.0f};
const Vec2 kCourseExit{411.0f, 799.0f};

testsupport::ScratchDir& layoutFolder() {
    static testsupport::ScratchDir folder("world-layout");
    return folder;
}

std::filesystem::path layoutFile() {
    const std::filesystem::path path = layoutFolder().path() / "world.txt";
    std::ofstream(path) << kLayout;
    return path;
}

class WorldPieceTest : public ::testing::Test {
protected:
    WorldPieceTest() : game(3, layoutFile()) {
        game.startRun();
        game.landPlayer();
        // The spawner stays put, so the travelled distance changes only where a test says.
        Game::SpawnEnemies::Instance->follow = {};
        // No drain: the player may wait in the air as long as a test needs.
        player().health.constantDamage = 0.0f;
    }

    platform::Scene& scene() { return game.engine->scene(); }
    Player::PlayerMovement& player() { return *Player::PlayerMovement::Instance; }
    Game::PlayerSave& state() { return SaveManager::Instance->state; }

    /// Puts the player at a place with a velocity, and runs frames.
    void fly(Vec2 from, Vec2 velocity, int frames) {
        player().gameObject().setPosition(from);
        player().rig.rb->setVelocity(velocity);
        game.runFrames(frames);
    }

    template <class T> std::vector<T*> every() {
        std::vector<T*> found;
        scene().forEachObject([&](GameObject& o) {
            if (T* c = o.getComponent<T>()) {
                found.push_back(c);
            }
        });
        return found;
    }

    /// The live object of a kind of piece nearest to a point.
    template <class T> T& nearest(Vec2 at) {
        T* best = nullptr;
        for (T* c : every<T>()) {
            if (best == nullptr || platform::distance(c->gameObject().position(), at) <
                                       platform::distance(best->gameObject().position(), at)) {
                best = c;
            }
        }
        if (best == nullptr) {
            throw std::runtime_error("no such piece");
        }
        return *best;
    }

    int popUpsSaying(const std::string& text) {
        int count = 0;
        for (ScorePop* pop : every<ScorePop>()) {
            if (pop->textMesh != nullptr && pop->textMesh->text() == text) {
                ++count;
            }
        }
        return count;
    }

    /// The record as the store holds it now, read back independently of the live one.
    Game::PlayerSave stored() { return SaveStore::Deserialize(game.store->getString("save")); }

    testsupport::GameFixture game;
};

TEST_F(WorldPieceTest, KeysSetTheirFlagSaveAtOnceAndAreGone) {
    const struct {
        int nr;
        bool key, key2, key3;
    } cases[] = {
        {1, true, false, false}, {2, false, true, false}, {3, false, false, true}, {4, false, false, false}};
    // The layout numbers keys 1 to 3 only; a key numbered otherwise is still taken, opening nothing.
    nearest<Key>({-170.0f, 500.0f}).keyNr = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nr);
        state().key = state().key2 = state().key3 = false;
        SaveManager::Instance->Save();
        Key* key = nullptr;
        for (Key* k : every<Key>()) {
            if (k->keyNr == c.nr) {
                key = k;
            }
        }
        ASSERT_NE(key, nullptr);
        const platform::ObjectHandle handle = key->gameObject().handle();
        const int messages = popUpsSaying("You found a key..");
        fly(key->gameObject().position() + Vec2{-2.0f, 0.0f}, {20.0f, 0.0f}, 20);
        EXPECT_EQ(scene().get(handle), nullptr);
        EXPECT_EQ(popUpsSaying("You found a key.."), messages + 1);
        const Game::PlayerSave saved = stored();
        EXPECT_EQ(saved.key, c.key);
        EXPECT_EQ(saved.key2, c.key2);
        EXPECT_EQ(saved.key3, c.key3);
    }
}

TEST_F(WorldPieceTest, AKeyHoleOpensOnlyForItsOwnKeyAndNothingIsSaved) {
    const struct {
        bool key, key2, key3;
        int hole;
        bool opens;
    } cases[] = {
        {false, false, false, 1, false}, {true, false, false, 1, true}, {true, false, true, 2, false},
        {false, true, false, 2, true},   {false, false, true, 3, true}, {true, true, false, 3, false},
        {false, true, true, 1, false},
    };
    const std::vector<platform::ObjectHandle> holes = Game::GameController::Instance->keyHoles;
    ASSERT_EQ(holes.size(), 3u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hole);
        state().key = c.key;
        state().key2 = c.key2;
        state().key3 = c.key3;
        Game::GameController::Instance->RestartGame();
        GameObject* hole = scene().get(holes[static_cast<std::size_t>(c.hole - 1)]);
        ASSERT_NE(hole, nullptr);
        ASSERT_EQ(hole->getComponent<KeyHole>()->keyHoleNr, c.hole);
        const std::string before = game.store->getString("save");
        fly(hole->position() + Vec2{-3.0f, 0.0f}, {20.0f, 0.0f}, 30);
        EXPECT_EQ(hole->activeSelf(), !c.opens);
        // Without the key the hole is a wall: the player stays on its near side.
        if (!c.opens) {
            EXPECT_LT(player().gameObject().position().x, hole->position().x);
        }
        EXPECT_EQ(game.store->getString("save"), before);
    }
}

TEST_F(WorldPieceTest, AShapeGateLetsOnlyItsShapeThroughDecidingAtEveryEntry) {
    Gate& gate = nearest<Gate>({100.0f, 500.0f});
    game.runFrames(1);
    // Before anyone comes near it the gate is opaque red.
    const platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(gate.sprite->color(), red);
    const platform::Color green{0.0f, 1.0f, 0.0f, 0.4f};
    const platform::Color translucentRed{1.0f, 0.0f, 0.0f, 0.4f};
    const struct {
        const char* shape;
        bool passes;
    } cases[] = {{"ball", false}, {"cube", true}, {"Cube", false}, {"triangle", false}, {"cube", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        state().currentShape = c.shape;
        // From outside the zone, through it, against (or through) the wall.
        fly({90.0f, 500.0f}, {25.0f, 0.0f}, 60);
        const float x = player().gameObject().position().x;
        if (c.passes) {
            EXPECT_GT(x, 102.0f);
        } else {
            EXPECT_LT(x, 99.5f);
        }
        EXPECT_EQ(gate.sprite->color(), c.passes ? green : translucentRed);
        // Out of the zone again, so the next case enters afresh.
        fly({80.0f, 500.0f}, {0.0f, 0.0f}, 2);
    }
}

TEST_F(WorldPieceTest, TheBounceReachTakesNothingThatWaitsForThePlayer) {
    const platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    Gate& gate = nearest<Gate>({100.0f, 500.0f});
    const platform::ObjectHandle key = nearest<Key>({-200.0f, 500.0f}).gameObject().handle();
    const platform::ObjectHandle pentagon = nearest<Pentagon>({200.0f, 500.0f}).gameObject().handle();
    game.runFrames(1);
    // The player hangs 6 units short of each piece (the gate's zone begins 4 units before its
    // middle), well inside the reach of 14 and far from touching it.
    const struct {
        const char* piece;
        Vec2 player;
        std::function<bool()> untouched;
    } cases[] = {
        {"key", {-206.0f, 500.0f}, [&] { return scene().get(key) != nullptr && !state().key; }},
        {"pentagon", {194.0f, 500.0f}, [&] { return scene().get(pentagon) != nullptr && !state().pentagon; }},
        {"gate zone", {90.0f, 500.0f}, [&] { return gate.sprite->color() == red; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece);
        fly(c.player, {}, 1);
        // An enemy as far off on the other side shows that the reach is on and listing.
        const platform::ObjectHandle enemy =
            scene().instantiate("Enemy", c.player + Vec2{-6.0f, 0.0f})->handle();
        AutoBounce::Instance->Activate(true);
        fly(c.player, {}, 10);
        const auto& listed = AutoBounce::Instance->enemies;
        EXPECT_NE(std::find(listed.begin(), listed.end(), enemy), listed.end());
        AutoBounce::Instance->Activate(false);
        EXPECT_TRUE(c.untouched());
    }
}

TEST_F(WorldPieceTest, APortalSendsThePlayerToItsDestinationAndClosesBehindIt) {
    const struct {
        const char* name;
        Vec2 portal;
        int travelledBefore;
        Vec2 destination;
        int travelledAfter;
        bool obstacle;
    } cases[] = {
        {"into the world from far on", {-20.0f, 500.0f}, 5000, kFar, 5000, false},
        {"into the world near the start", {-20.0f, 500.0f}, 100, kFar, 4000, false},
        {"into the course", {0.0f, 500.0f}, 100, kCourseStart, 100, true},
        {"out of the course", kCourseExit, 100, kFar, 4000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game::GameController::Instance->RestartGame();
        Game::GameController::Instance->obstacle = !c.obstacle;
        Teleport& portal = nearest<Teleport>(c.portal);
        ASSERT_TRUE(portal.gameObject().activeSelf());
        fly(c.portal + Vec2{-2.2f, 0.0f}, {}, 1);
        Game::SpawnEnemies::Instance->SetDistTravelled(c.travelledBefore);
        player().rig.rb->setVelocity({20.0f, 0.0f});
        for (int i = 0; i < 30 && portal.gameObject().activeSelf(); ++i) {
            game.runFrames(1);
        }
        EXPECT_FALSE(portal.gameObject().activeSelf());
        EXPECT_LT(platform::distance(player().gameObject().position(), c.destination), 0.3f);
        EXPECT_NEAR(player().rig.rb->velocity().x, 0.0f, 1e-4f);
        EXPECT_EQ(Game::SpawnEnemies::Instance->GetDistTravelled(), c.travelledAfter);
        EXPECT_EQ(Game::GameController::Instance->obstacle, c.obstacle);
    }
}

TEST_F(WorldPieceTest, ARestartBringsBackStandardPortalsAndThoseBehindKeyHolesButHidesTheHomePortal) {
    // Home portal: hidden from the start, shown where the final boss opens it, hidden again.
    Warp& warp = *Warp::Instance;
    GameObject* home = scene().get(warp.homeWarp);
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->activeSelf());
    warp.OpenHomePortal({42.5f, 510.25f});
    EXPECT_TRUE(home->activeSelf());
    EXPECT_FLOAT_EQ(home->position().x, 42.5f);
    EXPECT_FLOAT_EQ(home->position().y, 510.25f);

    // Use every portal of the world, then open key hole 1 (the vault's) with its key.
    for (Teleport* portal : every<Teleport>()) {
        portal->gameObject().setActive(false);
    }
    state().key = true;
    GameObject* hole = scene().get(Game::GameController::Instance->keyHoles[0]);
    hole->setActive(false);
    Game::GameController::Instance->RestartGame();
    EXPECT_TRUE(hole->activeSelf());
    EXPECT_FALSE(home->activeSelf());
    int active = 0;
    for (Teleport* portal : every<Teleport>()) {
        active += portal->gameObject().activeSelf() ? 1 : 0;
    }
    // vault (behind key hole 1), open, toCourse and the course's way out.
    EXPECT_EQ(active, 4);
    EXPECT_TRUE(nearest<Teleport>({-40.0f, 500.0f}).gameObject().activeSelf());
}

int liveEnemies(GameObject& arena) {
    int count = 0;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (!o.destroyed() && o.getComponent<Entities::BounceEntity>() != nullptr) {
            ++count;
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            visit(o.child(i));
        }
    };
    visit(arena);
    return count;
}

TEST_F(WorldPieceTest, ArenasAreFilledAfreshAtEveryRestart) {
    const auto arenas = Game::GameController::Instance->arenas;
    // The world's arena, then the course's spikes.
    ASSERT_EQ(arenas.size(), 2u);
    GameObject& arena = *scene().get(arenas[0]);
    GameObject& spikes = *scene().get(arenas[1]);
    EXPECT_EQ(liveEnemies(arena), 6);
    EXPECT_EQ(liveEnemies(spikes), 2);
    // Two rows of three, 3 apart, centred on the arena.
    GameObject& group = arena.child(0);
    EXPECT_FLOAT_EQ(group.child(0).position().x, 297.0f);
    EXPECT_FLOAT_EQ(group.child(0).position().y, 498.5f);
    EXPECT_FLOAT_EQ(group.child(5).position().x, 303.0f);
    EXPECT_FLOAT_EQ(group.child(5).position().y, 501.5f);

    // The player clears part of it; the next run finds it whole, and only one group in it.
    scene().destroy(group.child(0));
    scene().destroy(group.child(4));
    game.runFrames(1);
    EXPECT_EQ(liveEnemies(arena), 4);
    Game::GameController::Instance->RestartGame();
    game.runFrames(1);
    EXPECT_EQ(liveEnemies(arena), 6);
    EXPECT_EQ(arena.childCount(), 1u);
    EXPECT_EQ(liveEnemies(spikes), 2);
}

TEST_F(WorldPieceTest, ShapePickupsUnlockTheirShapeOnceAndStayUnlockedAfterAReload) {
    const struct {
        const char* name;
        Vec2 at;
        bool byEnemy;
        bool taken;
        int shapeIndex;
    } cases[] = {
        {"pentagon touched by an enemy", {200.0f, 500.0f}, true, false, 3},
        {"pentagon taken by the player", {200.0f, 500.0f}, false, true, 3},
        {"blob taken by an enemy", {220.0f, 500.0f}, true, true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int messages = popUpsSaying("You found a new shape!");
        if (c.byEnemy) {
            scene().instantiate("Enemy", c.at + Vec2{0.5f, 0.0f});
            game.runFrames(3);
        } else {
            // Through it twice: the second pass finds nothing left to take.
            fly(c.at + Vec2{-2.0f, 0.0f}, {20.0f, 0.0f}, 20);
            fly(c.at + Vec2{-2.0f, 0.0f}, {20.0f, 0.0f}, 20);
        }
        EXPECT_EQ(popUpsSaying("You found a new shape!"), messages + (c.taken ? 1 : 0));
        EXPECT_EQ(state().GetShapeUnlocks()[static_cast<std::size_t>(c.shapeIndex)], c.taken);
        EXPECT_EQ(stored().GetShapeUnlocks()[static_cast<std::size_t>(c.shapeIndex)], c.taken);
    }
    // A new start of the game on the same data folder reads both shapes back.
    game.store->flush();
    platform::PreferencesStore again(game.data.path());
    SaveStore reloaded(again);
    reloaded.Load();
    EXPECT_TRUE(reloaded.state.pentagon);
    EXPECT_TRUE(reloaded.state.blob);
}

// The restart puts the world pieces back after the player and the spawner, in the order key holes,
// arenas, portals, then the obstacle mode: a probe arena notes what it finds when it is filled.
TEST_F(WorldPieceTest, TheRestartPutsTheWorldBackInOrder) {
    struct Seen {
        bool keyHoleClosed = false;
        bool homePortalShown = false;
        bool obstacle = false;
        bool cutscene = true;
        bool lobby = true;
        bool playerAtStart = false;
        int spawned = 0;
    };
    Seen seen;
    int probes = 0;
    GameObject* hole = scene().get(Game::GameController::Instance->keyHoles[0]);
    GameObject* home = scene().get(Warp::Instance->homeWarp);
    scene().registerTemplate("Probe", [&](GameObject&) {
        const Game::GameController& controller = *Game::GameController::Instance;
        seen = {hole->activeSelf(),
                home->activeSelf(),
                controller.obstacle,
                controller.cutscene,
                controller.lobby,
                platform::distance(player().gameObject().position(), {0.0f, 0.0f}) < 0.01f,
                static_cast<int>(Game::SpawnEnemies::Instance->entities.size())};
        ++probes;
    });
    GameObject& probe = scene().createObject("Probe Arena");
    probe.addComponent<Arena>().arenaEnemies = "Probe";
    scene().awaken(probe);
    Game::GameController::Instance->arenas.push_back(probe.handle());

    hole->setActive(false);
    Warp::Instance->OpenHomePortal({10.0f, 500.0f});
    Game::GameController& controller = *Game::GameController::Instance;
    controller.obstacle = true;
    controller.cutscene = true;
    player().gameObject().setPosition({123.0f, 456.0f});
    controller.RestartGame();

    ASSERT_EQ(probes, 1);
    EXPECT_TRUE(seen.keyHoleClosed) << "key holes come before the arenas";
    EXPECT_TRUE(seen.homePortalShown) << "the portals come after the arenas";
    EXPECT_TRUE(seen.obstacle) << "the obstacle mode is cleared last";
    EXPECT_FALSE(seen.cutscene);
    EXPECT_FALSE(seen.lobby);
    EXPECT_TRUE(seen.playerAtStart) << "the player is reset first";
    EXPECT_EQ(seen.spawned, 40) << "the spawner is reset first";
    EXPECT_FALSE(home->activeSelf());
    EXPECT_FALSE(controller.obstacle);
}

} // namespace
