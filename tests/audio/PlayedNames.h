#pragma once
// Every name the game plays through the audio manager.

inline constexpr const char* kPlayedNames[] = {
    "Song",    "Button", "Hit",    "slowmo",    "Jump",     "KillPlayer", "Explosion", "Combo1", "Combo2",
    "Combo3",  "Combo4", "Combo5", "ComboLost", "Cash",     "Coin",       "DirChange", "Coin2",  "LevelUp",
    "Filling", "Rocket", "Hiss",   "BossSpawn", "BossKill", "Speech",     "Buy",       "Error",
};
