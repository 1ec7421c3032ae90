/*
 * Swaps the arena object's children for one new instance of the template, at its position.
 */
#include "world/Arena.h"

#include "platform/core/Scene.h"

void Arena::StartArena() {
    platform::GameObject& arena = gameObject();
    for (std::size_t i = 0; i < arena.childCount(); ++i) {
        scene().destroy(arena.child(i));
    }
    scene().instantiate(arenaEnemies, arena.position(), 0.0f, &arena);
}
