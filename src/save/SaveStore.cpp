/*
 * Moves the live record between memory and one key of the preferences store. Load() decides
 * whether later saves may write: they may unless a damaged text could not be copied aside first.
 * It has to run before the first Save(), which would otherwise put the defaults over the stored
 * record.
 */
#include "save/SaveStore.h"

#include "platform/core/Log.h"
#include "save/SaveReader.h"
#include "save/SaveWriter.h"

SaveStore::SaveStore(platform::PreferencesStore& store) : store_(store) {}

void SaveStore::Load() {
    // Reset before anything else, because after eraseAll() the Save() calls below would return
    // without writing.
    savingAllowed_ = true;
    erased_ = false;
    keptCopy_.reset();
    if (!store_.hasKey(kKey)) {
        state = Game::PlayerSave{};
        Save();
        platform::log("Creating new save file");
        return;
    }
    const std::string text = store_.getString(kKey);
    Game::SaveReadResult read = Game::SaveReader::read(text);
    if (!read.readable) {
        platform::log("The save could not be read (line " + std::to_string(read.errorLine) + ": " +
                      read.error + ")");
        state = Game::PlayerSave{};
        if (!keepAside("save-unreadable", text, true)) {
            // Without a copy elsewhere the stored text is the only one left: leave it alone.
            savingAllowed_ = false;
            platform::log("The save is left as it was and nothing is saved until the next start");
            return;
        }
        Save();
        platform::log("Creating new save file");
        return;
    }
    state = std::move(read.record);
    if (read.problems.empty()) {
        return;
    }
    for (const Game::SaveProblem& problem : read.problems) {
        platform::log("The save field " + problem.field + " (line " + std::to_string(problem.line) +
                      ") has a bad value \"" + problem.value + "\"; it keeps its default");
    }
    if (keepAside("save-badvalue", text, false)) {
        // The copy holds the original, so the repaired record may replace it.
        Save();
    } else {
        // The fields that did load stay in state and can be played with, but each Save() is
        // ignored so the original text survives.
        savingAllowed_ = false;
        platform::log("The save is left as it was and nothing is saved until the next start");
    }
}

bool SaveStore::keepAside(std::string_view label, const std::string& text, bool unreadable) {
    const std::optional<std::filesystem::path> aside = store_.keepAside(label, text, kKey);
    if (!aside) {
        platform::log("Could not keep a copy of the save text");
        return false;
    }
    platform::log("The save text as it was is kept in " + aside->string());
    // Set only once the copy exists, so the path always comes from a successful copy.
    keptCopy_ = KeptCopy{unreadable, *aside};
    return true;
}

void SaveStore::Save() {
    if (!savingAllowed_) {
        return;
    }
    store_.setString(kKey, Serialize(state));
}

void SaveStore::SetHighscore(int score) {
    // The score is taken as given: 50 after 80 leaves 50, so the comparison belongs to the caller.
    state.highScore = score;
    Save();
}

void SaveStore::eraseAll() {
    store_.deleteAll();
    savingAllowed_ = false;
    erased_ = true;
    // Assigned in place, since SaveManager holds a reference to this same object.
    state = Game::PlayerSave{};
}

std::string SaveStore::Serialize(const Game::PlayerSave& value) {
    return Game::SaveWriter::write(value);
}

Game::PlayerSave SaveStore::Deserialize(std::string_view text) {
    return Game::SaveReader::read(text).record;
}
