// The options text: every option round-trips, and a text written by hand or by another version
// is read forgivingly (unknown keys and unreadable values skipped, numbers clamped, keys checked).

#include "save/Options.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Game::EffectLevel;
using Game::Options;
using Game::TextSize;

TEST(OptionsText, EveryOptionRoundTrips) {
    Options changed;
    changed.music = false;
    changed.sounds = false;
    changed.musicVolume = 0.3f;
    changed.effectsVolume = 0.7f;
    changed.screenShake = EffectLevel::Reduced;
    changed.flashing = EffectLevel::Off;
    changed.colourSafeEnemies = true;
    changed.textSize = TextSize::Large;
    changed.keyAutoBounce = "B";
    changed.keyPause = "F1";
    changed.keyFullscreen = "Space";
    changed.language.code = "pt_BR";
    const std::string text = changed.toText();
    EXPECT_EQ(Options::fromText(text), changed) << text;
    // Each option is written on its own line by its own key, so a change shows in the text.
    for (const char* line :
         {"screenShake=reduced\n", "flashing=off\n", "colourSafeEnemies=true\n", "textSize=large\n",
          "keyAutoBounce=B\n", "keyPause=F1\n", "keyFullscreen=Space\n", "language=pt_BR\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(Options::fromText(Options{}.toText()), Options{});
}

struct ReadCase {
    const char* text;
    Options expected;
};

Options with(void (*change)(Options&)) {
    Options o;
    change(o);
    return o;
}

TEST(OptionsText, ReadsForgivingly) {
    const ReadCase cases[] = {
        // Unknown keys and lines without "=" are skipped; the known ones around them still count.
        {"brightness=3\nscreenShake=off\nnonsense\n",
         with([](Options& o) { o.screenShake = EffectLevel::Off; })},
        {" flashing = reduced \r\n", with([](Options& o) { o.flashing = EffectLevel::Reduced; })},
        // Numbers are clamped into their range; a choice outside its words keeps the default.
        {"effectsVolume=3.5\n", with([](Options& o) { o.effectsVolume = 1.0f; })},
        {"musicVolume=-1\n", with([](Options& o) { o.musicVolume = 0.0f; })},
        {"screenShake=half\ntextSize=huge\nflashing=2\n", Options{}},
        {"screenShake=Full\n", Options{}},
        {"colourSafeEnemies=yes\n", Options{}},
        {"textSize=large\n", with([](Options& o) { o.textSize = TextSize::Large; })},
        // Keys: a name the keyboard knows, spelt as it is shown; reserved keys and unknown names are
        // not taken.
        {"keyPause=F5\n", with([](Options& o) { o.keyPause = "F5"; })},
        {"keyPause=Escape\nkeyAutoBounce=Return\nkeyFullscreen=Up\n", Options{}},
        {"keyPause=K\n", Options{}},
        {"keyPause=NoSuchKey\nkeyAutoBounce=\n", Options{}},
        {"keyPause=space\n", Options{}},
        // A language the game speaks, by its catalogue's code; anything else follows the system.
        {"language=ru\n", with([](Options& o) { o.language.code = "ru"; })},
        {"language=pt_BR\n", with([](Options& o) { o.language.code = "pt_BR"; })},
        {"language=pt-BR\nlanguage=klingon\nlanguage=DE\n", Options{}},
        {"language=de\nlanguage=\n", Options{}},
        // One key for two actions would leave one of them unreachable: the defaults stand.
        {"keyPause=Space\n", Options{}},
        {"keyAutoBounce=B\nkeyFullscreen=B\nscreenShake=off\n",
         with([](Options& o) { o.screenShake = EffectLevel::Off; })},
        // Swapping two keys is fine.
        {"keyAutoBounce=P\nkeyPause=Space\n", with([](Options& o) {
             o.keyAutoBounce = "P";
             o.keyPause = "Space";
         })},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(Options::fromText(c.text), c.expected) << c.text;
    }
}

TEST(OptionsText, EffectLevelsScaleByAThird) {
    EXPECT_FLOAT_EQ(Options::effectScale(EffectLevel::Full), 1.0f);
    EXPECT_FLOAT_EQ(Options::effectScale(EffectLevel::Reduced), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Options::effectScale(EffectLevel::Off), 0.0f);
}

} // namespace
