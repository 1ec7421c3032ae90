// The per-run line: it tells what the save record was credited with at the death, even though the
// world goes on for the rest of the frame the death came in.

#include "game/RunReport.h"
#include "GameFixture.h"
#include "entities/SpawnEnemies.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "player/Lava.h"
#include "player/PlayerMovement.h"
#include "save/PlayerSave.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct Figures {
    long long score = 0;
    long long distance = 0;
    long long kills = 0;
};

Figures saved() {
    const Game::PlayerSave& s = testsupport::save();
    return {s.totalScore, s.distanceTravelled, s.kills};
}

// The figures of a "run N score S distance D kills K ..." line.
Figures fromLine(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    Figures f;
    while (in >> word) {
        if (word == "score") {
            in >> f.score;
        } else if (word == "distance") {
            in >> f.distance;
        } else if (word == "kills") {
            in >> f.kills;
        }
    }
    return f;
}

TEST(RunReportTest, TheRunLineTellsWhatTheSaveWasCreditedWith) {
    testsupport::GameFixture game;
    platform::Scene& scene = game.engine->scene();
    std::ostringstream out;
    platform::GameObject& reporter = scene.createObject("Run Report");
    reporter.addComponent<Game::RunReport>(out);
    scene.awaken(reporter);
    game.startRun();
    game.landPlayer();
    const Figures before = saved();

    // A lava floor high above the entities; the player skims down onto it at speed, so the step
    // that kills also carries it more than a unit on, which the spawner counts in that frame.
    platform::GameObject& lava = scene.createObject("Lava");
    lava.setPosition({150.0f, 400.0f});
    lava.addComponent<platform::BoxCollider>(platform::Vec2{400.0f, 2.0f});
    lava.addComponent<Lava>();
    scene.awaken(lava);
    auto& player = *Player::PlayerMovement::Instance;
    player.gameObject().setPosition({0.0f, 405.0f});
    player.rig.rb->setVelocity({60.0f, 0.0f});
    player.health.constantDamage = 0.0f;
    for (int i = 0; i < 200 && !player.health.deathHandled; ++i) {
        game.runFrames(1, platform::Time::kFixedDeltaTime);
    }
    ASSERT_EQ(player.health.deathCause, "lava");
    game.runFrames(2, platform::Time::kFixedDeltaTime);

    const std::string text = out.str();
    const std::size_t at = text.find("run 1 ");
    ASSERT_NE(at, std::string::npos) << text;
    const Figures line = fromLine(text.substr(at, text.find('\n', at) - at));
    const Figures after = saved();
    EXPECT_EQ(line.distance, after.distance - before.distance);
    EXPECT_EQ(line.score, after.score - before.score);
    EXPECT_EQ(line.kills, after.kills - before.kills);
    EXPECT_GT(line.distance, 20) << "the flight counted";
    EXPECT_GT(Game::SpawnEnemies::Instance->GetDistTravelled(), line.distance)
        << "the spawner went on after the death";
}

} // namespace
