#pragma once
// The player's desktop options, stored apart from the save record under the store key "options" so
// that the save text keeps exactly its own fields. The text is one "key=value" line per option; on
// reading, unknown keys and unreadable values are skipped and numbers are clamped to their range, so
// an option added later (or dropped) never spoils the others.
//
// Adding an option: a field here with its default, and one row in the table in Options.cpp.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class PreferencesStore;
}

namespace Game {

/// How much of an effect plays: all of it, a third, or none.
enum class EffectLevel : std::uint8_t { Full, Reduced, Off };
/// Text as designed, or larger throughout the interface.
enum class TextSize : std::uint8_t { Normal, Large };
/// The language the player chose by its catalogue's code ("de", "pt_BR"); empty follows the system's.
struct LanguageChoice {
    std::string code;
    bool operator==(const LanguageChoice&) const = default;
};

struct Options {
    /// The store key the options live under.
    static constexpr std::string_view kStoreKey = "options";

    /// The music plays.
    bool music = true;
    /// The sound effects play.
    bool sounds = true;
    /// Gains of the music and of every other sound, 0 to 1.
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    /// The camera's shakes.
    EffectLevel screenShake = EffectLevel::Full;
    /// Flashes (a boss struck, breathing lights) and the colour fringe of aiming and auto-bounce.
    EffectLevel flashing = EffectLevel::Full;
    /// The enemy kinds in colours that stay apart for red-green colour blindness.
    bool colourSafeEnemies = false;
    TextSize textSize = TextSize::Normal;
    /// The keys of the keyboard actions, by name ("Space", "P", "F11"). Unknown or reserved names,
    /// and a key given to two actions, are not read: the defaults stand.
    std::string keyAutoBounce = "Space";
    std::string keyPause = "P";
    std::string keyFullscreen = "F11";
    /// Only the codes of languages the game speaks are read.
    LanguageChoice language;

    /// The share of an effect's strength that plays at a level: 1, a third, 0.
    static float effectScale(EffectLevel level);

    /// The options read from their text, starting from the defaults.
    static Options fromText(std::string_view text);
    /// The text form, every option on its own line in table order.
    std::string toText() const;

    /// The stored options, or the defaults when none are stored.
    static Options load(platform::PreferencesStore& store);
    /// Stores the options.
    void save(platform::PreferencesStore& store) const;

    bool operator==(const Options&) const = default;
};

} // namespace Game
