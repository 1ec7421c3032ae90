// Every menu without a pointer: on each screen a row of the table presses arrow keys (or the d-pad)
// and names the button focus must then be on; Enter (or the pad's A) must press exactly that button.
// Then the ring: shown by the keys, hidden by the pointer, round the focused button, and focus kept
// per screen.

#include "GameFixture.h"
#include "game/GameController.h"
#include "menus/MenuFocus.h"
#include "menus/PauseMenu.h"
#include "menus/StartGame.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerMovement.h"
#include "save/SaveManager.h"
#include "shop/UpgradeTab.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace {

using platform::InputFrame;
using platform::Key;
using platform::PadButton;
using testsupport::GameFixture;
using testsupport::save;

using Press = std::variant<Key, PadButton>;

// Presses and lets go of a key or pad button over two frames, as the devices report them.
void tap(GameFixture& game, Press press) {
    // The two frames matter: the blank one after the press ends it, so tapping the same key twice
    // counts as two presses instead of one long hold, which would repeat only after a delay.
    InputFrame down;
    // The variant holds exactly one of the two kinds, so when get_if finds no Key the std::get
    // below cannot throw.
    if (const Key* key = std::get_if<Key>(&press)) {
        down.setKey(*key, true);
    } else {
        down.padInUse = true;
        down.setPadButton(std::get<PadButton>(press), true);
    }
    InputFrame up;
    // The release frame still reports the pad as in use if the press came from it; otherwise
    // letting go of a button would also look like putting the pad away.
    up.padInUse = down.padInUse;
    game.input.push(down);
    game.input.push(up);
    // As many frames are run as were pushed, so when tap returns the press and its release have
    // both been taken in and the next tap starts clean.
    game.runFrames(2);
}

// The instance is looked up afresh on each call because every test builds its own game. It is
// dereferenced without a check, so a GameFixture must be up first.
Menus::MenuFocus& focus() {
    return *Menus::MenuFocus::Instance;
}

// With no focus this gives "(none)", which matches no button a test expects, so a failure prints
// readable text instead of following a null pointer.
std::string focusedName() {
    const platform::Button* button = focus().focused();
    return button != nullptr ? button->gameObject().name() : "(none)";
}

void toLobby(GameFixture& game) {
    game.passFirstStart();
}

// The entry is clicked with the pointer, not reached by keys, so the first key of a row finds the
// opened screen with its ring still hidden and its starting focus untouched.
void openFromLobby(GameFixture& game, const std::string& entry) {
    game.passFirstStart();
    game.clickButton(entry);
}

void toRun(GameFixture& game) {
    game.passFirstStart();
    game.clickButton("Start Button");
    game.landPlayer();
}

// The player is killed outright, then 400 frames, about 3.3 seconds at 120 a second, give the game
// time to go from the death to the summary.
void toSummary(GameFixture& game) {
    toRun(game);
    Player::PlayerMovement::Instance->KillPlayer("test");
    game.runFrames(400);
}

// One case of the table. The test runs bringUp on a fresh game, taps the presses in order,
// compares the focused button's name, confirms, and lastly asks pressed about the result. A row
// keeps to one device, because the first press decides whether Enter or the pad's A confirms.
struct Row {
    const char* screen;
    std::function<void(GameFixture&)> bringUp;
    std::vector<Press> presses;
    const char* focused;
    /// What pressing it does, seen from outside (the click is checked besides), given the lines
    /// logged while pressing.
    std::function<bool(GameFixture&, const std::string&)> pressed;
};

using Effect = std::function<bool(GameFixture&, const std::string&)>;

// The name is captured by value: the returned function is stored in the table and runs long after
// this call's argument is gone.
Effect shows(std::string name) {
    return [name](GameFixture& game, const std::string&) { return game.shown(name); };
}

Effect hides(std::string name) {
    return [name](GameFixture& game, const std::string&) { return !game.shown(name); };
}

