/*
 * Remembers where the object stood at start and each frame places it at that point plus one
 * triangle wave per axis, so errors never add up.
 */
#include "presentation/Move.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "presentation/TriangleWave.h"

void Move::onStart() {
    startPos = gameObject().position();
}

void Move::onUpdate() {
    const float gameTime = static_cast<float>(engine().time().time);
    gameObject().setPosition({startPos.x + triangleWave(offset.x + gameTime * speedX, dx),
                              startPos.y + triangleWave(offset.y + gameTime * speedY, dy)});
}
