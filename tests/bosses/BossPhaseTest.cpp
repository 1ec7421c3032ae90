// The phase machine: the intro's lines and its length, then an endless random order of attacks
// whose lengths in physics steps are fixed, never the spell first and never one phase twice.

#include "ArenaFixture.h"
#include "bosses/BossController.h"
#include "bosses/BossGates.h"
#include "game/GameController.h"
#include "platform/core/Log.h"
#include "platform/ui/TextLabel.h"

#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::ArenaFixture;
using testsupport::kCircle;
using testsupport::kFinal;

struct Segment {
    int phase = 0;
    int steps = 0;
};

struct PhaseRow {
    const char* name;
    int arena;
    int phase;
    int steps;
};

class BossPhaseTest : public ArenaFixture, public ::testing::WithParamInterface<PhaseRow> {
protected:
    // Every phase the boss went through in a long fight, with the steps each lasted. Its own
    // missiles may wear the boss down over such a fight; the phase its death cuts short is dropped
    // with the one still running.
    std::vector<Segment> fight(int arena, int steps) {
        Boss& boss = enterArena(arena);
        benchPlayer();
        std::vector<Segment> segments{{boss.phase, boss.tick}};
        for (int i = 0; i < steps; ++i) {
            step();
            if (boss.dead) {
                break;
            }
            if (boss.phase != segments.back().phase || boss.tick < segments.back().steps) {
                segments.push_back({boss.phase, 0});
            }
            segments.back().steps = boss.tick;
        }
        segments.pop_back(); // the phase still running when the count stopped
        return segments;
    }
};

TEST_P(BossPhaseTest, EveryPhaseLastsItsSteps) {
    const PhaseRow row = GetParam();
    const std::vector<Segment> segments = fight(row.arena, 12000);
    int seen = 0;
    for (const Segment& s : segments) {
        if (s.phase == row.phase) {
            EXPECT_EQ(s.steps, row.steps) << "a phase " << s.phase << " segment";
            ++seen;
        }
    }
    EXPECT_GE(seen, row.phase == Boss::kIntro ? 1 : 3);

    ASSERT_GE(segments.size(), 2u);
    EXPECT_EQ(segments.front().phase, Boss::kIntro);
    EXPECT_NE(segments[1].phase, Boss::kVulnerable) << "the first attack is never the spell";
    for (std::size_t i = 1; i < segments.size(); ++i) {
        EXPECT_NE(segments[i].phase, segments[i - 1].phase) << "segment " << i;
        EXPECT_NE(segments[i].phase, Boss::kIntro) << "the intro never comes back";
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, BossPhaseTest,
                         ::testing::Values(PhaseRow{"CircleIntro", kCircle, Boss::kIntro, 350},
                                           PhaseRow{"CircleCharge", kCircle, Boss::kCharge, 490},
                                           PhaseRow{"CircleSpell", kCircle, Boss::kVulnerable, 150},
                                           PhaseRow{"CircleVolley", kCircle, Boss::kMissiles, 350},
                                           PhaseRow{"FinalIntro", kFinal, Boss::kIntro, 350},
                                           PhaseRow{"FinalCharge", kFinal, Boss::kCharge, 490},
                                           PhaseRow{"FinalSpell", kFinal, Boss::kVulnerable, 130},
                                           PhaseRow{"FinalVolley", kFinal, Boss::kMissiles, 350}),
                         [](const auto& info) { return std::string(info.param.name); });

class BossIntroTest : public ArenaFixture {};

TEST_F(BossIntroTest, SpeaksTwoLinesInTheCutSceneThenFights) {
    const platform::TextLabel* speech = BossController::Instance->bossGates[kFinal]->bosstext;
    Boss& boss = enterArena(kFinal);
    benchPlayer();
    const Game::GameController& game = *Game::GameController::Instance;
    // Step by step: which line the bubble shows, and whether the cut-scene holds, at each count.
    std::map<int, std::pair<std::string, bool>> seen;
    while (boss.phase == Boss::kIntro) {
        seen[boss.tick] = {speech->text(), game.cutscene};
        step();
    }
    const std::pair<std::string, bool> fighting{speech->text(), game.cutscene};
    EXPECT_EQ(seen[125], std::make_pair(std::string(), true));
    EXPECT_EQ(seen[126], std::make_pair(boss.text1.resolve(), true));
    EXPECT_EQ(seen[250], std::make_pair(boss.text1.resolve(), true));
    EXPECT_EQ(seen[251], std::make_pair(boss.text2.resolve(), true));
    EXPECT_EQ(seen[350], std::make_pair(boss.text2.resolve(), true));
    EXPECT_EQ(fighting, std::make_pair(std::string(), false));
    // Every arena's dialogue goes to the one bubble, which the first arena holds.
    EXPECT_EQ(speech, BossController::Instance->bossGates[kCircle]->bosstext);
}

TEST_F(BossIntroTest, TheFinalBossLogsEveryNewListOfPhases) {
    std::vector<std::string> lines;
    const platform::LogListener listen([&lines](std::string_view line) { lines.emplace_back(line); });
    Boss& boss = enterArena(kFinal);
    benchPlayer();
    std::vector<int> chosen;
    for (int i = 0; i < 4000; ++i) {
        const int before = boss.phase;
        step();
        if (boss.phase != before) {
            chosen.push_back(boss.phase);
        }
    }
    ASSERT_GE(chosen.size(), 5u);
    // Each new list: the heading with the phase left, then the two phases it may go to, one a line.
    std::vector<std::vector<std::string>> lists;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string heading = "made a new list. previous phase was: ";
        if (lines[i].rfind(heading, 0) == 0) {
            ASSERT_LT(i + 2, lines.size());
            lists.push_back({lines[i].substr(heading.size()), lines[i + 1], lines[i + 2]});
        }
    }
    ASSERT_EQ(lists.size(), chosen.size());
    const std::map<std::string, std::vector<std::string>> expected = {
        {"0, new list of phases: ", {"1", "3"}},
        {"1, new list of phases: ", {"2", "3"}},
        {"2, new list of phases: ", {"1", "3"}},
        {"3, new list of phases: ", {"1", "2"}}};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        ASSERT_TRUE(expected.contains(lists[i][0])) << lists[i][0];
        EXPECT_EQ((std::vector<std::string>{lists[i][1], lists[i][2]}), expected.at(lists[i][0]));
        EXPECT_TRUE(std::to_string(chosen[i]) == lists[i][1] || std::to_string(chosen[i]) == lists[i][2]);
    }
    EXPECT_EQ(lists.front()[0], "0, new list of phases: ");
}

} // namespace