// Searches the lines collected during the confirming press, which suits buttons whose result is
// not visible in the scene, such as the profile link.
Effect logs(std::string text) {
    return [text](GameFixture&, const std::string& logged) { return logged.find(text) != std::string::npos; };
}

const Key kUp = Key::Up;
const Key kDown = Key::Down;
const Key kLeft = Key::Left;
const Key kRight = Key::Right;

// The table is built on the first call and then lives until the program ends. The suite's
// instantiation needs its size before any test runs, and the tests keep references into it, so it
// can be neither a temporary nor rebuilt per call.
const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        // The first press only shows the ring where focus starts.
        {"lobby",
         toLobby,
         {kDown},
         "Start Button",
         [](GameFixture&, const std::string&) { return Game::GameController::Instance->playing; }},
        // START stands above the row of entries.
        {"lobby", toLobby, {kDown, kDown}, "Stats Button", shows("Statistics")},
        {"lobby", toLobby, {kDown, kDown, kLeft, kLeft, kLeft}, "Shop Button", shows("Shop")},
        {"lobby", toLobby, {kDown, kDown, kRight}, "Settings Button", shows("Settings")},
        {"lobby",
         toLobby,
         {kDown, kDown, kRight, kRight, kRight, kUp},
         "Start Button",
         [](GameFixture&, const std::string&) { return Game::GameController::Instance->playing; }},
        {"lobby by pad",
         toLobby,
         {PadButton::DpadDown, PadButton::DpadDown, PadButton::DpadRight, PadButton::DpadRight},
         "About Button",
         shows("About")},
        {"first start",
         [](GameFixture& game) { game.runFrames(1); },
         {kRight},
         "First Graphics",
         [](GameFixture&, const std::string&) { return !save().performance; }},
        {"first start",
         [](GameFixture& game) { game.runFrames(1); },
         {kRight, kRight, kDown},
         "First Push",
         [](GameFixture& game, const std::string&) {
             // The direction is read from the screen's own component, since the choice has not
             // been confirmed with Continue at this point.
             return !game.engine->scene().find("First Start")->getComponent<Menus::StartGame>()->pull;
         }},
        {"first start",
         [](GameFixture& game) {
             // A graphics mode has to be chosen before Continue accepts a press, so it is clicked
             // here. Of the three downs that follow, the first shows the ring and the other two
             // move.
             game.runFrames(1);
             game.clickButton("First Performance");
         },
         {kDown, kDown, kDown},
         "First Continue",
         [](GameFixture&, const std::string&) { return save().startedSaveFile; }},
        {"settings",
         [](GameFixture& game) { openFromLobby(game, "Settings Button"); },
         {kDown, kRight},
         "Performance Button",
         [](GameFixture&, const std::string&) { return save().performance; }},
        {"settings",
         [](GameFixture& game) { openFromLobby(game, "Settings Button"); },
         {kDown, kDown, kDown, kRight},
         "Sensitivity Up",
         [](GameFixture&, const std::string&) { return save().sensitivity == 3; }},
        {"settings",
         [](GameFixture& game) { openFromLobby(game, "Settings Button"); },
         {kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown},
         "Settings Back",
         hides("Settings")},
        {"about",
         [](GameFixture& game) { openFromLobby(game, "About Button"); },
         {kDown, kDown},
         "Profile Link",
         logs("https://www.example.org/skyfling/profile")},
        {"about",
         [](GameFixture& game) { openFromLobby(game, "About Button"); },
         {kDown, kDown, kDown, kDown},
         "About Back",
         hides("About")},
        {"stats",
         [](GameFixture& game) { openFromLobby(game, "Stats Button"); },
         {kDown, kRight},
         "Erase All",
         shows("Erase Confirmation")},
        {"stats",
         [](GameFixture& game) { openFromLobby(game, "Stats Button"); },
         {kLeft},
         "Statistics Back",
         hides("Statistics")},
        // The erase question starts on its safe answer.
        {"erase question",
         [](GameFixture& game) {
             // The question is opened by pointer, so the single arrow press of this row merely
             // shows the ring. The name it then finds is the starting focus itself, not a button
             // the arrow moved to.
             openFromLobby(game, "Stats Button");
             game.clickButton("Erase All");
         },
         {kLeft},
         "Cancel",
         hides("Erase Confirmation")},
        {"shop",
         [](GameFixture& game) { openFromLobby(game, "Shop Button"); },
         {kDown},
         "Back",
         hides("Shop")},
        {"shop",
         [](GameFixture& game) { openFromLobby(game, "Shop Button"); },
         {kDown, kDown, kRight},
         "slowmo",
         [](GameFixture&, const std::string&) { return UpgradeTab::Instance->currentString == "slowmo"; }},
        // Choose the health upgrade with Enter, then on to BUY: the purchase is made.
        {"shop",
         [](GameFixture& game) {
             // The money is put in the save before the shop opens, so that BUY can go through. The
             // Enter inside the presses selects the upgrade, while the Enter the test adds at the
             // end makes the purchase.
             save().money = 50;
             openFromLobby(game, "Shop Button");
         },
         {kDown, kDown, Key::Enter, kDown, kDown, kDown, kDown, kRight, kRight, kRight},
         "Buy",
         [](GameFixture&, const std::string&) { return save().juiceUpgrade == 1; }},
        {"customize",
         [](GameFixture& game) { openFromLobby(game, "Customize Button"); },
         {kDown},
         "Back",
         hides("Customize")},
        {"customize",
         [](GameFixture& game) { openFromLobby(game, "Customize Button"); },
         {kDown, kDown, kRight},
         "green",
         [](GameFixture&, const std::string&) { return save().currentColor.r < 0.5f; }},
        {"customize",
         [](GameFixture& game) {
             // Another face is worn to begin with, so that finding face 0 afterwards shows the
             // press changed something.
             save().currentFace = 1;
             openFromLobby(game, "Customize Button");
         },
         {kDown, kDown, kDown, kDown},
         "Face 0",
         [](GameFixture&, const std::string&) { return save().currentFace == 0; }},
        {"pause",
         [](GameFixture& game) {
             // Escape pauses the run but does not count as a move: the one down after it is
             // expected to show the ring on Resume, not to step past it.
             toRun(game);
             tap(game, Key::Escape);
         },
         {kDown},
         "Resume Button",
         [](GameFixture&, const std::string&) { return !Game::GameController::Instance->paused; }},
        {"pause",
         [](GameFixture& game) {
             toRun(game);
             tap(game, Key::Escape);
         },
         {kDown, kDown},
         "Pause Settings Button",
         shows("Settings")},
        {"pause by pad",
         [](GameFixture& game) {
             // Paused with the pad as well, so the whole row runs without a keyboard. Three d-pad
             // presses make two moves, as the first shows the ring.
             toRun(game);
             tap(game, PadButton::Start);
         },
         {PadButton::DpadDown, PadButton::DpadDown, PadButton::DpadDown},
         "Quit To Lobby Button",
         [](GameFixture&, const std::string&) { return Game::GameController::Instance->lobby; }},
        {"quit question",
         [](GameFixture& game) {
             // The same Escape that pauses a run raises the quit question when pressed in the
             // lobby, so this row must not start a run.
             toLobby(game);
             tap(game, Key::Escape);
         },
         {kRight},
         "Stay Button",
         hides("Quit Dialog")},
        {"quit question",
         [](GameFixture& game) {
             // The second right steps from Stay to Quit. Confirming it sets a request on the
             // engine, which the test can read while the fixture goes on running frames by hand.
             toLobby(game);
             tap(game, Key::Escape);
         },
         {kRight, kRight},
         "Quit Button",
         [](GameFixture& game, const std::string&) { return game.engine->quitRequested(); }},
        {"summary",
         toSummary,
         {kDown},
         "Start Button",
         [](GameFixture&, const std::string&) { return Game::GameController::Instance->playing; }},
        {"summary",
         toSummary,
         {kDown, kUp},
         "Lobby Button",
         [](GameFixture&, const std::string&) { return Game::GameController::Instance->lobby; }},
    };
    return table;
}

