#pragma once
// The layout check: lays the interface out at a screen size and reports what a player would see as
// broken: two interactive rectangles that overlap (one press could hit either), a text that leaves
// the window, anything on the corner kept for the frame-time readout, a caption that leaves its
// button's margin, a text of its own that runs into the margin of its card or of a button beside it,
// two texts that overlap or a picture drawn over a text, and neighbouring labels of one design drawn
// at different sizes; and, with the world's camera, a button on the ground strip.
//
// tests/menus/ScreenLayoutTest.cpp checks every registered screen at every size of kLayoutSizes, with
// the text as designed and large (kLayoutTextSizes).
// A screen registers itself from any test file in tests/menus/ with one statement at namespace
// scope, giving its name and the steps that bring it up in a fresh game:
//
//     const bool shopRegistered = testsupport::registerLayoutScreen("shop", [](testsupport::GameFixture&
//     game) {
//         game.clickButton("Shop Button");
//     });
//
// The steps start in the lobby with the screen already at the size under test (the first-start
// screen of the new save already answered, unless the screen registers with fromNewSave); the check
// then runs a frame and inspects every active button and every on-screen label.

#include "GameFixture.h"
#include "platform/core/Vec2.h"
#include "save/Options.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
struct Language;
/// Test names print a language's code, not its bytes.
void PrintTo(const Language& language, std::ostream* out);
class GameObject;
class RenderSystem;
class TextLabel;
struct ScreenRect;
} // namespace platform

namespace testsupport {

struct LayoutSize {
    const char* name;
    platform::Vec2 pixels;
};

/// The window sizes every screen must work at: landscape, portrait, full HD, a small 4:3 window
/// and an ultra-wide one.
inline const std::vector<LayoutSize> kLayoutSizes = {{"1280x720", {1280.0f, 720.0f}},
                                                     {"720x1280", {720.0f, 1280.0f}},
                                                     {"1920x1080", {1920.0f, 1080.0f}},
                                                     {"800x600", {800.0f, 600.0f}},
                                                     {"2560x1080", {2560.0f, 1080.0f}}};

/// The text sizes every screen must work at: as designed, and large.
struct LayoutTextSize {
    const char* name;
    Game::TextSize size;
};
inline const std::vector<LayoutTextSize> kLayoutTextSizes = {{"normal_text", Game::TextSize::Normal},
                                                             {"large_text", Game::TextSize::Large}};

/// One line per fault of the interface as laid out on the render system's screen now; empty when
/// the layout holds.
std::vector<std::string> layoutProblems(const platform::RenderSystem& system);

/// One line per active button that reaches into the ground strip (the band from the ground's top
/// edge, as the world's camera shows it now, down to the window's foot) with nothing of the
/// interface under it holding it whole, neither a plate (a card, a panel, a tile) nor the veil of the
/// screen it belongs to: there it would sit on the play area, beside the player's shape. The world
/// dimmed behind the run summary is still the world; a card popping in counts at its size at rest, and
/// buttons behind a modal card (an advert) wait until it has gone. groundHeight is the world height of the
/// ground's top edge, which the render system's main camera places on the screen.
std::vector<std::string> groundStripProblems(const platform::RenderSystem& system, float groundHeight);
/// The same for the game's own ground strip.
std::vector<std::string> groundStripProblems(const GameFixture& game);

/// One line per message shown on the interface now that the template of the catalogues
/// (po/skyfling.pot) does not list, so that no language could translate it; empty when every one is.
std::vector<std::string> unlistedMessages(const platform::RenderSystem& system);

/// One line per fault among a group of elements that share the screen, as laid out now: two that
/// overlap, or one outside the safe area (inset 4 % of the window's shorter side). A label counts by
/// the text it draws, anything else by its rectangle; elements not on screen (inactive, or scaled to
/// nothing) are left out.
std::vector<std::string> crowdingProblems(const platform::RenderSystem& system,
                                          const std::vector<const platform::GameObject*>& elements);

/// Whether the inner rectangle lies within the outer one, give or take half a pixel.
bool contains(const platform::ScreenRect& outer, const platform::ScreenRect& inner);

/// Where a label's text lies on the render system's screen, as drawn (its own rectangle may be
/// narrower or wider than the text).
platform::ScreenRect textBox(const platform::TextLabel& label, const platform::RenderSystem& system);

/// The pixel size a label's text is drawn at on the render system's screen (large text grown as far
/// as its box allows).
int textPixels(const platform::TextLabel& label, const platform::RenderSystem& system);

/// Brings a screen up in a fresh game that shows the lobby.
using ScreenOpener = std::function<void(GameFixture&)>;

struct LayoutScreen {
    std::string name;
    ScreenOpener open;
    /// The steps start on a new save, with the first-start screen still up.
    bool fromNewSave = false;
};

/// Test names print the screen and the size, not their bytes.
void PrintTo(const LayoutSize& size, std::ostream* out);
void PrintTo(const LayoutScreen& screen, std::ostream* out);
void PrintTo(const LayoutTextSize& size, std::ostream* out);

/// Adds a screen to those the layout test checks; returns true so it can initialise a constant.
bool registerLayoutScreen(std::string name, ScreenOpener open, bool fromNewSave = false);
/// Every registered screen, in registration order.
const std::vector<LayoutScreen>& layoutScreens();

} // namespace testsupport
