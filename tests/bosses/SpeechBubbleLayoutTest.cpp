// The speech bubble at every window size a player may have, in every language: each boss's lines fit
// inside it at a readable size, the bubble stays in the window and clear of the score and health displays,
// and the rest of the interface still lays out.

#include "ArenaFixture.h"
#include "LayoutCheck.h"
#include "bosses/BossController.h"
#include "bosses/BossGates.h"
#include "game/GameController.h"
#include "platform/core/Scene.h"
#include "platform/render/FontCache.h"
#include "platform/text/Language.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <string>
#include <tuple>

namespace {

using testsupport::kCircle;
using testsupport::kFinal;
using testsupport::LayoutSize;

// Body text is never under this many pixels.
constexpr int kSmallestReadable = 14;

// The bounds are inclusive, so a rectangle that exactly fills the outer one still counts as
// inside. There is no tolerance: text even a fraction of a pixel past an edge is reported.
bool contains(const platform::ScreenRect& outer, const platform::ScreenRect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max().x <= outer.max().x &&
           inner.max().y <= outer.max().y;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap, and a bubble
// may sit flush against the score display.
bool overlap(const platform::ScreenRect& a, const platform::ScreenRect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

class SpeechBubbleLayoutTest
    : public testsupport::ArenaFixture,
      public ::testing::WithParamInterface<std::tuple<int, LayoutSize, platform::Language>> {
protected:
    // The language is chosen through a free function and not through the fixture's game, so each
    // case gives up its choice here, even after a failed expectation, before the next one starts.
    ~SpeechBubbleLayoutTest() override { platform::chooseLanguage(""); }

    platform::FontCache fonts;

    // Every fault of the bubble as it shows the current line.
    std::vector<std::string> bubbleProblems() {
        // Faults are gathered rather than asserted one by one, so a single failure shows
        // everything wrong with a line at that size.
        std::vector<std::string> problems;
        const platform::RenderSystem& system = game.renderSystem;
        // The label comes from the kCircle gate whichever arena was entered, so the kFinal cases
        // measure it too. The gates must exist by now, as nothing here checks for null.
        const platform::TextLabel& text = *BossController::Instance->bossGates[kCircle]->bosstext;
        const platform::GameObject& bubble = *text.gameObject().parent();
        const platform::ScreenRect box = bubble.getComponent<platform::UiRect>()->screenRect();
        const int pixels = text.pixelSize(system.uiScale());
        // The text is measured at the pixel size it is drawn at, then placed in the label's own
        // rectangle. The result may be larger than that rectangle, which is why it is compared
        // with the bubble around it.
        const platform::ScreenRect drawn =
            text.placeText(text.gameObject().getComponent<platform::UiRect>()->screenRect(),
                           fonts.measure(text.text(), text.bold(), pixels));
        if (pixels < kSmallestReadable) {
            problems.push_back("the line is drawn at " + std::to_string(pixels) + " px");
        }
        if (!contains(box, drawn)) {
            problems.push_back("\"" + text.text() + "\" runs out of the bubble");
        }
        if (!contains({{0.0f, 0.0f}, system.screenSize()}, box)) {
            problems.emplace_back("the bubble leaves the window");
        }
        // The score and health displays stay readable beside it.
        platform::Scene& scene = game.engine->scene();
        const Game::GameController& controller = *Game::GameController::Instance;
        for (platform::ObjectHandle hud : {controller.score, controller.health}) {
            const platform::GameObject& o = *scene.get(hud);
            if (overlap(box, o.getComponent<platform::UiRect>()->screenRect())) {
                problems.push_back("the bubble covers " + o.name());
            }
        }
        for (const std::string& p : testsupport::layoutProblems(system)) {
            problems.push_back(p);
        }
        return problems;
    }
};

TEST_P(SpeechBubbleLayoutTest, EveryLineFitsReadablyAtEverySize) {
    const auto& [arena, size, language] = GetParam();
    // Size and language are set before the arena is entered, so the whole fight runs under them.
    game.renderSystem.setScreenSize(size.pixels);
    platform::chooseLanguage(language.code);
    Boss& boss = enterArena(arena);
    benchPlayer();
    // These are values of the boss's own tick. They must ascend, because the second wait carries
    // on the same fight where the first check left it.
    for (const int line : {126, 251}) {
        while (boss.tick < line) {
            step();
        }
        // The check falls 30 steps after the tick is reached, so it judges the label as it stands
        // then.
        step(30);
        std::string report;
        for (const std::string& problem : bubbleProblems()) {
            report += "\n  " + problem;
        }
        EXPECT_TRUE(report.empty()) << "line at step " << line << ", " << size.name << ", " << language.name
                                    << ":" << report;
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so a language code such
// as pt-BR ends in pt_BR. The names must also stay unique after the replacement.
std::string caseName(const ::testing::TestParamInfo<std::tuple<int, LayoutSize, platform::Language>>& info) {
    std::string name = std::string(std::get<0>(info.param) == kCircle ? "Circle_" : "Final_") +
                       std::get<1>(info.param).name + "_" + std::string(std::get<2>(info.param).code);
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SpeechBubbleLayoutTest,
    ::testing::Combine(::testing::Values(kCircle, kFinal), ::testing::ValuesIn(testsupport::kLayoutSizes),
                       ::testing::ValuesIn(platform::languages().begin(), platform::languages().end())),
    caseName);

} // namespace