// The parameter is an index into rows(), not a Row, so the test body and the name generator look
// up the same entry.
class MenuKeysTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(MenuKeysTest, TheKeysReachTheButtonAndEnterPressesIt) {
    const Row& row = rows()[GetParam()];
    GameFixture game;
    row.bringUp(game);
    for (const Press& press : row.presses) {
        tap(game, press);
    }
    // This has to stop the test on failure: the focused button is dereferenced just below, and a
    // match here proves there is one.
    ASSERT_EQ(focusedName(), row.focused) << row.screen;
    EXPECT_TRUE(focus().ringShown());
    int clicks = 0;
    // The counter is attached to the focused button itself before the confirming press. A count of
    // 1 shows that this button was pressed, and pressed once, even where the effect alone could
    // not tell one press from two.
    focus().focused()->addClickListener([&clicks] { ++clicks; });
    // Reads the first press without checking for an empty list, so every row needs at least one
    // press.
    const bool byPad = std::holds_alternative<PadButton>(row.presses.front());
    std::string logged;
    {
        // The listener lives only in this block, so the text holds what was logged during the
        // confirming press and not what the screen logged while opening. The string is declared
        // outside because the check after the block still reads it.
        platform::LogListener listener([&logged](std::string_view line) { (logged += line) += '\n'; });
        // Both arms are wrapped in Press because a conditional needs one common type, and Key and
        // PadButton are unrelated.
        tap(game, byPad ? Press{PadButton::South} : Press{Key::Enter});
        game.runFrames(2);
    }
    EXPECT_EQ(clicks, 1) << row.screen;
    EXPECT_TRUE(row.pressed(game, logged)) << row.screen << ": " << row.focused;
}

