#pragma once
// The save holder in the scene: loads the record when created, survives scene loads, and is where
// every other part of the game reads and changes the record (`SaveManager::Instance->state`).

#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"
#include "save/SaveStore.h"

class SaveManager : public platform::Behaviour, public platform::UniqueInstance<SaveManager> {
public:
    explicit SaveManager(platform::PreferencesStore& store) : store_(store), state(store_.state) {}

private:
    SaveStore store_;

public:
    /// The live record; whoever changes a field calls Save() right after.
    Game::PlayerSave& state;

    /// Fills the record from the store, or creates and stores a fresh one.
    void Load() { store_.Load(); }
    /// Writes the whole record to the store.
    void Save() { store_.Save(); }
    /// Sets the high score and saves.
    void SetHighscore(int score) { store_.SetHighscore(score); }
    /// The record with its store, for code that changes the record and saves in one step (purchases).
    SaveStore& store() { return store_; }
    /// Erases every stored key; the record in memory is never written back over the erased store.
    void EraseAll() { store_.eraseAll(); }
    /// After an erase, the next scene load starts from a new record, stored at once, as a first start
    /// does; otherwise the record in memory stays as it is.
    void LoadIfErased() {
        if (store_.erased()) {
            Load();
        }
    }

protected:
    void onCreate() override;
    void onDestroy() override;
};
