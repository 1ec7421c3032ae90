#pragma once
// Holds the live save record and moves it between memory and the preferences store, under the key
// "save". The game's save holder behaviour owns one of these; tests build their own over a scratch store.
//
// Unreadable text never costs the player their progress: a text that is not well-formed or has another
// root is kept aside whole (a timestamped file beside the store) before the game starts from defaults; a
// text with a bad value loads everything else, keeps the bad field's default, and is kept aside too.

#include "platform/storage/PreferencesStore.h"
#include "save/PlayerSave.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class SaveStore {
public:
    static constexpr std::string_view kKey = "save";

    explicit SaveStore(platform::PreferencesStore& store);

    // The live record; whoever changes a field calls Save() right after.
    Game::PlayerSave state;

    // Fills state from the store, or creates, stores and logs a new record; saving is allowed again.
    void Load();
    // Writes the whole record under "save" (refused after eraseAll() until the next Load()).
    void Save();
    void SetHighscore(int score);
    // Deletes every key of the store and refuses further saves until the next Load(), so the record
    // still in memory cannot be written back over the erased store.
    void eraseAll();
    // Whether the store was erased and no Load() has started afresh since.
    bool erased() const { return erased_; }

    // The copy the last Load() kept of a text it could not read fully, which the player is told
    // about until they dismiss the notice; nothing when the text read cleanly (or no copy was made).
    struct KeptCopy {
        // The whole text was unreadable and the game started afresh (else one field kept its default).
        bool unreadable = false;
        std::filesystem::path path;
    };
    const std::optional<KeptCopy>& keptCopy() const { return keptCopy_; }
    void dismissKeptCopy() { keptCopy_.reset(); }

    static std::string Serialize(const Game::PlayerSave& value);
    // The record of a text; fields that cannot be read keep their defaults.
    static Game::PlayerSave Deserialize(std::string_view text);

private:
    // Keeps a copy of text that could not be read fully; false when even that failed.
    bool keepAside(std::string_view label, const std::string& text, bool unreadable);

    platform::PreferencesStore& store_;
    bool savingAllowed_ = true;
    bool erased_ = false;
    std::optional<KeptCopy> keptCopy_;
};