// Range leaves out its end, so the indices run from 0 to size() - 1 and a new row in the table
// becomes a test without further changes.
INSTANTIATE_TEST_SUITE_P(EveryScreen, MenuKeysTest, ::testing::Range<std::size_t>(0, rows().size()),
                         [](const auto& info) {
                             // The index keeps names unique, since many rows share a screen, and
                             // the spaces go because googletest allows only letters, digits and
                             // underscores. Row 5, "lobby by pad", becomes "lobby_by_pad_5".
                             std::string name =
                                 rows()[info.param].screen + std::string("_") + std::to_string(info.param);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

platform::ScreenRect rectOf(GameFixture& game, const std::string& name) {
    return game.engine->scene().find(name)->getComponent<platform::UiRect>()->screenRect();
}

// True only if the ring is on and its rectangle lies strictly outside the button's on all four
// sides. The gap is also bounded at the left and at the largest y: with a button starting at x =
// 100, a ring at 92 passes, one at 100 is too tight and one at 75 too loose.
bool ringShownAround(GameFixture& game, const std::string& name) {
    const platform::GameObject* ring = game.engine->scene().find("Focus Ring");
    if (ring == nullptr || !ring->activeInHierarchy()) {
        return false;
    }
    const platform::ScreenRect r = rectOf(game, "Focus Ring");
    const platform::ScreenRect b = rectOf(game, name);
    // Round the button, a little way out on every side.
    return r.min.x < b.min.x && r.min.y < b.min.y && r.max().x > b.max().x && r.max().y > b.max().y &&
           b.min.x - r.min.x < 20.0f && r.max().y - b.max().y < 20.0f;
}

TEST(MenuFocusRing, TheKeysShowItRoundTheFocusedButtonAndThePointerHidesIt) {
    GameFixture game;
    toLobby(game);
    // The lobby has a focused button before any key is pressed; only the ring waits for the first
    // one.
    game.runFrames(2);
    EXPECT_EQ(focusedName(), "Start Button");
    EXPECT_FALSE(focus().ringShown());
    EXPECT_FALSE(game.engine->scene().find("Focus Ring")->activeInHierarchy());
    tap(game, Key::Down);
    EXPECT_TRUE(ringShownAround(game, "Start Button"));
    tap(game, Key::Down);
    // It glides to the next button in a fraction of a second.
    game.runFrames(30);
    EXPECT_TRUE(ringShownAround(game, "Stats Button"));
    // A press on the screen hides it; the focus stays where it was for the next key.
    game.input.hold({100.0f, 300.0f});
    // Lets go of the pointer, so that what is checked next is the state after a finished press.
    game.input.idle();
    game.runFrames(2);
    EXPECT_FALSE(focus().ringShown());
    EXPECT_FALSE(game.engine->scene().find("Focus Ring")->activeInHierarchy());
    EXPECT_EQ(focusedName(), "Stats Button");
}

TEST(MenuFocusRing, ARoundButtonGetsARoundRingClearOfWhatItWears) {
    GameFixture game;
    openFromLobby(game, "Customize Button");
    // The first down shows the ring on Back, the second goes down to the swatches at blue, and
    // right moves on to green.
    for (const Key key : {Key::Down, Key::Down, Key::Right}) {
        tap(game, key);
    }
    ASSERT_EQ(focusedName(), "green");
    game.runFrames(30);
    const platform::GameObject& ring = *game.engine->scene().find("Focus Ring");
    EXPECT_EQ(ring.getComponent<platform::Image>()->sprite(), platform::SpriteId::FocusCircle);
    const platform::ScreenRect r = rectOf(game, "Focus Ring");
    // Equal width and height, within half a pixel, are what make the circle sprite look round
    // instead of stretched.
    EXPECT_NEAR(r.size.x, r.size.y, 0.5f);
    // The swatch's selection ring reaches past the swatch; the focus ring goes round both.
    const platform::GameObject& swatch = *game.engine->scene().find("green");
    // The child named "Ring" belongs to the swatch and marks the selected colour; it is a
    // different object from the scene's "Focus Ring".
    const platform::ScreenRect worn =
        swatch.findChild("Ring")->getComponent<platform::UiRect>()->screenRect();
    EXPECT_LT(r.min.x, worn.min.x);
    EXPECT_GT(r.max().x, worn.max().x);
    tap(game, Key::Left);
    game.runFrames(30);
    EXPECT_EQ(focusedName(), "blue");
    tap(game, Key::Up);
    EXPECT_EQ(focusedName(), "Back");
    // Checked straight after the tap, with no wait for the glide: the sprite has to follow the
    // focus at once, back from the circle to the ordinary ring.
    EXPECT_EQ(ring.getComponent<platform::Image>()->sprite(), platform::SpriteId::FocusRing);
}

TEST(MenuFocusRing, AFlickOfTheStickMovesOnce) {
    GameFixture game;
    toLobby(game);
    tap(game, Key::Down);
    // Feeds one unchanging stick position for a number of frames and runs exactly those, so
    // consecutive calls join into one continuous movement of the stick. Positive y is up.
    const auto stickFor = [&game](platform::Vec2 stick, int frames) {
        InputFrame frame;
        frame.padInUse = true;
        frame.padStick = stick;
        for (int i = 0; i < frames; ++i) {
            game.input.push(frame);
        }
        game.runFrames(frames);
    };
    // Held down for a while: one move, from START to STATS; eased back, then pushed left: one more.
    stickFor({0.1f, -0.9f}, 20);
    EXPECT_EQ(focusedName(), "Stats Button");
    // At 0.3 the stick is not quite centred, yet it must count as let go; otherwise the next push
    // would not be taken as a new one.
    stickFor({0.0f, -0.3f}, 2);
    // The slight downward drift of 0.1 must not matter beside 0.8 to the left: the stronger axis
    // decides the direction.
    stickFor({-0.8f, -0.1f}, 20);
    EXPECT_EQ(focusedName(), "Customize Button");
    // Turning straight to another side moves again without coming back first.
    stickFor({0.0f, 1.0f}, 5);
    EXPECT_EQ(focusedName(), "Start Button");
}

// Held, an arrow key repeats as on any desktop: a moment's hold is one move, a longer one walks
// along the lobby's row from STATS to the shop, three buttons over.
TEST(MenuFocusRing, AHeldArrowKeyRepeats) {
    // Each duration gets a new game, so both walks start from STATS with the ring already shown.
    // The empty frame at the end releases the key, which is why one frame more than the hold is
    // run.
    const auto leftAfterHolding = [](int frames) {
        GameFixture game;
        toLobby(game);
        tap(game, Key::Down);
        tap(game, Key::Down);
        InputFrame held;
        held.setKey(Key::Left, true);
        for (int i = 0; i < frames; ++i) {
            game.input.push(held);
        }
        game.input.push(InputFrame{});
        game.runFrames(frames + 1);
        return focusedName();
    };
    // The neighbour's name is found out with a single tap instead of being written down, so the
    // test does not depend on which button stands next to STATS.
    std::string oneStep;
    {
        GameFixture game;
        toLobby(game);
        tap(game, Key::Down);
        tap(game, Key::Down);
        tap(game, Key::Left);
        oneStep = focusedName();
    }
    // If one step already reached the shop, the short and the long hold would end alike and the
    // comparison below would prove nothing.
    ASSERT_NE(oneStep, "Shop Button");
    // At 120 frames a second: 0.3 s, then 0.55 s (the repeats fall due at 0.4 s and 0.5 s).
    EXPECT_EQ(leftAfterHolding(36), oneStep);
    // 66 frames are 0.55 seconds: the press moves at once and the repeats at 0.4 and 0.5 seconds
    // add two, three moves in all. The 36 frames above are 0.3 seconds, before the first repeat.
    EXPECT_EQ(leftAfterHolding(66), "Shop Button");
}

TEST(MenuFocusRing, EachScreenKeepsItsFocusAndPlayHasNone) {
    GameFixture game;
    toLobby(game);
    // One press to show the ring, two moves from START over STATS to SETTINGS, and Enter to open
    // it.
    for (const Key key : {Key::Down, Key::Down, Key::Right, Key::Enter}) {
        tap(game, key);
    }
    ASSERT_TRUE(game.shown("Settings"));
    // The ring is already on when the screen is opened by Enter, so this first down really moves,
    // unlike on a screen opened with the pointer.
    tap(game, Key::Down);
    EXPECT_EQ(focusedName(), "Pull Button");
    tap(game, Key::Escape);
    game.runFrames(2);
    EXPECT_EQ(focusedName(), "Settings Button");
    EXPECT_TRUE(focus().ringShown());
    // Enter works on the remembered Settings Button without any arrow press, and the reopened
    // screen comes back at Pull, where it was left.
    tap(game, Key::Enter);
    EXPECT_EQ(focusedName(), "Pull Button");
    tap(game, Key::Escape);

    // During play no button takes the keys: Enter does nothing, the ring is gone.
    game.clickButton("Start Button");
    game.landPlayer();
    EXPECT_EQ(focus().focused(), nullptr);
    EXPECT_FALSE(game.engine->scene().find("Focus Ring")->activeInHierarchy());
    // START was the last button used in the lobby, so a focus left behind there could react to
    // this key; the run has to go on, neither ended nor paused.
    tap(game, Key::Enter);
    EXPECT_TRUE(Game::GameController::Instance->playing);
    EXPECT_FALSE(Game::GameController::Instance->paused);
}

} // namespace
